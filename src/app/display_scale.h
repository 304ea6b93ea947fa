// SPDX-License-Identifier: MIT
// Where the display's scale comes from. Qt places widgets at whole logical
// pixels, which at a fractional device pixel ratio fall between device pixels;
// so Qt draws 1:1 and the element layer takes the ratio into its own mapping.
#pragma once

#include "app/scale_math.h"

#include <vector>

class QScreen;

// Call before the QApplication exists: takes QT_SCALE_FACTOR out of the
// environment (1 when unset or not a number from 0.5 to 5) and turns Qt's own
// scaling off.
double takeScaleFactor();

// Call before the QApplication exists: takes QT_SCREEN_SCALE_FACTORS out of
// the environment, so Qt keeps drawing 1:1, with one line on stderr for each
// entry the program cannot run at (that entry counts as the nearest it can).
std::vector<ScreenScale> takeScreenScaleFactors();

// The desktop's scale of the screen (its logical dpi over 96, from 1 to the
// largest display scale), 1 without one.
double desktopScale(const QScreen* screen);

// The display scale at the screen: QT_SCALE_FACTOR, the screen's entry of
// QT_SCREEN_SCALE_FACTORS and the desktop's scale together, held to the range
// with one line on stderr when a source or their product is outside it.
double displayScale(double scaleFactor, const std::vector<ScreenScale>& screens, const QScreen* screen);

// Replaces a QT_SCALE_FACTOR the program cannot run at by the nearest one it
// can, with one line on stderr. Must run before the application object exists.
void limitScaleFactor();
