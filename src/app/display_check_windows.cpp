// SPDX-License-Identifier: MIT
// Windows always has its desktop, and the windows platform plugin ships
// beside the program: there is nothing to ask before Qt starts.
#include "app/display_check.h"

bool displayAvailable(int, char**, const QString&, std::shared_ptr<void>*, QString*) { return true; }
