// SPDX-License-Identifier: MIT
#include "commands/command_table.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Every text of the key help and the key names is in the context "Keys".
QString keys(const char* text) { return text ? QCoreApplication::translate("Keys", text) : QString(); }

}  // namespace

const CommandRow& commandRow(const CommandTable& table, Command command) {
    return *std::find_if(table.begin(), table.end(), [command](const CommandRow& r) { return r.command == command; });
}

Command commandForKey(const CommandTable& table, int key, Qt::KeyboardModifiers modifiers, bool inDescription) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    for (const CommandRow& row : table) {
        for (const KeyChord& k : row.keys) {
            if (k.key != key || (k.keypadOnly && !keypad) || (inDescription && !k.inText)) continue;
            // The Shift of a capital letter or of a "+" on some keyboards is no modifier here.
            const bool fits = k.modifiers == Qt::NoModifier && !k.inText ? !(held & ~Qt::ShiftModifier)
                                                                         : held == k.modifiers;
            if (fits) return row.command;
        }
    }
    return Command::None;
}

QString keyName(const CommandTable& table, Command command) { return keys(commandRow(table, command).keyText); }

std::vector<KeyHelpRow> keyHelpRows(const CommandTable& table) {
    std::vector<KeyHelpRow> rows;
    bool whole = false;  // the line's keys were given in full
    for (const CommandRow& row : table) {
        // A row without a line of its own adds its keys to the one before: "+ / -".
        if (row.help)
            rows.push_back({row.helpKeys ? keys(row.helpKeys) : keys(row.keyText),
                            row.helpArg ? keys(row.help).arg(row.helpArg()) : keys(row.help)});
        else if (!whole && row.keyText && !row.keys.empty() && !rows.empty())
            rows.back().keys += QStringLiteral(" / ") + keys(row.keyText);
        if (row.help) whole = row.helpKeys != nullptr;
    }
    return rows;
}
