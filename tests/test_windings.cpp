// SPDX-License-Identifier: MIT
// Winding reset, coil placement, the eight modes, the hub overlay and start-up.
#include "support.h"
#include "windings/winding_math.h"

#include <QAccessible>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

// Scans every strip index from 0 to 59 and returns the visible ones as a set, so that a whole mode
// layout can be compared in one check whatever order the strips were shown in.
std::set<int> visibleStrips(Form1* w) {
    std::set<int> shown;
    for (int i = 0; i < 60; ++i)
        if (w->Pc(i)->visible()) shown.insert(i);
    return shown;
}

// The set `more` is taken by value and the range is added to it inclusively, so nesting builds a
// union: range(0, 8, range(26, 34)) gives {0..8, 26..34}. When from is greater than to, `more`
// comes back unchanged.
std::set<int> range(int from, int to, std::set<int> more = {}) {
    for (int i = from; i <= to; ++i) more.insert(i);
    return more;
}

// Each test gets a fresh window over an empty temporary directory. `dir` is declared first, so it
// is built before the window that reads its path and destroyed after it.
class Windings : public ::testing::Test {
protected:
    QTemporaryDir dir;  // no field images: pixels show the grey view behind the coils
    Window w{dir.path()};
};

// One sampled strip: the expected left edge, width and back colour of Pc(index).
struct Strip {
    int index;
    float left;
    float width;
    Colour colour;
};

// One row per winding mode. It holds the Lab6 caption, the exact set of visible strips, sampled
// strips, and the visibility of Pc6, Pc7, Pc8 and PcSp. `bars` covers Pc3 and Pc4 together, and
// `markers` lists each k whose Li(k) and Ln(k) are shown.
struct ModeCase {
    int mode;
    const char* caption;
    std::set<int> strips;
    std::vector<Strip> samples;
    bool meter, scope, description, pitch, bars;
    std::set<int> markers;
    int dots;  // beam dots shown besides Sp(0)
    int text;  // WindingText entry in TxB, -1 for none
};

TEST_F(Windings, EveryModeShowsItsCoilsPanelsAndCaption) {
    // The pole pitch, the same value as state.PolePitch at start-up. In the PIGGOT row, coil 1 is
    // expected at 3 + 123.375 * 1.33 = 167.08875.
    const float pp = 123.375f;
    // One mode a row, as laid out by hand.
    // clang-format off
    const ModeCase cases[] = {
        {0, "Conduttore", {0}, {{0, 120, 9, kWhite}}, true, false, false, false, false, {0}, 0, -1},
        {1, "Spira", {0, 1}, {{0, 120, 9, kWhite}, {1, 243.375f, 9, kWhite}}, true, false, false, true, true, {0, 1},
         0, -1},
        {2, "Monofase", range(0, 8, range(26, 34)),
         {{0, -120.375f, 19, kRed}, {26, -21.675f, 19, kRed}, {1, 3, 19, kRed}, {8, 866.625f, 19, kRed}},
         false, true, true, false, false, {}, 0, 0},
        {3, "Bifase", range(0, 16, range(26, 42)),
         {{26, 33.84375f, 19, kRed}, {16, 928.3125f, 19, kRed}, {1, 3, 19, kGreen}},
         false, true, true, false, false, {}, 1, 1},
        {4, "Trifase", range(0, 25, range(26, 51)),
         {{26, 21.9175f, 11, kRed}, {27, float(3 + (-1 * 123.375) / 3 + 123.375 * 0.82), 11, kGreen},
          {2, 3, 11, kBlue}, {24, 907.75f, 11, kRed}, {25, 948.875f, 11, kGreen}},
         false, true, true, false, false, {}, 2, 2},
        {5, "PIGGOT", range(0, 5, range(26, 31)),
         {{0, 3, 38, kRed}, {1, float(3 + pp * 1.33), 38, kGreen}, {5, float(3 + (5 * 123.375) * 1.33), 38, kBlue},
          {31, float(3 + (5 * 123.375) * 1.33 + 123.375), 38, kBlue}},
         false, true, true, false, false, {}, 2, 3},
        {6, "HUB", range(0, 15, range(25, 40)),
         {{1, 3, 11, kRed}, {2, float(3 + 123.375 / 1.127), 11, kRed}, {3, float(3 + (2 * 123.375) / 1.127), 11, kGreen},
          {28, float(3 + (2 * 123.375) / 1.127 + 123.375 / 1.3), 11, kGreen}, {6, float(3 + (5 * 123.375) / 1.127), 11, kBlue},
          {9, float(3 + (8 * 123.375) / 1.127), 11, kRed}, {15, float(3 + (14 * 123.375) / 1.127), 11, kBlue}},
         false, true, true, false, false, {3, 4, 5, 6, 7, 8}, 2, 4},
        {7, "HUB -MOTORE", range(0, 15, range(25, 40)), {{3, float(3 + (2 * 123.375) / 1.127), 11, kGreen}},
         false, true, true, false, false, {}, 2, 4},
    };
    // clang-format on
    void (Form1::*handlers[8])() = {&Form1::Opt0_Click, &Form1::Opt1_Click, &Form1::Opt2_Click, &Form1::Opt3_Click,
                                    &Form1::Opt4_Click, &Form1::Opt5_Click, &Form1::Opt6_Click, &Form1::Opt7_Click};
    // The modes run in order on the same window without a reset, so each handler must hide
    // whatever the previous mode left visible.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.caption);
        (w.form.get()->*handlers[c.mode])();
        EXPECT_EQ(w->state.WindingMode, c.mode);
        EXPECT_EQ(w->Lab6->caption(), QString::fromLatin1(c.caption));
        // The whole visible set is compared, so a strip left over from the previous mode fails
        // here even if every sample matches.
        EXPECT_EQ(visibleStrips(w.form.get()), c.strips);
        for (const Strip& s : c.samples) {
            // A float comparison within a few ULPs, because expected lefts such as 3 + 2 * 123.375
            // / 1.127 are computed in double and then narrowed.
            EXPECT_FLOAT_EQ(w->Pc(s.index)->left(), s.left) << "Pc(" << s.index << ")";
            EXPECT_EQ(w->Pc(s.index)->width(), s.width) << "Pc(" << s.index << ")";
            EXPECT_EQ(w->Pc(s.index)->backColor(), s.colour) << "Pc(" << s.index << ")";
        }
        EXPECT_EQ(w->Pc6->visible(), c.meter);
        EXPECT_EQ(w->Pc7->visible(), c.scope);
        EXPECT_EQ(w->Pc8->visible(), c.description);
        EXPECT_EQ(w->PcSp->visible(), c.pitch);
        EXPECT_EQ(w->Pc3->visible(), c.bars);
        EXPECT_EQ(w->Pc4->visible(), c.bars);
        // Li(k) and Ln(k) are checked as a pair for k from 0 to 8; only Conduttore, Spira and HUB
        // expect any of them shown.
        for (int k = 0; k <= 8; ++k) {
            EXPECT_EQ(w->Li(k)->visible(), c.markers.count(k) == 1) << "Li(" << k << ")";
            EXPECT_EQ(w->Ln(k)->visible(), c.markers.count(k) == 1) << "Ln(" << k << ")";
        }
        EXPECT_TRUE(w->Sp(0)->visible());
        EXPECT_EQ(w->Sp(1)->visible(), c.dots >= 1);
        EXPECT_EQ(w->Sp(2)->visible(), c.dots >= 2);
        // Only modes that own a description are checked; HUB -MOTORE expects the same entry 4 as
        // HUB.
        if (c.text >= 0) EXPECT_EQ(w->TxB->text(), windingText(c.text));
        // The modes with index 6 and up, HUB and HUB -MOTORE, switch to 10 poles; every other mode
        // uses 8.
        EXPECT_EQ(w->state.PoleCount, c.mode >= 6 ? 10 : 8);
    }
}

// Typing into the description and coming back, by another mode or straight
// to a mode that shares the description, shows the mode's text again.
TEST_F(Windings, EveryModeChangePutsTheDescriptionBackOverWhatWasTyped) {
    // Notes are typed while `typedIn` is selected. The test then returns through `via`, or
    // straight to `back`, and expects description `text`.
    struct Case {
        const char* name;
        OptionButton* typedIn;
        OptionButton* via;  // nullptr: straight to `back`
        OptionButton* back;
        int text;
    };
    const Case cases[] = {
        {"Monofase, Conduttore, Monofase", w->Opt2, w->Opt0, w->Opt2, 0},
        {"Trifase, Spira, Trifase", w->Opt4, w->Opt1, w->Opt4, 2},
        {"HUB, HUB -MOTORE", w->Opt6, nullptr, w->Opt7, 4},
        {"HUB -MOTORE, HUB", w->Opt7, nullptr, w->Opt6, 4},
        {"PIGGOT, Bifase, PIGGOT", w->Opt5, w->Opt3, w->Opt5, 3},
    };
    // The window must be shown and exposed so that the key clicks below reach the text box.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.typedIn->click();
        w->TxB->setFocus();
        // Ctrl+End puts the caret after the description, so the typed words are appended to it
        // rather than replacing it.
        QTest::keyClick(w->TxB, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(w->TxB, QStringLiteral("appunti"));
        QTest::keyClick(w->TxB, Qt::Key_Return);
        QTest::keyClicks(w->TxB, QStringLiteral("xyz"));
        ASSERT_TRUE(w->TxB->toPlainText().endsWith(QStringLiteral("appunti\nxyz")));
        // The HUB rows use no detour: the two HUB modes share entry 4, so switching between them
        // must still restore the text.
        if (c.via) c.via->click();
        c.back->click();
        EXPECT_EQ(w->TxB->text(), windingText(c.text));
        // Confirms that the description replaced the typed notes and was not merely added to them.
        EXPECT_FALSE(w->TxB->toPlainText().contains(QStringLiteral("appunti")));
    }
    // The box's text reads back what it shows, with CR LF line breaks.
    w->TxB->selectAll();
    // With everything selected, the first key replaces the whole contents.
    QTest::keyClicks(w->TxB, QStringLiteral("a"));
    QTest::keyClick(w->TxB, Qt::Key_Return);
    QTest::keyClicks(w->TxB, QStringLiteral("b"));
    // toPlainText gives "\n" for a line break, as seen above, while text() gives CR LF.
    EXPECT_EQ(w->TxB->text(), QStringLiteral("a\r\nb"));
}

TEST_F(Windings, EndTurnsFollowTheRoundedOrigin) {
    w->Opt2_Click();
    // Coil 5: left 496.5 + offset 8 = 504.5, which goes to the even 504.
    EXPECT_EQ(w->Tsa(5)->x1(), 504.0f);
    // The end-turn segments span the coil width of 98.7 from the rounded origin 504. Tsa runs to
    // the midpoint at 504 + 49.35, Tsb reaches the far side at 602.7, and Tsc starts at the
    // midpoint.
    EXPECT_EQ(w->Tsa(5)->x2(), float(504 + 98.7 / 2));
    EXPECT_EQ(w->Tsb(5)->x2(), float(504 + 98.7));
    EXPECT_EQ(w->Tsc(5)->x1(), float(504 + 98.7 / 2));
    EXPECT_EQ(w->Tsd(5)->x1(), 504.0f);
    EXPECT_EQ(w->Tsa(5)->borderWidth(), 16);
    EXPECT_EQ(w->Tsa(5)->borderColor(), Colour(kRed));
    EXPECT_EQ(w->Tsa(5)->y1(), 112.0f) << "vertical coordinates stay those of the layout";
    EXPECT_EQ(w->Tsc(5)->y1(), 280.0f);

    // `offset` is in and out: PlaceCoil replaces it with the rounded left plus the offset it was
    // given. Here 249.75 + 8 = 257.75 becomes 258.
    int32_t offset = 8;
    w->PlaceCoil(0, 249.75, 98.7, 16, kRed, offset);
    EXPECT_EQ(offset, 258);
    offset = 8;
    // With a negative left, -120.375 + 8 = -112.375 becomes -112.
    w->PlaceCoil(0, -120.375, 98.7, 16, kRed, offset);
    EXPECT_EQ(offset, -112);
    // Coil 0's second side, Pc(26), sits one coil width to the right: -120.375 + 98.7 = -21.675.
    EXPECT_EQ(w->Pc(26)->left(), -21.675f);

    // Unlike PlaceCoil, the hub variant takes a double offset and keeps the fraction. Here left =
    // 3 + 246.75 / 1.127 ≈ 221.944, so the offset becomes about 225.944.
    double hubOffset = 4;
    const double left = 3 + 2 * 123.375 / 1.127;
    w->PlaceHubCoil(3, left, 123.375 / 1.3, 8, kGreen, hubOffset);
    EXPECT_EQ(hubOffset, left + 4) << "no rounding for hub coils";
    EXPECT_EQ(w->Tsa(3)->x1(), float(left + 4));
    EXPECT_TRUE(w->Pc(28)->visible()) << "the hub coil's second side is Pc(i + 25)";
}

// phaseColour takes the index, the phase count and the previously returned colour.
TEST(WindingMath, PhaseColourRule) {
    const int32_t none = 0;
    // n = 3: red, green, blue for i mod 3 = 0, 1, 2.
    EXPECT_EQ(phaseColour(0, 3, none), kRed);
    EXPECT_EQ(phaseColour(4, 3, kRed), kGreen);
    EXPECT_EQ(phaseColour(5, 3, kGreen), kBlue);
    // n = 9: the fractions 1/9 and 2/9 keep the previous colour.
    int32_t colour = 0;
    std::vector<int32_t> got;
    // Each result is fed back as the previous colour, so every call depends on the one before. The
    // chain starts from 0, and i = 0 gives red.
    for (int i = 0; i < 16; ++i) got.push_back(colour = phaseColour(i, 9, colour));
    const std::vector<int32_t> want = {kRed,  kRed, kRed, kGreen, kGreen, kGreen, kBlue,  kBlue,
                                       kBlue, kRed, kRed, kRed,   kGreen, kGreen, kGreen, kBlue};
    EXPECT_EQ(got, want);
}

TEST(WindingMath, DescriptionsWithTheirLineBreaks) {
    // Lengths count characters, each CR LF counting as two. For entry 0: "Avvolgimento monofase "
    // is 22, plus "8 poli", "8 bobine " and "10 spire", plus six CR LF pairs, gives 57.
    const int lengths[5] = {57, 63, 64, 64, 62};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(windingText(k).size(), lengths[k]) << k;
    const QString t = windingText(0);
    EXPECT_EQ(t.count(QStringLiteral("\r\n")), 6);
    EXPECT_EQ(t, QStringLiteral("Avvolgimento monofase \r\n\r\n8 poli\r\n8 bobine \r\n10 spire\r\n\r\n"));
    EXPECT_TRUE(windingText(4).startsWith(QStringLiteral("Avvolgimento 'HUB'\r\n\r\n10 poli")));
}

// The test starts from HUB with its links shown, the most that can be on screen. ShowHubLinks
// widens the bars Pc(58) and Pc(59) to 118 and 119, and ResetWinding must put them back to 9.
TEST_F(Windings, ResetHidesEverythingAndNarrowsTheHubBars) {
    w->Opt6_Click();
    w->ShowHubLinks();
    w->ResetWinding();
    EXPECT_TRUE(visibleStrips(w.form.get()).empty());
    EXPECT_EQ(w->Pc(58)->width(), 9.0f);
    EXPECT_EQ(w->Pc(59)->width(), 9.0f);
    EXPECT_FALSE(w->Po1->visible());
    EXPECT_FALSE(w->Sp(2)->visible());
    // ResetWinding leaves the scroll timer running.
    EXPECT_TRUE(w->TimerScroll->enabled());
    EXPECT_EQ(w->state.WindingMode, 6) << "the mode is the caller's business";
}

// Links are 9-wide strips, 52 to 57, at each coil's left edge and 95 to its right. The horizontal
// bars 58 and 59 are 9 high and are all green.
TEST_F(Windings, HubLinksJoinCoilsThreeFourAndFiveInSeries) {
    w->Opt6_Click();
    w->ShowHubLinks();
    const float first3 = w->Pc(3)->left();
    // 3 + 2 * 123.375 / 1.127 ≈ 221.944.
    EXPECT_NEAR(first3, 221.944, 0.001);
    const struct {
        int index;
        float left, width, height;
    } want[] = {
        {52, first3, 9, 73},           {53, first3 + 95.0f, 9, 40},
        {54, w->Pc(4)->left(), 9, 60}, {55, w->Pc(4)->left() + 95.0f, 9, 40},
        {56, w->Pc(5)->left(), 9, 60}, {57, w->Pc(5)->left() + 95.0f, 9, 73},
        {58, first3 + 95.0f, 118, 9},  {59, w->Pc(4)->left(), 119, 9},
    };
    for (const auto& s : want) {
        EXPECT_EQ(w->Pc(s.index)->left(), s.left) << s.index;
        EXPECT_EQ(w->Pc(s.index)->width(), s.width) << s.index;
        EXPECT_EQ(w->Pc(s.index)->height(), s.height) << s.index;
        EXPECT_TRUE(w->Pc(s.index)->visible()) << s.index;
        EXPECT_EQ(w->Pc(s.index)->backColor(), Colour(kGreen)) << s.index;
    }
    EXPECT_EQ(w->Pc(58)->top(), 288.0f);
    EXPECT_EQ(w->Pc(59)->top(), 312.0f);
    EXPECT_EQ(w->Po1->left(), first3);
    // Po2 sits on coil 5's second link: 3 + 4 * 123.375 / 1.127 + 95 ≈ 535.888.
    EXPECT_NEAR(w->Po2->left(), 535.888, 0.001);
    EXPECT_TRUE(w->Po1->visible() && w->Po2->visible());

    // The picture: green link, green bar, the white terminal label with its border.
    const QImage view = grabClient(w->Pc0);
    // Pixel 226 lies inside link Pc(52), which runs from 221.944 and is 9 wide. Pixel (380, 292)
    // lies inside bar Pc(58), at rows 288 to 296 and columns 316.944 onwards.
    EXPECT_EQ(rgb(view, 226, 300), 0x00FF00u);
    EXPECT_EQ(rgb(view, 380, 292), 0x00FF00u);
    EXPECT_EQ(rgb(view, 222, 345), 0x000000u);
    EXPECT_EQ(rgb(view, 223, 330), 0xFFFFFFu);

    // A second call changes nothing on the screen.
    PaintSpy spy(w->Pc0->client());
    w->ShowHubLinks();
    settle();
    EXPECT_EQ(spy.paints, 0);
}

TEST_F(Windings, ThreePhaseCoilsShowInTheirColoursOverTheView) {
    w->Opt4_Click();
    const QImage view = grabClient(w->Pc0);
    // Pc(2) starts at 3 and is 11 wide, so x = 8 is inside it. Coils 3 and 4 follow at 3 + 123.375
    // / 3 and 3 + 2 * 123.375 / 3.
    EXPECT_EQ(rgb(view, 8, 180), 0x0000FFu) << "coil 2, blue, at 3";
    EXPECT_EQ(rgb(view, 3, 180), 0x000000u) << "its border";
    EXPECT_EQ(rgb(view, 49, 180), 0xFF0000u) << "coil 3, red, at 44.125";
    EXPECT_EQ(rgb(view, 90, 180), 0x00FF00u) << "coil 4, green, at 85.25";
    // The top end turn of coil 3 rises from x0 = 48 at row 112 to its apex.
    const double x0 = 48, apex = x0 + 123.375 * 0.82 / 2;
    EXPECT_EQ(rgb(view, int((x0 + apex) / 2), 100), 0xFF0000u);
    EXPECT_EQ(rgb(view, int(apex), 89), 0xFF0000u);
    // 0xE0E0E0 is the grey view the fixture leaves uncovered when no field image is present.
    EXPECT_EQ(rgb(view, int(apex), 60), 0xE0E0E0u) << "nothing above the apex";
}

TEST_F(Windings, StartUpStateIsTheConductorAtRest) {
    EXPECT_EQ(w->Lab6->caption(), QStringLiteral("Conduttore"));
    EXPECT_TRUE(w->Opt0->value());
    EXPECT_EQ(visibleStrips(w.form.get()), std::set<int>{0});
    EXPECT_EQ(w->Pc(0)->left(), 120.0f);
    // The marker lines sit on the strip centre line, the same 72.5 as state.StripMidY below.
    EXPECT_EQ(w->Li(0)->y1(), 72.5f);
    EXPECT_EQ(w->Ln(0)->y2(), 72.5f);
    EXPECT_EQ(w->Pc6->top(), 440.0f);
    EXPECT_EQ(w->Line1->y1(), 4500.0f);
    EXPECT_EQ(w->Pc3->left(), 120.0f);
    EXPECT_EQ(w->Pc4->width(), 123.375f);
    const WindowState& s = w->state;
    EXPECT_EQ(s.Speed, 0);
    EXPECT_EQ(s.PitchOffset, 0);
    EXPECT_EQ(s.PolePitch, 123.375);
    EXPECT_EQ(s.StripMidY, 72.5f);
    EXPECT_EQ(s.PoleCount, 8);
    EXPECT_EQ(s.ScopeX, 0);
    EXPECT_FALSE(w->Pc7->visible() || w->Pc8->visible() || w->PcSp->visible());
    EXPECT_TRUE(w->TimerScroll->enabled());
}

// Two field images, for 8 and 10 poles, are written before the window is built; the surface store
// holds one of them at a time.
TEST(StartUp, ThreeLoadsHoldOneImageAndHubModesGiveItBack) {
    QTemporaryDir dir;
    writeFile(dir.filePath("campo 8_2.bmp"), columnImage());
    writeFile(dir.filePath("campo 10_2.bmp"), columnImage());
    Window w(dir.path());
    EXPECT_EQ(w->fieldSurfaces().count(), 1);
    const int32_t eight = w->state.FieldDC;
    w->Opt6_Click();
    EXPECT_EQ(w->state.PoleCount, 10);
    EXPECT_NE(w->state.FieldDC, eight);
    w->Opt2_Click();
    EXPECT_EQ(w->state.PoleCount, 8);
    EXPECT_EQ(w->fieldSurfaces().count(), 1);
    int16_t cancel = 0;
    // The cancel flag is passed by reference and left at 0, so the unload goes ahead and frees the
    // field surfaces.
    w->Form_Unload(cancel);
    EXPECT_EQ(w->fieldSurfaces().count(), 0);
}

TEST_F(Windings, TurnComesBackWithThePitchLastSet) {
    w->Opt1_Click();
    // Forty left steps move the second side of the turn; the resulting offset must survive a trip
    // through Monofase.
    for (int i = 0; i < 40; ++i) w->Btleft_Click();
    w->Opt2_Click();
    // Monofase recolours Pc(1) red, and Spira must make it white again.
    EXPECT_EQ(w->Pc(1)->backColor(), Colour(kRed));
    w->Opt1_Click();
    EXPECT_EQ(w->state.PitchOffset, -123);
    // 243.375 - 123 = 120.375. The pitch bar Pc3 likewise narrows to 123.375 - 123 = 0.375.
    EXPECT_EQ(w->Pc(1)->left(), 120.375f);
    EXPECT_EQ(w->Pc(1)->width(), 9.0f);
    EXPECT_EQ(w->Pc(1)->backColor(), Colour(kWhite));
    EXPECT_EQ(w->Pc3->width(), 0.375f);
}

TEST_F(Windings, ClickingAnOptionRunsItsHandler) {
    w->show();
    // A real mouse click, not a direct handler call, so the button's signal connection is
    // exercised; the other option is cleared.
    QTest::mouseClick(w->Opt5, Qt::LeftButton);
    EXPECT_EQ(w->state.WindingMode, 5);
    EXPECT_EQ(w->Lab6->caption(), QStringLiteral("PIGGOT"));
    EXPECT_FALSE(w->Opt0->value());
}

// What a screen reader hears of the rotor view counts the coils it shows: their
// sides on a row through the strips, two to a coil, and per phase by colour.
TEST_F(Windings, TheRotorsDescriptionCountsTheCoilsDrawn) {
    for (OptionButton* option : {w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7}) {
        SCOPED_TRACE(option->caption().toStdString());
        option->click();
        const QImage view = grabClient(w->Pc0);
        std::map<uint32_t, int> sides;  // by phase colour
        uint32_t last = 0;
        for (int x = 0; x < view.width(); ++x) {
            // A side is counted each time a run of a phase colour starts. `last` drops to 0 on any
            // other pixel, so two same-coloured sides separated by a gap count twice, while
            // touching pixels count once.
            const uint32_t c = rgb(view, x, 132);  // under the end turns, above the markers
            const bool phase = c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu;
            if (phase && c != last) ++sides[c];
            last = phase ? c : 0;
        }
        int total = 0;
        for (const auto& [colour, n] : sides) total += n;
        const QString text = QAccessible::queryAccessibleInterface(w->Pc0->client())->text(QAccessible::Description);
        const QRegularExpressionMatch drawn = QRegularExpression(QStringLiteral("(\\d+) bobine")).match(text);
        ASSERT_TRUE(drawn.hasMatch()) << text.toStdString();
        EXPECT_EQ(total % 2, 0) << "every coil shows both sides, at one edge or the other";
        EXPECT_EQ(drawn.captured(1).toInt(), total / 2) << text.toStdString();
        const QRegularExpressionMatch perPhase = QRegularExpression(QStringLiteral("(\\d+) per fase")).match(text);
        // Monofase, mode 2, has no per-phase figure. Every other mode expects each colour's side
        // count to be twice it.
        const bool phases = w->state.WindingMode != 2;
        EXPECT_EQ(perPhase.hasMatch(), phases) << text.toStdString();
        if (phases)
            for (const auto& [colour, n] : sides) EXPECT_EQ(perPhase.captured(1).toInt() * 2, n) << std::hex << colour;
    }
}

}  // namespace
