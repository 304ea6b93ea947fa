// SPDX-License-Identifier: MIT
// Where the display's scale comes from. Qt places widgets at whole logical
// pixels, which at a fractional device pixel ratio fall between device pixels;
// so Qt draws 1:1 and the element layer takes the ratio into its own mapping.
#pragma once

class QScreen;

// Call before the QApplication exists: takes QT_SCALE_FACTOR out of the
// environment (1 when unset or not a number from 0.5 to 5) and turns Qt's own
// scaling off.
double takeScaleFactor();

// The desktop's scale of the screen (its logical dpi over 96), 1 without one.
double desktopScale(const QScreen* screen);

// Replaces a QT_SCALE_FACTOR the program cannot run at by the nearest one it
// can, with one line on stderr. Must run before the application object exists.
void limitScaleFactor();
