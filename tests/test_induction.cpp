// SPDX-License-Identifier: MIT
// Induced voltages, markers, captions, the needle meter and the pitch readout.
#include "induction/induction_math.h"
#include "support.h"

#include <cmath>

namespace {

TEST(Signals, VoltagesAndHubSumAtAngleZero) {
    const Signals s = conductorSignals(0, 0, 123.375);
    EXPECT_EQ(s.E[0], 0);
    EXPECT_NEAR(s.E[1], 0.005, 0.0005) << "3.1415 falls short of pi";
    EXPECT_NEAR(s.E[3], -40.447, 0.0005);
    EXPECT_NEAR(s.E[4], 45.887, 0.0005);
    EXPECT_NEAR(s.E[5], -50.000, 0.0005);
    EXPECT_NEAR(s.E[8], 47.554, 0.0005);
    EXPECT_EQ(s.E[6], s.E[4]);
    EXPECT_EQ(s.E[7], s.E[5]);
    EXPECT_EQ(s.E[2], 0);
    EXPECT_NEAR(s.hubSum, -279.775, 0.0005);
    EXPECT_EQ(s.hubSum, ((s.E[3] - s.E[6]) - (s.E[4] - s.E[7])) + (s.E[5] - s.E[8]));
}

TEST(Signals, SecondSideFollowsThePitch) {
    // At -123 the sides are 0.375 px apart and carry nearly the same voltage.
    const Signals narrow = conductorSignals(1.0, -123, 123.375);
    EXPECT_NEAR(narrow.E[1], 50 * std::sin(1.0 + 3.1415 * 0.375 / 123.375), 1e-9);
    EXPECT_NEAR(narrow.E[0] - narrow.E[1], 0, 0.5);
    // Both cases match a second side at the angle plus 3.1415 * (123.375 + offset) / 123.375. At
    // -123 that is 3.1415 * 0.375 / 123.375; at 246 it is 3.1415 plus 246 * 3.1415 / 123.375.
    const Signals wide = conductorSignals(0, 246, 123.375);
    EXPECT_NEAR(wide.E[1], 50 * std::sin(3.1415 + 246 * 3.1415 / 123.375), 1e-9);
}

TEST(Signals, CaptionsBySign) {
    struct Case {
        double value;
        const char* po1;
        const char* po2;
    };
    // For terminal captions only a strictly negative value, even -1e-9, gives "+" then "-"; zero
    // is captioned like a positive value.
    for (const Case& c : {Case{-1e-9, "+", "-"}, Case{0, "-", "+"}, Case{5, "-", "+"}}) {
        const TerminalCaptions t = terminalCaptions(c.value);
        EXPECT_STREQ(t.po1, c.po1) << c.value;
        EXPECT_STREQ(t.po2, c.po2) << c.value;
    }
    // For the motor captions the split falls the other way: zero is grouped with the negative
    // values, and only a positive value gives "SNS-+".
    const MotorCaptions positive = motorCaptions(0.1), zero = motorCaptions(0), negative = motorCaptions(-3);
    EXPECT_EQ(std::string(positive.lc[0]) + positive.lc[1] + positive.lc[2] + positive.po1 + positive.po2, "SNS-+");
    EXPECT_EQ(std::string(zero.lc[0]) + zero.lc[1] + zero.lc[2] + zero.po1 + zero.po2, "NSN+-");
    EXPECT_EQ(std::string(negative.lc[0]) + negative.lc[1] + negative.lc[2] + negative.po1 + negative.po2, "NSN+-");
}

TEST(PitchReadout, CutToHundredthsInTheUsersNotation) {
    struct Case {
        int offset;
        const char* english;
        const char* italian;
    };
    // The expected strings match (offset + 123) / 123 cut, not rounded: -4 gives 0.967, shown as
    // 0.96, and -111 gives 0.097, shown as 0.09. At -36 the value 0.707 is shown as 0.7, with the
    // trailing zero dropped.
    const Case cases[] = {
        {-123, "0", "0"},      {-120, "0.02", "0,02"}, {-4, "0.96", "0,96"},   {0, "1", "1"},       {4, "1.03", "1,03"},
        {244, "2.98", "2,98"}, {246, "3", "3"},        {-111, "0.09", "0,09"}, {-36, "0.7", "0,7"},
    };
    const QLocale en(QLocale::English, QLocale::UnitedStates), it(QLocale::Italian, QLocale::Italy);
    for (const Case& c : cases) {
        EXPECT_EQ(pitchReadout(c.offset, en), QString::fromLatin1(c.english)) << c.offset;
        EXPECT_EQ(pitchReadout(c.offset, it), QString::fromLatin1(c.italian)) << c.offset;
    }
}

TEST(Needle, RestsOnTheZeroMarkAtSpeedZeroAndTheTurnSwingsTwiceAsFar) {
    // The tip at rest lies 4000 straight above the pivot at (2640, 4500), which is why the swing
    // angles below are taken as asin of the x offset over 4000.
    const NeedleTip rest = needleTip(2640, 4500, 87.0, 0, true);
    EXPECT_EQ(rest.x2, 2640.0f);
    EXPECT_EQ(rest.y2, 500.0f);
    const NeedleTip conductor = needleTip(2640, 4500, 100, 10, true);
    const NeedleTip turn = needleTip(2640, 4500, 100, 10, false);
    // The same voltage of 100 at scale 10 swings the needle 0.125 rad for the conductor and 0.25
    // rad for the turn.
    EXPECT_NEAR(std::asin((conductor.x2 - 2640) / 4000.0), 0.125, 1e-6);
    EXPECT_NEAR(std::asin((turn.x2 - 2640) / 4000.0), 0.25, 1e-6);
    EXPECT_GT(conductor.x2, 2640.0f) << "a positive voltage turns the needle right";
}

// dir is declared before w, so the temporary directory exists before the window is built from its
// path.
class Induction : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Window w{dir.path()};
};

TEST_F(Induction, RotorTickMovesEveryMarkerAndLeavesLiTwoAlone) {
    w->state.Speed = 10;
    for (int i = 0; i < 7; ++i) w->TimerScroll_Timer();
    // The expected signals are recomputed from the window's own rotor angle, so the check does not
    // depend on how far seven ticks turn the rotor.
    const Signals s = conductorSignals(w->state.RotorAngle, 0, 123.375);
    for (int k : {0, 1, 3, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(w->Li(k)->y1(), float(72.5f + s.E[k])) << k;
        EXPECT_EQ(w->Li(k)->y2(), w->Li(k)->y1()) << k;
    }
    EXPECT_EQ(w->Li(6)->y1(), w->Li(4)->y1());
    EXPECT_EQ(w->Li(2)->y1(), 72.5f);
    EXPECT_EQ(w->state.HubSum, s.hubSum);
    EXPECT_EQ(w->state.HubChannel0, 0);
    EXPECT_EQ(w->state.HubChannel2, 0);
}

TEST_F(Induction, HubModesWriteTheirCaptionsEveryTick) {
    w->Opt6_Click();
    w->TimerScroll_Timer();  // angle 0: HubSum < 0
    EXPECT_EQ(w->Po1->caption(), QStringLiteral("+"));
    EXPECT_EQ(w->Po2->caption(), QStringLiteral("-"));
    w->Opt7_Click();
    w->TimerScroll_Timer();
    EXPECT_EQ(w->Lc1->caption() + w->Lc2->caption() + w->Lc3->caption(), QStringLiteral("NSN"));
    EXPECT_EQ(w->Po1->caption() + w->Po2->caption(), QStringLiteral("+-"));
    EXPECT_EQ(w->Lc1->left(), 255.0f);
    EXPECT_EQ(w->Lc3->left(), 473.0f);
}

TEST_F(Induction, MeterAndReadoutRunOnlyInTheFirstTwoModes) {
    w->Opt1->click();  // the meter's scale follows the selected option, not the mode number
    // Each press moves the pitch offset by 4, so 25 presses take it from 0 to 100, the offset that
    // the expected needle and readout below use.
    for (int i = 0; i < 25; ++i) w->BtRight_Click();
    w->state.Speed = 10;
    w->TimerScroll_Timer();
    const Signals s = conductorSignals(w->state.RotorAngle, 100, 123.375);
    // The needle is driven by the difference between the two sides, E[0] - E[1], at the turn's
    // scale (false).
    const NeedleTip tip = needleTip(2640, 4500, s.E[0] - s.E[1], 10, false);
    EXPECT_EQ(w->Line1->x2(), tip.x2);
    EXPECT_EQ(w->Line1->y2(), tip.y2);
    EXPECT_EQ(w->Lab3->caption(), pitchReadout(100));
    // The pitch buttons move the turn at once but leave the readout for the next tick.
    w->TimerScroll->setEnabled(false);
    w->Btleft_Click();
    EXPECT_EQ(w->Lab3->caption(), pitchReadout(100));
    // The click takes the offset from 100 down to 96. The turn's second side sits at 120 + 123.375
    // + offset.
    EXPECT_EQ(w->Pc(1)->left(), float(120 + 123.375 + 96));
    // In a scope mode the needle stays where it was.
    w->Opt4_Click();
    const float before = w->Line1->x2();
    w->TimerScroll_Timer();
    EXPECT_EQ(w->Line1->x2(), before);
}

TEST_F(Induction, StoppedRotorPutsTheNeedleOnTheZeroMark) {
    w->state.Speed = 10;
    for (int i = 0; i < 13; ++i) w->TimerScroll_Timer();
    EXPECT_NE(w->Line1->x2(), 2640.0f);
    // A single tick at speed 0 is enough to put the needle back on the rest point that needleTip
    // gives at speed 0.
    w->state.Speed = 0;
    w->TimerScroll_Timer();
    EXPECT_EQ(w->Line1->x2(), 2640.0f);
    EXPECT_EQ(w->Line1->y2(), 500.0f);
}

}  // namespace
