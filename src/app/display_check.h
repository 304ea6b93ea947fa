// SPDX-License-Identifier: MIT
// Whether Qt's platform can start, asked before the application object
// exists: where none can, Qt prints its own English lines and aborts,
// leaving a core dump behind.
#pragma once

#include <QString>

// True when the platform Qt will choose (QT_QPA_PLATFORM, -platform, or the
// desktop's DISPLAY / WAYLAND_DISPLAY) can start. Otherwise prints one line on
// stderr, in the given language, saying what is missing and how to start the
// program, and returns false.
bool displayAvailable(int argc, char** argv, const QString& language);
