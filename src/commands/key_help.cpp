// SPDX-License-Identifier: MIT
// The key help, a small panel beside the scene that follows its scale.
#include "app/dialog_focus.h"
#include "commands/commands.h"
#include "elements/focus_ring.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The panel can stay open while the teacher works: every key but Escape,
// which closes it, goes on to the window.
class KeyHelpPanel final : public QDialog {
public:
    explicit KeyHelpPanel(QWidget* window) : QDialog(window) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) return QDialog::keyPressEvent(e);
        // A screen reader hears the key's new state where it is: in the window.
        if (QAccessible::isActive() && isActiveWindow()) parentWidget()->activateWindow();
        QCoreApplication::sendEvent(parentWidget(), e);
    }
};

// The table as a sighted reader sees it; to a screen reader, a list of its
// rows that takes the focus as the panel opens and whose arrows walk the rows.
class KeyHelpText final : public QLabel {
public:
    KeyHelpText(const QString& html, QStringList rows, QWidget* parent) : QLabel(html, parent), rows_(std::move(rows)) {
        setTextFormat(Qt::RichText);
        setFocusPolicy(Qt::StrongFocus);
    }
    const QStringList& rows() const { return rows_; }
    int current() const { return current_; }

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLabel::focusInEvent(e);
        // After the list's own focus, which Qt tells once this returns.
        QTimer::singleShot(0, this, [this] { tellCurrent(); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int last = int(rows_.size()) - 1;
        int to = current_;
        switch (e->key()) {
        case Qt::Key_Up: to = current_ - 1; break;
        case Qt::Key_Down: to = current_ + 1; break;
        case Qt::Key_Home: to = 0; break;
        case Qt::Key_End: to = last; break;
        default: return QLabel::keyPressEvent(e);  // on to the panel, and so to the window
        }
        current_ = std::clamp(to, 0, last);
        tellCurrent();
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        paintFocusRing(p, rect());
    }

private:
    void tellCurrent() {
        if (rows_.isEmpty()) return;
        QAccessibleEvent e(this, QAccessible::Focus);
        e.setChild(current_);
        QAccessible::updateAccessibility(&e);
    }
    QStringList rows_;
    int current_ = 0;
};

class KeyHelpRowAccessible final : public QAccessibleInterface {
public:
    KeyHelpRowAccessible(KeyHelpText* list, int row) : list_(list), row_(row) {}
    bool isValid() const override { return list_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? list_->rows().value(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(list_->mapToGlobal(QPoint()), list_->size()); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = s.selectable = s.readOnly = true;
        s.focused = s.selected = row_ == list_->current() && list_->hasFocus();
        return s;
    }

private:
    QPointer<KeyHelpText> list_;
    int row_;
};

class KeyHelpAccessible final : public QAccessibleWidget {
public:
    explicit KeyHelpAccessible(KeyHelpText* list) : QAccessibleWidget(list, QAccessible::List) {
        for (int i = 0; i < list->rows().size(); ++i)
            rows_.push_back(QAccessible::registerAccessibleInterface(new KeyHelpRowAccessible(list, i)));
    }
    ~KeyHelpAccessible() override {
        for (QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->window()->windowTitle() : QString();
    }
    int childCount() const override { return int(rows_.size()); }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < int(rows_.size()) ? QAccessible::accessibleInterface(rows_[size_t(i)]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (QAccessible::accessibleInterface(rows_[i]) == c) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    std::vector<QAccessible::Id> rows_;
};

}  // namespace

void Commands::showKeyHelp() {
    if (!keyHelp_) {
        auto* panel = new KeyHelpPanel(&w_);
        panel->setObjectName(QStringLiteral("keyHelp"));
        panel->setWindowTitle(QCoreApplication::translate("Keys", "Tasti"));
        QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
        QStringList rows;
        for (const KeyHelpRow& row : keyHelpRows(table_)) {
            html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                        .arg(row.keys.toHtmlEscaped(), row.action.toHtmlEscaped());
            rows << row.keys + QStringLiteral(": ") + row.action;
        }
        html += QStringLiteral("</table>");
        auto* text = new KeyHelpText(html, rows, panel);
        // Before anyone asks for it: the label's own would be read as one flat text.
        QAccessible::registerAccessibleInterface(new KeyHelpAccessible(text));
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(text);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        keyHelp_ = panel;
    }
    scalePanels();
    openWithKeys(keyHelp_, &w_);
}

void Commands::scalePanels() {
    if (keyHelp_) keyHelp_->setFont(window_.sceneFont());
}
