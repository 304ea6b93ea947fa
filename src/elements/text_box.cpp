// SPDX-License-Identifier: MIT
#include "elements/text_box.h"

#include "elements/focus_ring.h"
#include "elements/panel.h"
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

TextBox::TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font) : QPlainTextEdit(container) {
    setFont(font);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("Descrizione"));
    placeWidget(this, container, box);
    // Every way in ends in the document, the accessibility interface's too:
    // the bound is kept there, before the layout sees the text.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { keepWithinBound(from, added); });
    setText(text);
}

void TextBox::keepWithinBound(int from, int added) {
    QTextDocument* doc = document();
    const int excess = doc->characterCount() - 1 - kMaxLength;
    if (excess <= 0 || added <= 0) return;
    // A whole new text counts the document's closing paragraph mark as added.
    const int end = std::min(from + added, doc->characterCount() - 1);
    int start = end - std::min(excess, end - from);
    if (start > from && doc->characterAt(start - 1).isHighSurrogate()) --start;
    QTextCursor cut(doc);
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

QString TextBox::text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QRect TextBox::shownRect() const {
    // The layout makes the box larger than its panel's inside: only this part shows.
    const QWidget* parent = parentWidget();
    return parent ? rect() & QRect(-pos(), parent->size()) : rect();
}

bool TextBox::event(QEvent* e) {
    const bool handled = QPlainTextEdit::event(e);
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: update(); break;
    case QEvent::Move:
    case QEvent::Resize: {
        // Room for the focus frame inside the shown part, so the text never moves.
        const QRect shown = shownRect();
        setViewportMargins(shown.left() + 2, shown.top() + 2, width() - 1 - shown.right() + 2,
                           height() - 1 - shown.bottom() + 2);
        break;
    }
    case QEvent::Paint: {
        QPainter p(this);
        const QRect shown = shownRect();
        if (showsFocus(this)) fillFrame(p, shown, 3, QColor::fromRgb(kFocusRing));
        else fillFrame(p, shown.adjusted(1, 1, 0, 0), 2, palette().color(QPalette::Base));
        break;
    }
    default: break;
    }
    return handled;
}

void TextBox::setText(const QString& t) {
    // Compared with what the box shows: whatever the user typed is replaced.
    QString shown = t;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown == toPlainText()) return;
    setPlainText(shown);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && !source->text().isEmpty();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Qt's own insertion looks at the first format without checking there is
    // one; an empty clipboard source would crash it. Hand it the text alone.
    if (!canInsertFromMimeData(source)) return;
    QString t = source->text();
    const int r = room();
    if (r <= 0) return;
    if (t.size() > r) t.truncate(t.at(r - 1).isHighSurrogate() ? r - 1 : r);
    QMimeData text;
    text.setText(t);
    QPlainTextEdit::insertFromMimeData(&text);
}

int TextBox::room() const {
    const QTextCursor c = textCursor();
    return kMaxLength - (document()->characterCount() - 1) + (c.selectionEnd() - c.selectionStart());
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // Keys that type (not Backspace, not the shortcuts) stop at the bound.
    const QString t = e->text();
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isPrint() || c == u'\r'; }) && room() < t.size()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    const int r = std::max(0, room());
    if (e->commitString().size() <= r) return QPlainTextEdit::inputMethodEvent(e);
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(e->commitString().left(r), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

void TextBox::paintEvent(QPaintEvent* e) {
    if (!inPicture(this)) return QPlainTextEdit::paintEvent(e);
    const int width = cursorWidth();
    setCursorWidth(0);
    QPlainTextEdit::paintEvent(e);
    setCursorWidth(width);
}
