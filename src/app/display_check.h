// SPDX-License-Identifier: MIT
// Whether Qt's platform can start, asked before the application object
// exists: where none can, Qt prints its own English lines and aborts,
// leaving a core dump behind.
#pragma once

#include <QString>

#include <memory>

// True when the platform Qt will choose (QT_QPA_PLATFORM, -platform, or the
// desktop's DISPLAY / WAYLAND_DISPLAY) can start. Otherwise prints one line on
// stderr, in the given language, saying what is missing and how to start the
// program, and returns false.
// keepOpen: receives the X connection the check opened, to be let go once Qt
// has its own. An X server started without -noreset resets when its last
// client leaves, and Qt, connecting in that moment, would find no display.
// platform: receives the platform found to start, for Qt to take the same.
bool displayAvailable(int argc, char** argv, const QString& language, std::shared_ptr<void>* keepOpen = nullptr,
                      QString* platform = nullptr);
