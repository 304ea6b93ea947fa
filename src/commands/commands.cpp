// SPDX-License-Identifier: MIT
// A key for every control, wherever the focus is; the description box keeps
// the keys that write its text.
#include "window/form1.h"
#include "window/keys_math.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

void Form1::keyPressEvent(QKeyEvent* e) {
    const KeyCommand c = keyCommand(e->key(), e->modifiers(), TxB->hasFocus());
    // A held key repeats only what may repeat: not a switch, a panel or a file.
    const bool repeats = c == KeyCommand::Faster || c == KeyCommand::Slower || c == KeyCommand::Narrower ||
                         c == KeyCommand::Wider || c == KeyCommand::Step;
    if (c == KeyCommand::None || (e->isAutoRepeat() && !repeats)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    runKey(c);
}

// As a click would: only on a control the user can see and use.
static void press(const Form1* w, QAbstractButton* b) {
    if (b && b->isEnabled() && b->isVisibleTo(w)) b->click();
}

void Form1::runKey(KeyCommand c) {
    const int mode = int(c) - int(KeyCommand::Mode0);
    OptionButton* const modes[8] = {Opt0, Opt1, Opt2, Opt3, Opt4, Opt5, Opt6, Opt7};
    if (mode >= 0 && mode <= 7) return press(this, modes[mode]);
    switch (c) {
    case KeyCommand::Faster: return press(this, BtPlus);
    case KeyCommand::Slower: return press(this, Btminus);
    case KeyCommand::Narrower: return press(this, Btleft);
    case KeyCommand::Wider: return press(this, BtRight);
    case KeyCommand::Gain: return press(this, OpOS1->value() ? OpOS2 : OpOS2->value() ? OpOs3 : OpOS1);
    case KeyCommand::Coupling: return press(this, OpOSA->value() ? OpOsC : OpOSA);
    case KeyCommand::Hold: return press(this, ChH);
    case KeyCommand::Step: return StepHeld();
    case KeyCommand::PressFocused: {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (focused && isAncestorOf(focused)) press(this, focused);
        return;
    }
    case KeyCommand::Help: return showKeyHelp();
    case KeyCommand::Menu: {
        if (TxB->hasFocus()) {
            // The description box has a menu of its own.
            const QPoint at = TxB->cursorRect().center();
            QContextMenuEvent e(QContextMenuEvent::Keyboard, at, TxB->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(TxB->viewport(), &e);
            return;
        }
        QWidget* at = QApplication::focusWidget();
        if (!at || !isAncestorOf(at)) at = client;
        return showContextMenu(at->mapToGlobal(at->rect().center()));
    }
    case KeyCommand::CopyImage: return copyImage();
    case KeyCommand::SaveImage: return saveImageAs();
    case KeyCommand::ExportTraces:
        if (Pc7->visible()) exportTracesAs();
        return;
    default: return;
    }
}

QString Form1::keyTip(const QWidget* control) const {
    const std::pair<const QWidget*, KeyCommand> keys[] = {
        {Opt0, KeyCommand::Mode0},
        {Opt1, KeyCommand(int(KeyCommand::Mode0) + 1)},
        {Opt2, KeyCommand(int(KeyCommand::Mode0) + 2)},
        {Opt3, KeyCommand(int(KeyCommand::Mode0) + 3)},
        {Opt4, KeyCommand(int(KeyCommand::Mode0) + 4)},
        {Opt5, KeyCommand(int(KeyCommand::Mode0) + 5)},
        {Opt6, KeyCommand(int(KeyCommand::Mode0) + 6)},
        {Opt7, KeyCommand::Mode7},
        {BtPlus, KeyCommand::Faster},
        {Btminus, KeyCommand::Slower},
        {Btleft, KeyCommand::Narrower},
        {BtRight, KeyCommand::Wider},
        {OpOS1, KeyCommand::Gain},
        {OpOS2, KeyCommand::Gain},
        {OpOs3, KeyCommand::Gain},
        {OpOSA, KeyCommand::Coupling},
        {OpOsC, KeyCommand::Coupling},
        {ChH, KeyCommand::Hold},
    };
    for (const auto& [w, c] : keys) {
        if (w != control) continue;
        if (c == KeyCommand::Gain || c == KeyCommand::Coupling)
            return QCoreApplication::translate("Keys", "\nTasto: %1, a turno").arg(keyName(c));
        if (c == KeyCommand::Hold)
            return QCoreApplication::translate("Keys", "\nTasto: %1; con \"Hold\", %2 fa un passo avanti")
                .arg(keyName(c), keyName(KeyCommand::Step));
        return QCoreApplication::translate("Keys", "\nTasto: %1").arg(keyName(c));
    }
    return {};
}
