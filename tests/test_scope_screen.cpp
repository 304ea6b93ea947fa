// SPDX-License-Identifier: MIT
// The oscilloscope's screen and what stands on it: the texts keep out of the
// traces' way, the graticule is drawn only where it shows, and the meter's
// scale is numbered through its zero.
#include "elements/instrument_colours.h"
#include "elements/mapping.h"
#include "induction/flux_math.h"
#include "induction/meter_scale_math.h"
#include "instruments.h"
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"

namespace {

bool isTrace(QRgb c) { return c == 0xFF0000u || c == 0x00FF00u || c == 0x0000FFu; }

// A label's box in the device pixels of the window.
QRect windowBox(Form1* form, const Label* label, const ClientArea* in) {
    const QRect local = label->bounds();
    return QRect(in->mapTo(form, local.topLeft()), local.size());
}

// At X 10 and speed 10 the traces sweep the whole screen, far past its
// edges: neither the scale text nor the phases may have a trace through them.
TEST_F(InstrumentWindow, NoTraceCrossesTheScaleTextOrThePhases) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    for (int m : {4, 6}) {
        SCOPED_TRACE(m);
        mode(m);
        gain(10);
        speed(10);
        run(kScopeSweep + 300);
        const ScopeLegend& legend = instruments().legend();
        ASSERT_FALSE(instruments().scopePhaseReadout().isEmpty());
        const QImage window = grabImage(w.form.get());
        int tracePixels = 0;
        for (const Label* text : {legend.scaleLabel, legend.phaseLabel}) {
            const QRect box = windowBox(w.form.get(), text, legend.head->client());
            int inked = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    tracePixels += isTrace(rgb(window, x, y));
                    inked += qGray(window.pixel(x, y)) < 100;
                }
            EXPECT_GT(inked, 20) << "the text shows";
        }
        EXPECT_EQ(tracePixels, 0);
        // The traces did run through the screen's lower half, beside the texts.
        const QImage screen = grabClient(w->Pc7);
        int lowTrace = 0;
        const double s = screen.width() / 558.0;
        for (int y = int(110 * s); y < int(190 * s); ++y)
            for (int x = 0; x < int(490 * s); ++x) lowTrace += isTrace(rgb(screen, x, y));
        EXPECT_GT(lowTrace, 100);
    }
}

// The graticule is one prepared picture: a sweep's wrap draws no segment of
// it, and where the screen is hidden nothing of it is drawn at all.
TEST_F(InstrumentWindow, GraticuleIsDrawnOnlyWhereItShowsAndNeverAtAWrap) {
    Canvas* canvas = w->Pc7->client()->canvasPicture();
    ASSERT_NE(canvas, nullptr);
    speed(10);
    for (int m : {0, 1}) {
        mode(m);
        const qint64 before = canvas->segmentsDrawn();
        run(2 * kScopeSweep + 10);
        EXPECT_EQ(canvas->segmentsDrawn() - before, 0) << "mode " << m;
    }
    mode(4);
    run(kScopeSweep - w->state.ScopeX);  // up to the last point of the sweep
    ASSERT_EQ(w->state.ScopeX, kScopeSweep);
    const qint64 before = canvas->segmentsDrawn();
    run(1);
    ASSERT_EQ(w->state.ScopeX, 0);
    EXPECT_LE(canvas->segmentsDrawn() - before, 3) << "the three traces' first segments only";
    const QRgb grid = toQColor(kGraticule).rgb() & 0xFFFFFF;
    int gridPixels = 0;
    const QImage& screen = w->Pc7->client()->canvas();
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) gridPixels += rgb(screen, x, y) == grid;
    EXPECT_GT(gridPixels, 500);
}

// Numbers every 10 mV across the whole scale, the "0" with them, standing
// beside the zero mark rather than on it.
TEST_F(InstrumentWindow, MeterScaleNumbersItsZero) {
    EXPECT_EQ(meterNumbers(), (std::vector<double>{-20, -10, 0, 10, 20}));
    const MeterPoint zero = meterNumberCentre(0);
    EXPECT_GT(zero.x - kMeterNumberWidth / 2, 0);
    mode(0);
    w->Line1->setVisible(false);
    const QImage meter = grabClient(w->Pc6);
    const double s = double(meter.width()) / (w->Pc6->width() - 2);
    // The zero mark's column, and the "0" right of it at the other numbers' height.
    const int markX = int(kNeedlePivotX / 15 * s);
    int beside = 0, onMark = 0;
    for (int y = int((zero.y / 15 - 6) * s); y < int((zero.y / 15 + 6) * s); ++y) {
        for (int x = markX + int(2 * s); x < markX + int(12 * s); ++x) beside += qGray(meter.pixel(x, y)) < 128;
        onMark += qGray(meter.pixel(markX, y)) < 128;
    }
    EXPECT_GT(beside, 4) << "the 0 shows";
    EXPECT_EQ(onMark, int((zero.y / 15 + 6) * s) - int((zero.y / 15 - 6) * s)) << "the zero mark runs whole";
}

// The ink of a row band of an image as runs of columns, split where at least
// `gap` blank columns stand between them.
std::vector<std::pair<int, int>> inkRuns(const QImage& img, int from, int to, int gap) {
    std::vector<std::pair<int, int>> runs;
    int blank = gap;
    for (int x = from; x < to; ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y) ink = qGray(img.pixel(x, y)) < 100;
        if (!ink) {
            ++blank;
            continue;
        }
        if (blank >= gap) runs.push_back({x, x});
        runs.back().second = x;
        blank = 0;
    }
    return runs;
}

// With F on, the strip's scale text adds the flux's scale: whole, on its one
// line inside the strip, clear of the phases (whose pixels stay as they were),
// in the widest case (three traces, "400 ms/div   0,5 u/div") at every zoom
// and in every language.
TEST(FluxScale, LiesWholeOnTheStripClearOfThePhases) {
    for (const char* code : {"it", "de", "fr", "es", "en"}) {
        Language language{QLatin1String(code)};
        Window w{buildDir()};
        Ticks ticks{*w.form};
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
        w->Opt4->click();
        w->OpOS2->click();
        w->setTimeBase(1);
        while (w->state.Speed < 10) w->BtPlus->click();
        ticks.scope(2 * kScopeSweep);
        const ScopeLegend& legend = w->instruments().legend();
        ASSERT_TRUE(legend.phaseLabel->caption().contains(QStringLiteral("120")));
        for (int zoom : {100, 200}) {
            SCOPED_TRACE(testing::Message() << code << " zoom " << zoom);
            w->presenter().setZoom(zoom);
            settle();
            const double s = w->client->scale();
            const QImage off = grabClient(legend.head);
            w->setFlux(true);
            const QImage on = grabClient(legend.head);
            const QRect phaseBox = legend.phaseLabel->bounds();
            const auto phases = inkRuns(off, phaseBox.left(), phaseBox.right() + 1, int(5 * s));
            ASSERT_FALSE(phases.empty());
            const int phaseLeft = phases.front().first;
            EXPECT_EQ(on.copy(phaseLeft, 0, on.width() - phaseLeft, on.height()),
                      off.copy(phaseLeft, 0, off.width() - phaseLeft, off.height()))
                << "the phases stay as they were";
            const int left = legend.scaleLabel->bounds().left();
            const auto scaleOff = inkRuns(off, left, phaseLeft, int(5 * s));
            const auto scaleOn = inkRuns(on, left, phaseLeft, int(5 * s));
            ASSERT_EQ(scaleOff.size(), 2u) << "time base and gain";
            ASSERT_EQ(scaleOn.size(), 3u) << "time base, gain and flux, on one line";
            EXPECT_LE(scaleOn.back().second, phaseLeft - int(6 * s)) << "clear of the phases";
            QFont font = w->client->mapping().scaledFont(elementFont("MS Sans Serif", 8.25));
            const double full = QFontMetricsF(font).horizontalAdvance(fluxScaleText(kFluxPerDiv));
            EXPECT_GE(scaleOn.back().second - scaleOn.back().first + 1, 0.7 * full) << "the flux's scale whole";
            for (int x = left; x < phaseLeft; ++x)
                for (int y : {0, on.height() - 1}) ASSERT_GT(qGray(on.pixel(x, y)), 100) << "inside the strip";
            w->setFlux(false);
            EXPECT_EQ(grabClient(legend.head), off) << "without the flux, as before";
        }
        w->presenter().setZoom(100);
    }
}

}  // namespace
