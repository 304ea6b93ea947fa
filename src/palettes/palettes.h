// SPDX-License-Identifier: MIT
// The palette the scene is painted in, chosen on the command line or from the
// context menu while the program runs.
#pragma once

#include "elements/colour_scheme.h"

#include <functional>

class ClientArea;
class QMenu;

class Palettes {
public:
    // scene: the window's client area, which holds the scheme; changed runs
    // after each change of palette.
    Palettes(ClientArea* scene, std::function<void()> changed);
    void set(Palette p);
    Palette current() const { return current_; }
    // One checkable item for each palette, the current one checked whenever
    // the menu opens; for the context menu's "Colori" submenu.
    void fillMenu(QMenu* menu);

private:
    ClientArea* scene_;
    std::function<void()> changed_;
    Palette current_ = Palette::Classic;
};
