// SPDX-License-Identifier: MIT
// Ending on SIGTERM, SIGINT or SIGHUP through the event loop: a file being
// replaced is finished first, so no temporary is left beside it.
#pragma once

#include <functional>

class QObject;

// From now until owner is destroyed, those signals call end(signal) from the
// event loop instead of ending the program at once.
void endOnTerminationSignals(QObject* owner, std::function<void(int)> end);
