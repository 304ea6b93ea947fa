// SPDX-License-Identifier: MIT
// The commands of the window: one key path for every key, the context menu,
// the key help, the "Informazioni" panel, the tooltips' key lines and the
// spoken names of the controls, all made from the command table.
#pragma once

#include "commands/command_table.h"
#include "state/form_listener.h"

#include <QObject>
#include <QPointer>

class Form1;
class QAction;
class QContextMenuEvent;
class QDialog;
class QKeyEvent;
class QMenu;
class QWidget;

class Commands final : public QObject, public FormListener {
public:
    explicit Commands(Form1* window);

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
    Form1& w_;
    QPointer<QDialog> keyHelp_;
    QPointer<QMenu> contextMenu_;
};
