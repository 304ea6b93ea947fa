// SPDX-License-Identifier: MIT
// Clearing the coil picture and placing coils.
#include "windings/winding_math.h"
#include "windings/winding_table.h"
#include "window/form1.h"

// Resets all 60 coil sides to width 9 and hides them. The end-turn segments are hidden and set to
// border width 20. The markers, terminal labels and dots 1 and 2 are hidden, and the 8-pole field
// is loaded back. Callers then show only what their mode needs.
void Form1::ResetWinding() {
    for (int i = 0; i <= 59; ++i) {
        Pc(i)->setWidth(9);
        Pc(i)->setVisible(false);
        // The segment arrays end at 31: past that each operation is refused on its own.
        for (auto* seg : {&Tsa, &Tsb, &Tsc, &Tsd}) seg->apply(i, [](Line& l) { l.setVisible(false); });
        for (auto* seg : {&Tsa, &Tsb, &Tsc, &Tsd}) seg->apply(i, [](Line& l) { l.setBorderWidth(20); });
    }
    Po1->setVisible(false);
    Po2->setVisible(false);
    for (int i = 0; i <= 8; ++i) {
        Ln(i)->setVisible(false);
        Li(i)->setVisible(false);
    }
    Sp(1)->setVisible(false);
    Sp(2)->setVisible(false);
    // The five winding texts are reloaded on every reset, so BuildWinding always reads fresh
    // texts.
    for (int k = 0; k < 5; ++k) state.WindingText[k] = windingText(k);
    LoadField("campo 8_2.bmp");
    state.PoleCount = 8;
    TimerScroll->setEnabled(true);
}

namespace {

// The second side is placed span pixels right of the first, and each side is 3 pixels wider than
// the thickness. For example, left 130, span 100 and thickness 2 put sides at 130 and 230, each 5
// wide.
void placeSides(PictureBox* first, PictureBox* second, double left, double span, int16_t thickness, int32_t colour) {
    first->setVisible(true);
    first->setLeft(float(left));
    first->setBackColor(Colour(colour));
    first->setWidth(float(thickness + 3));
    second->setVisible(true);
    second->setLeft(float(left + span));
    second->setBackColor(Colour(colour));
    second->setWidth(float(thickness + 3));
}

// Segments a and b rise from the start to the apex at mid-span and fall to the end; c and d repeat
// that shape. For example, x0 130 and span 100 give 130, 180 and 230. Only x is set here.
void placeEndTurns(Line* a, Line* b, Line* c, Line* d, double x0, double span, int16_t thickness, int32_t colour) {
    const float start = float(x0), apex = float(x0 + span / 2), end = float(x0 + span);
    const float xs[4][2] = {{start, apex}, {apex, end}, {apex, end}, {start, apex}};
    Line* segs[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k) {
        segs[k]->setX1(xs[k][0]);
        segs[k]->setX2(xs[k][1]);
        segs[k]->setVisible(true);
        segs[k]->setBorderWidth(thickness);
        segs[k]->setBorderColor(Colour(colour));
    }
}

}  // namespace

void Form1::PlaceCoil(int16_t index, double left, double span, int16_t thickness, int32_t colour, int32_t& offset) {
    // The end turns start at the rounded sum x0, and the caller's offset is replaced by x0. The
    // sides still use the unrounded left value. Partner sides sit kCoilLimit indexes on.
    const int32_t x0 = roundHalfEven32(left + offset);
    offset = x0;
    placeSides(Pc(index), Pc(index + kCoilLimit), left, span, thickness, colour);
    placeEndTurns(Tsa(index), Tsb(index), Tsc(index), Tsd(index), x0, span, thickness, colour);
}

void Form1::PlaceHubCoil(int32_t index, double left, double span, int16_t thickness, int32_t colour, double& offset) {
    // Hub coils use no rounding, and their partner side is 25 indexes on.
    const double x0 = left + offset;
    offset = x0;
    placeSides(Pc(index), Pc(index + 25), left, span, thickness, colour);
    placeEndTurns(Tsa(index), Tsb(index), Tsc(index), Tsd(index), x0, span, thickness, colour);
}
