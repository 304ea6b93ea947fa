// SPDX-License-Identifier: MIT
// A key for every control, wherever the focus is; the description box keeps
// the keys that write its text.
#include "commands/commands.h"

#include "elements/accessibility.h"
#include "window/form1.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

Commands::Commands(Form1* window) : QObject(window), w_(*window) {
    nameControls();
    w_.addListener(this);
}

void Commands::nameControls() {
    for (const CommandRow& row : commandTable()) {
        if (!row.controls || row.spoken.empty()) continue;
        const auto controls = row.controls(w_);
        for (size_t i = 0; i < controls.size() && i < row.spoken.size(); ++i)
            setSpokenName(controls[i], QCoreApplication::translate("Form1", row.spoken[i]));
    }
}

bool Commands::keyPress(QKeyEvent* e) {
    const Command c = commandForKey(e->key(), e->modifiers(), w_.TxB->hasFocus());
    // A held key repeats only what may repeat: not a switch, a panel or a file.
    if (c == Command::None || (e->isAutoRepeat() && !commandRow(c).repeats)) return false;
    e->accept();
    run(c);
    return true;
}

namespace {

// As a click would: only on a control the user can see and use.
bool usable(const QWidget& window, const QAbstractButton* b) { return b && b->isEnabled() && b->isVisibleTo(&window); }

// The control a key works: the one option after the chosen one in a group, or the control itself.
QAbstractButton* target(const std::vector<QAbstractButton*>& controls) {
    if (controls.size() < 2) return controls.empty() ? nullptr : controls.front();
    const auto chosen = std::find_if(controls.begin(), controls.end(), [](auto* b) { return b->isChecked(); });
    return chosen == controls.end() || chosen + 1 == controls.end() ? controls.front() : *(chosen + 1);
}

// The focus follows, so that the new state is heard.
void hearAt(const QWidget& window, QWidget* at) {
    if (at && at->isVisibleTo(&window)) at->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace

void Commands::run(Command c) {
    const CommandRow& row = commandRow(c);
    if (row.controls) {
        QAbstractButton* b = target(row.controls(w_));
        if (!usable(w_, b)) return;
        b->click();
        if (usable(w_, b)) hearAt(w_, row.heardAt ? row.heardAt(w_) : b);
        return;
    }
    if (row.run) {
        if (row.enabled && !row.enabled(w_)) return;
        row.run(w_);
        if (row.heardAt) hearAt(w_, row.heardAt(w_));
        return;
    }
    switch (c) {
    case Command::PressFocused: {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (focused && w_.isAncestorOf(focused) && usable(w_, focused)) focused->click();
        return;
    }
    case Command::Help: return showKeyHelp();
    case Command::About: return showAbout();
    case Command::Menu: {
        if (w_.TxB->hasFocus()) {
            // The description box has a menu of its own.
            const QPoint at = w_.TxB->cursorRect().center();
            QContextMenuEvent e(QContextMenuEvent::Keyboard, at, w_.TxB->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(w_.TxB->viewport(), &e);
            return;
        }
        QWidget* at = QApplication::focusWidget();
        if (!at || !w_.isAncestorOf(at)) at = w_.client;
        return showContextMenu(at->mapToGlobal(at->rect().center()));
    }
    default: return;
    }
}

QString Commands::keyTip(const QWidget* control) const {
    for (const CommandRow& row : commandTable()) {
        if (!row.controls || !row.tip) continue;
        const auto controls = row.controls(w_);
        if (std::find(controls.begin(), controls.end(), control) == controls.end()) continue;
        const QString tip = QCoreApplication::translate("Keys", row.tip).arg(keyName(row.command));
        return tip.contains(QLatin1String("%2")) ? tip.arg(keyName(Command::Step)) : tip;
    }
    return {};
}

void Commands::formEvent(FormEvent event, const FormView&) {
    if (event == FormEvent::Scale) scalePanels();
}
