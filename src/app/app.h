// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// Look and names shared by the program and its tests: one style on every
// desktop, so the layout and colours are the same everywhere.
void configureApplication(QApplication& app);
