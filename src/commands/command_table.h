// SPDX-License-Identifier: MIT
// Which key does what, free of the window: the one table behind the key
// handling, the key help and the tooltips.
#pragma once

#include <QString>
#include <Qt>

#include <vector>

enum class KeyCommand {
    None,
    Mode0,  // Mode0 + n: the winding of the n-th mode button
    Mode7 = Mode0 + 7,
    Faster,
    Slower,
    Narrower,
    Wider,
    Gain,      // X 1, X 2, X 10 in turn
    Coupling,  // c.a. and c.c. in turn
    Hold,
    Step,
    PressFocused,  // Enter and Return work the focused button, as Space does
    Help,
    Menu,
    CopyImage,
    SaveImage,
    ExportTraces,
};

// The command of a key press. In the description box the keys write its text:
// there only keys with Ctrl or Alt and the function keys act.
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, bool inDescription);

// The keys of a command as the key help and the tooltips name them ("+", "P o Pausa").
QString keyName(KeyCommand command);

// The key help: every key and mouse action, in rows of keys and what they do.
struct KeyHelpRow {
    QString keys, action;
};
std::vector<KeyHelpRow> keyHelpRows();
