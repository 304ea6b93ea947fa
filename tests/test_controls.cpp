// SPDX-License-Identifier: MIT
// Speed, pitch and hold.
#include "controls/controls_math.h"
#include "induction/induction_math.h"
#include "support.h"

namespace {

// Each test gets a window on an empty temporary directory, already loaded and with the
// oscilloscope timer stopped.
class Controls : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Window w{dir.path()};
};

TEST_F(Controls, SpeedStepsAndClampsAtZeroAndTen) {
    // A rotor tick at speed 0 turns the rotor timer off, so the test starts from a stopped rotor.
    w->TimerScroll_Timer();  // the start-up tick
    ASSERT_FALSE(w->TimerScroll->enabled());
    w->BtPlus_Click();
    EXPECT_EQ(w->state.Speed, 1);
    EXPECT_TRUE(w->TimerScroll->enabled()) << "+ starts the rotor";
    // Twelve presses from 1 would reach 13; speed stops at 10.
    for (int i = 0; i < 12; ++i) w->BtPlus_Click();
    EXPECT_EQ(w->state.Speed, 10);
    w->TimerScroll->setEnabled(false);
    w->BtPlus_Click();
    EXPECT_EQ(w->state.Speed, 10);
    EXPECT_TRUE(w->TimerScroll->enabled()) << "+ at 10 still enables the timer";
    // Nine presses down from 10 give 1; the next one gives 0.
    for (int i = 0; i < 9; ++i) w->Btminus_Click();
    EXPECT_EQ(w->state.Speed, 1);
    w->Btminus_Click();
    EXPECT_EQ(w->state.Speed, 0);
    EXPECT_TRUE(w->TimerScroll->enabled()) << "- leaves the timer to stop itself";
    // Only a tick at speed 0 turns the timer off, not the "-" press itself.
    w->TimerScroll_Timer();
    EXPECT_FALSE(w->TimerScroll->enabled());
    w->Btminus_Click();
    EXPECT_EQ(w->state.Speed, 0);
}

// Pitch readings fit (123.375 + offset) / 123.375, with the locale's decimal mark: 62 gives 1.50,
// shown "1,5"; 246 gives 2.99, shown "3"; -123 gives about 0.003, shown "0".
TEST(ControlsMath, TipsSayWhatTheButtonDoesAndTheStateNow) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const std::pair<QString, const char*> cases[] = {
        {speedTip(true, 5), "Più veloce\nVelocità 5 su 10"},
        {speedTip(false, 0), "Più lento\nVelocità 0 su 10"},
        {speedTip(true, 10), "Più veloce\nVelocità 10 su 10"},
        {pitchTip(false, 0, italian), "Restringe la spira\nOra 1 passo polare"},
        {pitchTip(true, 62, italian), "Allarga la spira\nOra 1,5 passi polari"},
        {pitchTip(false, -123, italian), "Restringe la spira\nOra 0 passi polari"},
        {pitchTip(true, 246, QLocale::c()), "Allarga la spira\nOra 3 passi polari"},
    };
    for (const auto& [tip, want] : cases) EXPECT_EQ(tip, QString::fromUtf8(want));
}

// The tips of "+", "-" and the pitch buttons follow every change; every
// other control says what it does.
TEST_F(Controls, TipsFollowSpeedAndPitch) {
    // Five presses up and one down leave speed 4, and both speed tips show it.
    for (int i = 0; i < 5; ++i) w->BtPlus_Click();
    w->Btminus_Click();
    EXPECT_EQ(w->BtPlus->toolTip(), speedTip(true, 4) + QStringLiteral("\nTasto: +"));
    EXPECT_EQ(w->Btminus->toolTip(), speedTip(false, 4) + QStringLiteral("\nTasto: -"));
    EXPECT_TRUE(w->Btminus->toolTip().contains(QString::fromUtf8("Velocità 4 su 10")));
    // Opt1 selects a winding where the pitch buttons act; three wider presses give offset 12 and
    // one narrower press gives 8.
    w->Opt1_Click();
    for (int i = 0; i < 3; ++i) w->BtRight_Click();
    EXPECT_EQ(w->BtRight->toolTip(), pitchTip(true, 12) + QStringLiteral("\nTasto: A"));
    w->Btleft_Click();
    EXPECT_EQ(w->Btleft->toolTip(), pitchTip(false, 8) + QStringLiteral("\nTasto: R"));
    EXPECT_TRUE(w->BtRight->toolTip().contains(pitchReadout(8)));
    EXPECT_EQ(w->OpOSA->toolTip(), QString::fromUtf8("c.a.: corrente alternata, la traccia com'è\nTasto: C, a turno"));
    EXPECT_EQ(w->OpOsC->toolTip(), QStringLiteral("c.c.: raddrizzata\nTasto: C, a turno"));
    for (QWidget* c : std::initializer_list<QWidget*>{w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6,
                                                      w->Opt7, w->OpOS1, w->OpOS2, w->OpOs3, w->ChH, w->TxB})
        EXPECT_FALSE(c->toolTip().isEmpty()) << c->accessibleName().toStdString();
}

// Each press moves the offset by 4 and is clamped to -123 .. 246; Pc(1) stays at 120 + 123.375 +
// offset, and Pc3 and Pc4 are 123.375 + offset wide.
TEST_F(Controls, PitchStepsByFourAndClamps) {
    w->Opt1_Click();
    struct Case {
        int presses;
        bool wider;
        int32_t offset;
    };
    // 30 × -4 = -120; 31 presses would be -124, clamped to -123; 61 × 4 = 244; 62 would be 248,
    // clamped to 246.
    const Case cases[] = {{30, false, -120}, {31, false, -123}, {40, false, -123}, {61, true, 244}, {62, true, 246}};
    for (const Case& c : cases) {
        // The offset is reset in each row because presses add up across rows.
        w->state.PitchOffset = 0;
        for (int i = 0; i < c.presses; ++i) c.wider ? w->BtRight_Click() : w->Btleft_Click();
        EXPECT_EQ(w->state.PitchOffset, c.offset) << c.presses << (c.wider ? " wider" : " narrower");
        EXPECT_EQ(w->Pc(1)->left(), float((120 + 123.375) + c.offset));
        EXPECT_EQ(w->Pc3->width(), float(123.375 + c.offset));
        EXPECT_EQ(w->Pc4->width(), float(123.375 + c.offset));
    }
    // A wider press from the clamped -123 gives -119: the step counts from the clamped value, and
    // the first side stays at x = 120.
    w->state.PitchOffset = -123;
    w->BtRight_Click();
    EXPECT_EQ(w->state.PitchOffset, -119);
    EXPECT_EQ(w->Pc(0)->left(), 120.0f);
    EXPECT_EQ(w->Pc3->left(), 120.0f);
}

TEST_F(Controls, TurnWidensOnTheScreen) {
    w->Opt1_Click();
    w->show();
    for (int i = 0; i < 20; ++i) w->BtRight_Click();  // 80 px wider: second side at 323.375
    const QImage view = grabClient(w->Pc0);
    EXPECT_EQ(rgb(view, 323, 180), 0x000000u) << "border of the moved side";
    EXPECT_EQ(rgb(view, 327, 180), 0xFFFFFFu);
    EXPECT_EQ(rgb(view, 300, 116), 0xFFFFFFu) << "the top bar reaches it";
    EXPECT_EQ(rgb(view, 300, 252), 0xFFFFFFu) << "and the bottom bar";
}

TEST_F(Controls, HoldFreezesEverythingButItselfAndTheText) {
    w->Opt4_Click();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    // The fixture stopped Tim; it is started here so the test can see hold stop it.
    w->Tim->setEnabled(true);
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    EXPECT_EQ(w->ChH->value(), 1);
    EXPECT_FALSE(w->TimerScroll->enabled());
    EXPECT_FALSE(w->Tim->enabled());
    // ScopeX is kept to show the oscilloscope does not advance while held.
    const int16_t x = w->state.ScopeX;
    QTest::mouseClick(w->BtPlus, Qt::LeftButton);
    QTest::mouseClick(w->Opt2, Qt::LeftButton);
    QTest::mouseClick(w->OpOS2, Qt::LeftButton);
    QTest::mouseClick(w->OpOsC, Qt::LeftButton);
    settle();
    // While held, each of the four clicks above leaves its setting unchanged: speed 0, winding 4,
    // gain 1, a.c.
    EXPECT_EQ(w->state.Speed, 0);
    EXPECT_EQ(w->state.WindingMode, 4);
    EXPECT_TRUE(w->OpOS1->value());
    EXPECT_TRUE(w->OpOSA->value());
    EXPECT_EQ(w->state.ScopeX, x) << "the oscilloscope stands still";
    for (QWidget* c : std::initializer_list<QWidget*>{w->Btleft, w->BtRight, w->Btminus}) EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(w->ChH->isEnabled());
    EXPECT_TRUE(w->TxB->isEnabled());
    EXPECT_FALSE(w->TxB->isReadOnly());

    // Releasing hold restarts both timers; at speed 0 the rotor timer then stops itself after one
    // tick, and ScopeX is checked only after "+" raises the speed to 1.
    QTest::mouseClick(w->ChH, Qt::LeftButton);
    EXPECT_EQ(w->ChH->value(), 0);
    EXPECT_TRUE(w->Tim->enabled());
    EXPECT_TRUE(w->TimerScroll->enabled());
    QTRY_VERIFY_WITH_TIMEOUT(!w->TimerScroll->enabled(), 2000);  // one tick at speed 0
    QTest::mouseClick(w->BtPlus, Qt::LeftButton);
    EXPECT_EQ(w->state.Speed, 1);
    QTRY_VERIFY_WITH_TIMEOUT(w->state.ScopeX != x, 2000);
}

}  // namespace
