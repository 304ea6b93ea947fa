// SPDX-License-Identifier: MIT
#pragma once

// Replaces a QT_SCALE_FACTOR the program cannot run at by the nearest one it
// can, with one line on stderr. Must run before the application object exists.
void limitScaleFactor();
