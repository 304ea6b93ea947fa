// SPDX-License-Identifier: MIT
// The oscilloscope's screen and what stands on it: the texts keep out of the
// traces' way, the graticule is drawn only where it shows, and the meter's
// scale is numbered through its zero.
#include "induction/meter_scale_math.h"
#include "instruments.h"
#include "scope/scope_math.h"
#include "elements/instrument_colours.h"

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

}  // namespace
