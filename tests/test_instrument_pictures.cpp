// SPDX-License-Identifier: MIT
// The instruments' pictures: the graticule beneath the traces, the scale
// text, the meter's scale under the needle, the speed and the legend. Runs at
// the display scale the environment gives (1 and 2).
#include "induction/meter_scale_math.h"
#include "instruments.h"
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"
#include "elements/instrument_colours.h"

#include <cmath>

namespace {

bool isTrace(QRgb c) { return c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu; }

// Device pixels per layout pixel of a panel's client area.
double scaleOf(Panel* p) { return double(grabClient(p).width()) / (p->width() - 2); }

// The graticule lies beneath everything: a second window that never showed its
// screen gets the same segments drawn on a bare canvas, and wherever that shows
// a trace, the real screen shows the same trace.
TEST_F(InstrumentWindow, GraticuleLiesOnlyWhereNoTraceDotOrAxisIs) {
    Window bare(buildDir());
    mode(4);
    speed(10);
    run(501);  // the sweep wraps: a fresh screen with its graticule
    for (int i = 0; i < 450; ++i) {
        float from[3][2];
        for (int ch = 0; ch < 3; ++ch) from[ch][0] = w->state.ScopePrevX[ch], from[ch][1] = w->state.ScopePrevY[ch];
        run(1);
        const Colour colours[3] = {0x0000FF, 0x00FF00, 0xFF0000};
        for (int ch = 0; ch < 3; ++ch)
            bare->Pc7->Line(from[ch][0], from[ch][1], w->Sp(ch)->left(), w->Sp(ch)->top(), colours[ch]);
    }
    const QImage& screen = w->Pc7->client()->canvas();
    const QImage& traces = bare->Pc7->client()->canvas();
    ASSERT_EQ(screen.size(), traces.size());
    const QRgb grid = toQColor(kGraticule).rgb() & 0xFFFFFF;
    const double s = screen.width() / 558.0;
    int covered = 0, gridPixels = 0, offGrid = 0, traced = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb t = rgb(traces, x, y), c = rgb(screen, x, y);
            if (isTrace(t)) {
                ++traced;
                covered += c != t;
            }
            if (c != grid) continue;
            ++gridPixels;
            // On a line of the grid: 50 px apart across, 25 px up and down from the axis.
            const int lx = int(x / s), ly = int(y / s);
            offGrid += lx % kScopeDivX != 0 && (ly - 104) % kScopeDivY != 0;
        }
    EXPECT_GT(traced, 1000);
    EXPECT_EQ(covered, 0) << "trace pixels under the graticule";
    EXPECT_GT(gridPixels, 500 * s * s);
    EXPECT_EQ(offGrid, 0);

    // The axis and the dots are drawn over it: where a grid line meets the
    // axis, the axis shows; so does each dot's middle.
    const QImage shown = grabClient(w->Pc7);
    for (int x = kScopeDivX; x < kScopeSweep; x += kScopeDivX)
        EXPECT_EQ(rgb(shown, int((x + 0.5) * s), int(104.5 * s)), 0x000000u) << "axis at " << x;
    for (int ch = 0; ch < 3; ++ch) {
        const QPoint middle(int((w->Sp(ch)->left() + 4.5) * s), int((w->Sp(ch)->top() + 4.5) * s));
        EXPECT_NE(rgb(shown, middle.x(), middle.y()), grid) << "dot " << ch;
    }
}

// After a change of scale the graticule and the traces are drawn again,
// crisp at the new scale, not the old picture stretched.
TEST_F(InstrumentWindow, GraticuleIsDrawnAgainAtANewScale) {
    mode(4);
    speed(10);
    run(100);
    const double before = w->Pc7->client()->scale();
    w->presenter().setDisplayScale(before * 2);
    const QImage& screen = w->Pc7->client()->canvas();
    const QRgb grid = toQColor(kGraticule).rgb() & 0xFFFFFF, back = 0xFFFFC0;
    const double s = screen.width() / 558.0;  // device pixels per layout pixel
    int gridPixels = 0, other = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb c = rgb(screen, x, y);
            gridPixels += c == grid;
            const bool trace = c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu;
            other += c != grid && c != back && !trace;
        }
    EXPECT_EQ(other, 0) << "blurred or stale pixels";
    EXPECT_GT(gridPixels, 500 * s * s);
    // Each dot of the grid is a whole layout pixel: s x s device pixels.
    const int x = int(50 * s), y = int(4 * s);
    for (int dy = 0; dy < int(s); ++dy)
        for (int dx = 0; dx < int(s); ++dx) EXPECT_EQ(rgb(screen, x + dx, y + dy), grid) << dx << "," << dy;
}

// The scale text names the gain in force from the moment it is chosen, and
// the picture of the text changes with it.
TEST_F(InstrumentWindow, ScaleTextFollowsTheGainAtOnce) {
    mode(4);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    Panel* head = instruments().legend().head;
    const double s = scaleOf(head);
    const QRect strip(int(564 * s), 0, int(120 * s), int(20 * s));
    QImage pictures[3];
    const int gains[3] = {1, 2, 10};
    for (int i = 0; i < 3; ++i) {
        gain(gains[i]);
        EXPECT_EQ(instruments().scopeScaleReadout(), scaleReadout(gains[i]));
        pictures[i] = grabClient(head).copy(strip);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    gain(1);
    EXPECT_EQ(grabClient(head).copy(strip), pictures[0]);
    w->setTimeBase(2);
    EXPECT_NE(grabClient(head).copy(strip), pictures[0]) << "1 s/div";
}

// Dark pixels of a grab inside a rectangle, and their mean position.
struct Ink {
    int count = 0;
    double x = 0, y = 0;
};
Ink ink(const QImage& img, const QRect& r) {
    Ink k;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++k.count;
                k.x += x + 0.5;
                k.y += y + 0.5;
            }
    if (k.count) k.x /= k.count, k.y /= k.count;
    return k;
}

// The needle, sent to a value, points at the scale's mark and number for that
// value; a full-pitch turn reads twice what the conductor reads.
TEST_F(InstrumentWindow, MeterScaleStandsWhereTheNeedlePoints) {
    mode(0);
    w->state.Speed = 10;
    const double s = scaleOf(w->Pc6);
    w->Line1->setVisible(false);
    const QImage scale = grabClient(w->Pc6);
    w->Line1->setVisible(true);
    for (double mv : {-20.0, -10.0, 10.0, 20.0}) {
        SCOPED_TRACE(mv);
        w->MoveNeedle(mv * 80 / 10);  // conductor: speed x value / 80 mV
        const QImage needle = grabClient(w->Pc6);
        // The needle's line, from its drawn pixels well below the scale.
        const double pivotX = 176 * s, pivotY = 300 * s;
        const Ink low = ink(needle, QRect(0, int(120 * s), needle.width(), int(4 * s)));
        ASSERT_GT(low.count, 0);
        const double slope = (low.x - pivotX) / (low.y - pivotY);
        // The mark: its dark pixels in the band just under the tip's reach.
        const MeterPoint top = meterNumberCentre(mv);
        const double markY = (kNeedlePivotY - 3900 * std::cos(meterAngle(mv))) / 15 * s;
        const double atMark = pivotX + slope * (markY - pivotY);
        const Ink mark = ink(scale, QRect(int(atMark - 6 * s), int(markY - s), int(12 * s), int(2 * s)));
        ASSERT_GT(mark.count, 0);
        EXPECT_NEAR(mark.x, atMark, 1.0 * s);
        // The number: its ink centred on the needle's line.
        const double numberY = top.y / 15 * s;
        const double atNumber = pivotX + slope * (numberY - pivotY);
        const Ink number = ink(scale, QRect(int(atNumber - 20 * s), int(numberY - 8 * s), int(40 * s), int(16 * s)));
        ASSERT_GT(number.count, 0);
        EXPECT_NEAR(number.x, atNumber, 2.5 * s) << "number off the needle's line";
    }

    // Over a period at speed 10: the conductor swings to 12.5 mV, the turn to 25.
    double most[2] = {};
    for (int m = 0; m < 2; ++m) {
        mode(m);
        for (int i = 0; i < 30; ++i) {
            w->TimerScroll_Timer();
            const double theta = std::atan2(w->Line1->x2() - w->Line1->x1(), w->Line1->y1() - w->Line1->y2());
            most[m] = std::max(most[m], 100 * theta);
        }
    }
    EXPECT_NEAR(most[0], 12.5, 0.3);
    EXPECT_NEAR(most[1], 2 * most[0], 0.3);
    EXPECT_LE(most[1], kMeterFullScale);
}

// The speed shows beside "+" and "-" at once, and neither it nor the strip
// above the oscilloscope covers an element that shows.
TEST_F(InstrumentWindow, SpeedShowsAtOnceAndReadoutsCoverNoElement) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const QString velocita = QString::fromUtf8("Velocit\u00e0 %1");
    EXPECT_EQ(instruments().speedReadout(), velocita.arg(0));
    const double s = scaleOf(w->Pc7);
    const QRect value(int(696 * s), int(604 * s), int(64 * s), int(30 * s));
    const QImage zero = grabImage(w.form.get()).copy(value);
    for (int i = 0; i < 7; ++i) w->BtPlus->click();
    EXPECT_EQ(instruments().speedReadout(), velocita.arg(7));
    EXPECT_NE(grabImage(w.form.get()).copy(value), zero);
    w->Btminus->click();
    EXPECT_EQ(instruments().speedReadout(), velocita.arg(6));
    for (int i = 0; i < 6; ++i) w->Btminus->click();
    EXPECT_EQ(grabImage(w.form.get()).copy(value), zero);

    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        mode(m);
        EXPECT_EQ(instruments().legend().head->visible(), w->Pc7->visible());
        const bool legend[3] = {m >= 2, m >= 3, m >= 4};
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(instruments().legend().traceLabel[ch]->visible() && instruments().legend().head->visible(),
                      legend[ch])
                << "L" << ch + 1;
            EXPECT_TRUE(instruments().scopeReadout(ch).startsWith(channelName(ch)));
        }
        std::vector<QRect> ours = {QRect(696, 588, 64, 46)};
        if (instruments().legend().head->visible()) ours.push_back(QRect(136, 427, 859, 20));
        for (QObject* o : w->client->children()) {
            auto* widget = qobject_cast<QWidget*>(o);
            if (!widget || widget == instruments().legend().head || widget->isHidden()) continue;
            const double k = w->client->scale();
            const QRect layout(int(std::lround(widget->x() / k)), int(std::lround(widget->y() / k)),
                               int(std::lround(widget->width() / k)), int(std::lround(widget->height() / k)));
            for (const QRect& r : ours)
                EXPECT_FALSE(r.intersects(layout)) << "covers a widget at " << layout.x() << "," << layout.y();
        }
    }
    // The legend's colours are the traces' own.
    mode(4);
    const QImage head = grabClient(instruments().legend().head);
    const QRgb colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(rgb(head, int((11 + 186 * ch) * s), int(10 * s)), colours[ch]);
}

}  // namespace
