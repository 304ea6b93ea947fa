// SPDX-License-Identifier: MIT
// Every command of the program, one row each: its keys, its menu item, its
// line in the key help, the controls it acts on and their spoken names. The
// key handling, the context menu, the key help and the tooltips are made from it.
#pragma once

#include <QString>
#include <Qt>

#include <vector>

class Form1;
class QAbstractButton;
class QWidget;

enum class Command {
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
    PhasorView,    // the phasor diagram beside the window
    Flux,          // the flux linkage on the oscilloscope
    TimeBase,      // the oscilloscope's time bases in turn; in the menu, a submenu of them
    PressFocused,  // Enter and Return work the focused button, as Space does
    CopyImage,
    SaveImage,
    ExportTraces,
    FullScreen,
    LeaveFullScreen,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Colours,  // the "Colori" submenu
    Help,
    Menu,
    About,
};

// A key with its modifiers. A plain key acts outside the description box only
// and takes the Shift of a capital or of a "+" on some keyboards; a key with
// modifiers acts as written, in the description box too unless inText is false.
struct KeyChord {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool inText = false;
    bool keypadOnly = false;
};

struct CommandRow {
    Command command = Command::None;
    std::vector<KeyChord> keys = {};
    const char* keyText = nullptr;  // the keys as the help, the tooltips and the menu name them ("Keys")
    const char* menu = nullptr;     // the menu item ("Menu"); nullptr: not in the menu
    const char* help = nullptr;     // the key help's line ("Keys"); nullptr: its keys join the line before
    bool repeats = false;           // a held key repeats it
    int menuGroup = 0;              // the menu's order; a separator stands between tens
    // The controls it acts on; a key presses the control, or in a group the
    // option after the chosen one. nullptr: it runs.
    std::vector<QAbstractButton*> (*controls)(const Form1&) = nullptr;
    std::vector<const char*> spoken = {};     // the controls' spoken names ("Form1"), when their caption is a symbol
    const char* tip = nullptr;                // the tooltip's key line ("Keys"): %1 the keys, %2 the step's
    bool (*enabled)(const Form1&) = nullptr;  // nullptr: always
    void (*run)(Form1&) = nullptr;            // nullptr: the commands' own (key help, menu, about)
    bool dialog = false;                      // from the menu, once the menu has gone
    bool (*checked)(const Form1&) = nullptr;  // a menu item that is on or off
    const char* helpKeys = nullptr;           // the key help's keys when not keyText ("1 … 8")
    // Where the focus goes once it has run, so that the new state is heard:
    // for a command without a control of its own, or whose control does not
    // tell the state (the speed's buttons). nullptr: the control, or it stays.
    QWidget* (*heardAt)(Form1&) = nullptr;
    // The key help's %1, for a line that names what another table holds.
    QString (*helpArg)() = nullptr;
    // Why it is greyed now ("Menu"), said after its menu item's text and in its tooltip.
    const char* (*whyOff)(const Form1&) = nullptr;
};

// The window's table is commandTable() (window/command_rows.h); the window
// hands it to the commands.
using CommandTable = std::vector<CommandRow>;
const CommandRow& commandRow(const CommandTable& table, Command command);

// The command of a key press; inDescription: the description box has the focus.
Command commandForKey(const CommandTable& table, int key, Qt::KeyboardModifiers modifiers, bool inDescription);

// The keys of a command as the key help, the tooltips and the menu name them.
QString keyName(const CommandTable& table, Command command);

// The key help: every key and mouse action, in rows of keys and what they do.
struct KeyHelpRow {
    QString keys, action;
};
std::vector<KeyHelpRow> keyHelpRows(const CommandTable& table);
