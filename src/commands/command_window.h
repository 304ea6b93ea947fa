// SPDX-License-Identifier: MIT
// What the commands may ask of the window beyond the rows of the command
// table, which act on the window themselves; the window implements it.
#pragma once

#include <QFont>

class ClientArea;
class FormListener;
class QMenu;
class QPlainTextEdit;
class QWidget;

class CommandWindow {
public:
    virtual QWidget& widget() = 0;                 // the keys' window: menus and panels open on it
    virtual QPlainTextEdit* descriptionBox() = 0;  // keeps its own keys and menu
    virtual ClientArea* scene() = 0;               // where the menu opens when the focus is elsewhere
    virtual QFont sceneFont() const = 0;           // the application's font at the scene's scale
    virtual int timeBaseIndex() const = 0;
    virtual void setTimeBase(int index) = 0;
    virtual void fillColoursMenu(QMenu* menu) = 0;  // the "Colori" submenu
    virtual void addListener(FormListener* listener) = 0;

protected:
    ~CommandWindow() = default;
};
