// SPDX-License-Identifier: MIT
// Every control can be reached with Tab, worked with Space, and is named.
#include "support.h"

#include <QApplication>

#include <set>

namespace {

// Checks that the window's controls can be reached and worked from the keyboard, and that they
// show the focus. Each test gets a window built in its own temporary directory, which is shown and
// made active before the body runs. The test then drives that window with QTest key clicks and
// setFocus calls. tabRound stands for "reachable by Tab", and the tests call it again after Opt1
// or Opt4 change the mode, so controls shown only there are checked too. The ring tests grab the
// window's image and count strongly blue pixels at the middle of each side of a control's visible
// rectangle.
class Keyboard : public ::testing::Test {
protected:
    // An assertion failing here skips the test body, so no key is sent to a window that lacks
    // keyboard focus.
    void SetUp() override {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    }
    // The widgets Tab visits in one full round.
    std::set<QWidget*> tabRound() {
        std::set<QWidget*> seen;
        // The loop relies on sixty presses to pass through the whole focus chain at least once;
        // the set drops the repeats of later rounds.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get(), Qt::Key_Tab);
            if (QWidget* f = QApplication::focusWidget()) seen.insert(f);
        }
        return seen;
    }
    // dir is declared before w because members are built in declaration order, and w's constructor
    // reads dir.path().
    QTemporaryDir dir;
    Window w{dir.path()};
};

TEST_F(Keyboard, TabReachesEveryShownControl) {
    std::set<QWidget*> seen = tabRound();
    // The speech parts are checked through the widget their focusWidget returns; on failure, the
    // accessible name tells which control Tab missed.
    for (QWidget* c : std::initializer_list<QWidget*>{
             w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7, w->BtPlus, w->Btminus, w->ChH,
             w->speech().speedLevel()->focusWidget(), w->speech().meterValue()->focusWidget()})
        EXPECT_EQ(seen.count(c), 1u) << c->accessibleName().toStdString();
    // Opt1's mode is expected to add Btleft and BtRight to the round, and Opt4's mode the gain and
    // coupling options, the description and the scope settings.
    w->Opt1->click();
    seen = tabRound();
    EXPECT_EQ(seen.count(w->Btleft), 1u);
    EXPECT_EQ(seen.count(w->BtRight), 1u);
    w->Opt4->click();
    seen = tabRound();
    for (QWidget* c : std::initializer_list<QWidget*>{w->OpOS1, w->OpOS2, w->OpOs3, w->OpOSA, w->OpOsC, w->TxB,
                                                      w->speech().scopeSettings()->focusWidget()})
        EXPECT_EQ(seen.count(c), 1u) << c->accessibleName().toStdString();
}

// The meter's reading is reached with Tab, and shows the focus as the controls do.
TEST_F(Keyboard, TabReachesTheMetersReadingWhichWearsTheRing) {
    QWidget* reading = w->speech().meterValue()->focusWidget();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(tabRound().count(reading), 1u);
    auto blue = [](QRgb p) { return qBlue(p) > 160 && qRed(p) < 90 && qGreen(p) < 120; };
    auto ring = [&] {
        const QImage img = grabImage(w.form.get());
        const QWidget* area = reading->parentWidget();
        // The reading's rectangle is cut to its parent's, so the sampled edges are the ones the
        // window shows; a 100 px reading whose parent shows only 80 px is sampled on 80 px.
        const QRect s = QRect(reading->mapTo(w.form.get(), QPoint(0, 0)), reading->size()) &
                        QRect(area->mapTo(w.form.get(), QPoint(0, 0)), area->size());
        int found = 0;
        // Samples two pixels in from the middle of each of four sides, so a full ring counts 2 × 4
        // = 8.
        for (int d = 0; d < 2; ++d)
            found += blue(img.pixel(s.center().x(), s.top() + d)) + blue(img.pixel(s.center().x(), s.bottom() - d)) +
                     blue(img.pixel(s.left() + d, s.center().y())) + blue(img.pixel(s.right() - d, s.center().y()));
        return found;
    };
    reading->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(reading->hasFocus());
    EXPECT_EQ(ring(), 8);
    w->Opt2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring(), 0) << "no ring without the focus";
    // Opt4 hides the meter, and a hidden widget cannot take focus, so Tab must skip the reading.
    w->Opt4->click();
    EXPECT_EQ(tabRound().count(reading), 0u) << "not with the meter hidden";
}

TEST_F(Keyboard, SpaceWorksTheFocusedControl) {
    w->Opt3->setFocus();
    QTest::keyClick(w->Opt3, Qt::Key_Space);
    EXPECT_EQ(w->state.WindingMode, 3);
    EXPECT_EQ(w->Lab6->caption(), QStringLiteral("Bifase"));
    w->BtPlus->setFocus();
    QTest::keyClick(w->BtPlus, Qt::Key_Space);
    EXPECT_EQ(w->state.Speed, 1);
    w->OpOs3->setFocus();
    QTest::keyClick(w->OpOs3, Qt::Key_Space);
    EXPECT_TRUE(w->OpOs3->value());
    // Tim turning disabled shows that Hold changed the window, not only the box's value.
    w->ChH->setFocus();
    QTest::keyClick(w->ChH, Qt::Key_Space);
    EXPECT_EQ(w->ChH->value(), 1);
    EXPECT_FALSE(w->Tim->enabled()) << "Hold took effect";
}

// The focused control wears a strong blue ring at least 2 px wide on every
// side, on a raised face and a pressed one alike; it goes with the focus.
TEST_F(Keyboard, FocusShowsAsAThickBlueRingThatLeavesWithTheFocus) {
    w->Opt4->click();  // scope and description shown
    struct Case {
        const char* name;
        QWidget* control;
        int depth;  // ring pixels from the edge inwards
    };
    // Every ring is 2 px deep except the description's, which is 3; Opt4 is the pressed option
    // because the click above chose it.
    const Case cases[] = {
        {"raised option", w->Opt2, 2}, {"pressed option", w->Opt4, 2}, {"pressed gain", w->OpOS1, 2},
        {"command", w->BtPlus, 2},     {"check box", w->ChH, 2},       {"description", w->TxB, 3},
    };
    auto blue = [](QRgb p) { return qBlue(p) > 160 && qRed(p) < 90 && qGreen(p) < 120; };
    // The part of a control the window shows: its container may cut it.
    auto shown = [&](QWidget* c) {
        QWidget* parent = c->parentWidget();
        return QRect(c->mapTo(w.form.get(), QPoint(0, 0)), c->size()) &
               QRect(parent->mapTo(w.form.get(), QPoint(0, 0)), parent->size());
    };
    // Ring pixels found at the middle of each side, from the edge inwards.
    auto ring = [&](QWidget* c, int depth) {
        const QImage img = grabImage(w.form.get());
        const QRect s = shown(c);
        const int cx = s.center().x(), cy = s.center().y();
        int found = 0;
        // Four samples per pixel of depth, so a full ring counts 8 at depth 2 and 12 at depth 3.
        for (int d = 0; d < depth; ++d)
            found += blue(img.pixel(cx, s.top() + d)) + blue(img.pixel(cx, s.bottom() - d)) +
                     blue(img.pixel(s.left() + d, cy)) + blue(img.pixel(s.right() - d, cy));
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        EXPECT_EQ(ring(c.control, c.depth), 4 * c.depth);
        const QRect s = shown(c.control);
        // The first pixel past the expected depth, on the top side, must not be blue, which bounds
        // the ring's width from above.
        EXPECT_FALSE(blue(grabImage(w.form.get()).pixel(s.center().x(), s.top() + c.depth)))
            << "the ring is no wider than that";
        (c.control == w->Opt2 ? static_cast<QWidget*>(w->Opt3) : w->Opt2)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(ring(c.control, c.depth), 0) << "no ring without the focus";
    }
}

TEST_F(Keyboard, EveryControlIsNamedByItsCaption) {
    // Names must equal the captions exactly; the description has no caption, so it only needs a
    // name that is not empty.
    const std::pair<QAbstractButton*, const char*> named[] = {
        {w->Opt0, "Conduttore"}, {w->Opt7, "HUB -MOTORE"}, {w->OpOS1, "X 1"}, {w->OpOs3, "X 10"},
        {w->OpOsC, "c.c."},      {w->BtPlus, "+"},         {w->Btminus, "-"}, {w->Btleft, ">---<"},
        {w->BtRight, "<--->"},   {w->ChH, "Hold"},
    };
    for (const auto& [button, caption] : named) EXPECT_EQ(button->accessibleName(), QString::fromLatin1(caption));
    EXPECT_FALSE(w->TxB->accessibleName().isEmpty());
}

}  // namespace
