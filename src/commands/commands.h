// SPDX-License-Identifier: MIT
// The commands of the window: one key path for every key, the context menu,
// the key help, the "Informazioni" panel, the tooltips' key lines and the
// spoken names of the controls, all made from the command table.
#pragma once

#include "commands/command_table.h"
#include "commands/command_window.h"
#include "state/form_listener.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class Form1;
class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QWidget;

class Commands final : public QObject, public FormListener {
public:
    // window: what the commands may ask of the window; target: what the
    // command table's rows act on (the same window, opaque here).
    // table: the window's commands.
    Commands(CommandWindow& window, Form1& target, const CommandTable& table);

    // The window's key press: true when a command took it.
    bool keyPress(QKeyEvent* e);
    // The window's menu request, from every element but the description box.
    void contextMenu(QContextMenuEvent* e);
    // As its key does: a command that acts on a control presses it as a click
    // would and gives it the focus, so that a screen reader speaks its state.
    void run(Command c);
    // "\nTasto: ..." for a control's tooltip; empty for a control without a key.
    QString keyTip(const QWidget* control) const;

    void showKeyHelp();
    QDialog* keyHelp() const { return keyHelp_; }
    // The context menu, built anew at each opening from the table.
    QMenu* buildContextMenu();
    void showContextMenu(QPoint globalPos);
    void showAbout();

    void formEvent(FormEvent event, const FormView& view) override;

private:
    void nameControls();
    QAction* addItem(QMenu* menu, const CommandRow& row);
    void addTimeBases(QMenu* menu);
    void scalePanels();
    CommandWindow& window_;
    Form1& target_;
    const CommandTable& table_;
    QWidget& w_;  // the window's widget
    QPointer<QDialog> keyHelp_;
    QPointer<QMenu> contextMenu_;
};
