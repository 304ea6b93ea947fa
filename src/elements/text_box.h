// SPDX-License-Identifier: MIT
#pragma once

#include "elements/mapping.h"
#include <QFont>
#include <QPlainTextEdit>
#include <QString>

class ClientArea;

// Multi-line, editable, without scroll bars; CR LF shows as a line break.
// Whatever comes in (typed, pasted, set, through accessibility) stops at
// kMaxLength characters: laying out one long line costs more than its
// length, and a description needs far less.
class TextBox final : public QPlainTextEdit {
public:
    static constexpr int kMaxLength = 4000;
    TextBox(ClientArea* container, ElementBox box, const QString& text, QFont font);
    // What the box shows, typing included, with CR LF line breaks.
    QString text() const;
    void setText(const QString& t);

protected:
    // Paints the focus frame over the box's own frame.
    bool event(QEvent* e) override;
    // Every paste path (keys, middle click, context menu, drop) ends here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // The text, without the caret in a picture of the scene.
    void paintEvent(QPaintEvent* e) override;

private:
    QRect shownRect() const;
    // Cuts what an insertion brought beyond kMaxLength.
    void keepWithinBound(int from, int added);
    // Characters that may still come in, in place of the selection.
    int room() const;
};
