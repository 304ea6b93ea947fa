// SPDX-License-Identifier: MIT
// A key for every control, wherever the focus is; the description box keeps
// the keys that write its text.
#include "commands/commands.h"

#include "elements/accessibility.h"
#include "elements/client_area.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>

Commands::Commands(CommandWindow& window, Form1& target, const CommandTable& table)
    : QObject(&window.widget()), window_(window), target_(target), table_(table), w_(window.widget()) {
    nameControls();
    window_.addListener(this);
}

void Commands::nameControls() {
    for (const CommandRow& row : table_) {
        if (!row.controls || row.spoken.empty()) continue;
        const auto controls = row.controls(target_);
        for (size_t i = 0; i < controls.size() && i < row.spoken.size(); ++i)
            setSpokenName(controls[i], QCoreApplication::translate("Form1", row.spoken[i]));
    }
}

bool Commands::keyPress(QKeyEvent* e) {
    const Command c = commandForKey(table_, e->key(), e->modifiers(), window_.descriptionBox()->hasFocus());
    // A held key repeats only what may repeat: not a switch, a panel or a file.
    if (c == Command::None || (e->isAutoRepeat() && !commandRow(table_, c).repeats)) return false;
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
    if (at && at->isVisibleTo(&window)) focusToHear(at);
}

}  // namespace

void Commands::run(Command c) {
    const CommandRow& row = commandRow(table_, c);
    if (row.controls) {
        QAbstractButton* b = target(row.controls(target_));
        if (!usable(w_, b)) return;
        b->click();
        if (usable(w_, b)) hearAt(w_, row.heardAt ? row.heardAt(target_) : b);
        return;
    }
    if (row.run) {
        if (row.enabled && !row.enabled(target_)) return;
        row.run(target_);
        if (row.heardAt) hearAt(w_, row.heardAt(target_));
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
        if (window_.descriptionBox()->hasFocus()) {
            // The description box has a menu of its own.
            const QPoint at = window_.descriptionBox()->cursorRect().center();
            QContextMenuEvent e(QContextMenuEvent::Keyboard, at, window_.descriptionBox()->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(window_.descriptionBox()->viewport(), &e);
            return;
        }
        QWidget* at = QApplication::focusWidget();
        if (!at || !w_.isAncestorOf(at)) at = window_.scene();
        return showContextMenu(at->mapToGlobal(at->rect().center()));
    }
    default: return;
    }
}

QString Commands::keyTip(const QWidget* control) const {
    for (const CommandRow& row : table_) {
        if (!row.controls || !row.tip) continue;
        const auto controls = row.controls(target_);
        if (std::find(controls.begin(), controls.end(), control) == controls.end()) continue;
        const QString tip = QCoreApplication::translate("Keys", row.tip).arg(keyName(table_, row.command));
        return tip.contains(QLatin1String("%2")) ? tip.arg(keyName(table_, Command::Step)) : tip;
    }
    return {};
}

void Commands::formEvent(FormEvent event, const FormView&) {
    if (event == FormEvent::Scale) scalePanels();
}
