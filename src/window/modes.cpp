// SPDX-License-Identifier: MIT
// The eight winding modes.
#include "windings/winding_math.h"
#include "window/form1.h"

// Puts the second conductor Pc(1) one pole pitch plus the pitch offset to the right of the first
// conductor at 120, and widens Pc3 and Pc4 to that same span. For example, PolePitch 100 and
// PitchOffset -10 give Pc(1) a left of 210 and a width of 90 for both.
void Form1::setTurnGeometry() {
    Pc(1)->setLeft(float((120 + state.PolePitch) + state.PitchOffset));
    Pc3->setWidth(float(state.PolePitch + state.PitchOffset));
    Pc4->setWidth(float(state.PolePitch + state.PitchOffset));
}

void Form1::Opt0_Click() {
    // ResetWinding hides every coil part first, so only what this handler shows stays visible: one
    // conductor, the meter panel Pc6, and no scope.
    state.WindingMode = 0;
    ResetWinding();
    Ln(0)->setVisible(true);
    Li(0)->setVisible(true);
    Pc(0)->setVisible(true);
    Pc(0)->setLeft(120);
    Pc(0)->setBackColor(Colour(kWhite));
    Pc3->setVisible(false);
    Pc4->setVisible(false);
    PcSp->setVisible(false);
    Pc6->setVisible(true);
    Pc7->setVisible(false);
    Pc8->setVisible(false);
    Lab6->setCaption(Opt0->caption());
}

void Form1::Opt1_Click() {
    state.WindingMode = 1;
    ResetWinding();
    // Mode 1 uses conductors 0 and 1, which together form one turn.
    for (int k = 0; k <= 1; ++k) {
        Ln(k)->setVisible(true);
        Li(k)->setVisible(true);
    }
    Pc(1)->setVisible(true);
    Pc(0)->setLeft(120);
    Pc(0)->setVisible(true);
    Pc(0)->setBackColor(Colour(kWhite));
    Pc(1)->setBackColor(Colour(kWhite));
    Pc3->setVisible(true);
    Pc4->setVisible(true);
    // Pc3 and Pc4 are shown before this call so that they take the current pitch at once.
    setTurnGeometry();
    PcSp->setVisible(true);
    Pc6->setVisible(true);
    Pc7->setVisible(false);
    Pc8->setVisible(false);
    Lab6->setCaption(Opt1->caption());
}

// Modes 2 to 7 share this builder. Modes 6 and 7 are the hub modes: they replace the 8-pole field
// that ResetWinding just loaded with a 10-pole one.
void Form1::BuildWinding(int16_t mode, const OptionButton* option) {
    state.WindingMode = mode;
    ResetWinding();
    const bool hub = mode == 6 || mode == 7;
    if (hub) {
        state.PoleCount = 10;
        LoadField("campo 10_2.bmp");
        TimerScroll->setEnabled(true);
    }
    if (mode == 7) {
        Lc1->setLeft(255);
        Lc2->setLeft(363);
        Lc3->setLeft(473);
    }
    if (mode == 6) {
        for (int j = 3; j <= 8; ++j) {
            Ln(j)->setVisible(true);
            Li(j)->setVisible(true);
        }
    }
    int32_t colour = 0;
    // The colour is threaded through the loop: coilSpec gets the previous coil's colour and
    // returns the one to use next.
    for (int i = 0; i < coilCount(mode); ++i) {
        const CoilSpec c = coilSpec(mode, i, state.PolePitch, colour);
        colour = c.colour;
        if (hub) {
            // Hub coils keep a fractional offset, while the other modes round it to a whole pixel
            // inside PlaceCoil.
            double offset = c.offset;
            PlaceHubCoil(i, c.left, c.span, c.thickness, colour, offset);
        } else {
            int32_t offset = int32_t(c.offset);
            PlaceCoil(int16_t(i), c.left, c.span, c.thickness, colour, offset);
        }
    }
    Pc3->setVisible(false);
    Pc4->setVisible(false);
    PcSp->setVisible(false);
    Pc6->setVisible(false);
    Pc7->setVisible(true);
    Pc8->setVisible(true);
    // ResetWinding hides only dots 1 and 2, so mode 2 shows one scope dot, mode 3 shows two and
    // modes 4 to 7 show three.
    if (mode >= 3) Sp(1)->setVisible(true);
    if (mode >= 4) Sp(2)->setVisible(true);
    // Modes 2 to 6 map to texts 0 to 4, and mode 7 reuses text 4 with mode 6.
    TxB->setText(state.WindingText[mode == 7 ? 4 : mode - 2]);
    Lab6->setCaption(option->caption());
}

void Form1::Opt2_Click() { BuildWinding(2, Opt2); }
void Form1::Opt3_Click() { BuildWinding(3, Opt3); }
void Form1::Opt4_Click() { BuildWinding(4, Opt4); }
void Form1::Opt5_Click() { BuildWinding(5, Opt5); }
void Form1::Opt6_Click() { BuildWinding(6, Opt6); }
void Form1::Opt7_Click() { BuildWinding(7, Opt7); }
