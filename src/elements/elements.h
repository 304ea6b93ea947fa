// SPDX-License-Identifier: MIT
// The scene elements of the window, built on Qt Widgets.
//
// Windowed elements (picture boxes, frames, buttons, the text box) are real
// child widgets. Graphical elements (lines, labels, circles, the image) have no
// widget: the client area of their container paints them beneath its children.
// Geometry is kept as float in the container's unit (pixels, or 1/15 px in the
// fine-unit containers) and reads back exactly. The root client area holds the
// one factor from layout pixels to device pixels (display scale times zoom);
// every element maps its edges through it in scene coordinates, so edges that
// meet in the layout meet on the screen at any factor.
#pragma once

#include "elements/accessibility.h"
#include "elements/client_area.h"
#include "elements/colour.h"
#include "elements/colour_scheme.h"
#include "elements/command_button.h"
#include "elements/element_array.h"
#include "elements/focus_ring.h"
#include "elements/graphic.h"
#include "elements/image.h"
#include "elements/label.h"
#include "elements/line.h"
#include "elements/mapping.h"
#include "elements/panel.h"
#include "elements/readout.h"
#include "elements/shape.h"
#include "elements/text_box.h"
#include "elements/toggle_button.h"
