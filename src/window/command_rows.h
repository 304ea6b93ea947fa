// SPDX-License-Identifier: MIT
// The window's commands: the command table's rows, what each key and menu
// item does to the window.
#pragma once

#include "commands/command_table.h"

const CommandTable& commandTable();
