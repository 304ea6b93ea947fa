// SPDX-License-Identifier: MIT
// The physics behind the instruments: the phasors against the traces and the
// needle, the flux against the voltage, and the two views that show them.
#include "export/exporter.h"
#include "flux/flux_trace.h"
#include "induction/flux_math.h"
#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "instruments/instruments.h"
#include "phasors/phasor_view.h"
#include "scope/scope_math.h"
#include "scope/scope_readout_math.h"
#include "support.h"
#include "windings/winding_math.h"
#include "windings/winding_table.h"

#include "commands/commands.h"
#include "elements/colour_math.h"
#include "elements/instrument_colours.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>
#include <string>

namespace {

constexpr double kAngles[] = {0.0, 0.7, 2.5, 4.0, 17.3, 31.4};
constexpr double kSpeeds[] = {1, 4, 10};

const Phasor* named(const PhasorSet& s, const char* name) {
    for (int i = 0; i < s.count; ++i)
        if (std::string(s.phasor[i].name) == name) return &s.phasor[i];
    return nullptr;
}

// Every winding: each phasor's projection is what its trace or the needle
// shows at the same tick, and a sum is the sum of the others.
TEST(PhasorMath, ProjectionsAreTheTracesAndTheNeedle) {
    const char* channel[3] = {"L1", "L2", "L3"};
    for (int mode = 0; mode < kWindingCount; ++mode)
        for (double theta : kAngles)
            for (double speed : kSpeeds)
                for (int32_t pitch : {0, -61, 100}) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << mode << " theta " << theta << " speed " << speed << " pitch " << pitch);
                    const PhasorSet s = phasors(mode, theta, speed, pitch, 123.375);
                    const Signals sig = conductorSignals(theta, pitch, 123.375);
                    if (mode == 0) {
                        // One conductor, one arrow: the needle's reading whatever the turn's span.
                        ASSERT_EQ(s.count, 1);
                        EXPECT_NEAR(s.phasor[0].at.imag(),
                                    meterReading(meterValue(theta, pitch, 123.375, true), speed, true), 1e-3);
                        continue;
                    }
                    if (mode < 2) {
                        const Phasor* reading = named(s, "E0 − E1");
                        ASSERT_TRUE(reading);
                        EXPECT_NEAR(reading->at.imag(), meterReading(sig.E[0] - sig.E[1], speed, mode == 0), 1e-3);
                        EXPECT_NEAR(std::abs(s.phasor[0].at + -s.phasor[1].at - reading->at), 0, 1e-9);
                        continue;
                    }
                    const ScopeValues v = scopeValues(mode, theta, sig.hubSum, 0, 0);
                    const double rounding = traceVolts(speed, 1) / 2 + 1e-9;
                    for (int ch = 0; ch < 3; ++ch) {
                        if (!v.present[ch] || v.value[ch] == 0) continue;
                        const Phasor* p = named(s, channel[ch]);
                        ASSERT_TRUE(p) << channel[ch];
                        EXPECT_NEAR(p->at.imag(), traceVolts(speed, v.value[ch]), rounding) << channel[ch];
                    }
                    Complex parts = 0, sum = 0;
                    for (int i = 0; i < s.count; ++i) (s.phasor[i].sum ? sum : parts) += s.phasor[i].at;
                    if (mode >= 6) EXPECT_NEAR(std::abs(parts - sum), 0, 1e-9) << "the series sum";
                }
}

// Angles against the first phasor, as the view writes them.
TEST(PhasorMath, AnglesBetweenThePhases) {
    struct Case {
        int mode;
        int32_t pitch;
        const char* name;
        int degrees;
    };
    const Case cases[] = {
        {1, 0, "E1", 180}, {1, -61, "E1", 91}, {1, 100, "E1", -34}, {3, 0, "L2", 90},
        {4, 0, "L2", 120}, {4, 0, "L3", -120}, {5, 0, "L2", 120},   {5, 0, "L3", -120},
    };
    for (const Case& c : cases)
        for (double theta : kAngles) {
            const PhasorSet s = phasors(c.mode, theta, 10, c.pitch, 123.375);
            const Phasor* p = named(s, c.name);
            ASSERT_TRUE(p) << c.mode << " " << c.name;
            EXPECT_EQ(phaseDegrees(p->at, s.phasor[0].at), c.degrees) << c.mode << " " << c.name << " " << theta;
            EXPECT_EQ(p->degrees, c.degrees) << "as the view writes it";
            EXPECT_EQ(phasors(c.mode, theta, 0, c.pitch, 123.375).phasor[1].degrees, s.phasor[1].degrees) << "at rest";
        }
}

// e = -dPhi/dt: the flux's rate of change, at the rotor's pace, is the
// voltage the trace shows, within the rounding of its value.
TEST(FluxMath, MinusTheRateOfChangeOfTheFluxIsTheTrace) {
    const double h = 1e-6;
    for (int mode = 2; mode < kWindingCount; ++mode)
        for (double theta : kAngles)
            for (double speed : kSpeeds) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " theta " << theta << " speed " << speed);
                const double hub = conductorSignals(theta, 0, 123.375).hubSum;
                const ScopeValues v = scopeValues(mode, theta, hub, 0, 0);
                const ChannelFlux before = channelFlux(mode, theta - h), after = channelFlux(mode, theta + h);
                const double rate = electricalRate(speed, windingFacts(mode).poles);
                for (int ch = 0; ch < 3; ++ch) {
                    EXPECT_EQ(before.present[ch], v.present[ch] && (mode < 6 || ch == 1)) << "L" << ch + 1;
                    if (!before.present[ch]) continue;
                    const double e = -(after.value[ch] - before.value[ch]) / (2 * h) * rate;
                    EXPECT_NEAR(e, traceVolts(speed, v.value[ch]), traceVolts(speed, 1) / 2 + 1e-6) << "L" << ch + 1;
                }
            }
}

// The flux's height does not follow the speed and stays on the screen.
TEST(FluxMath, PeaksAtAFixedHeightOnTheScreen) {
    struct Case {
        int mode;
        double divisions;
    };
    for (const Case c : {Case{2, 1.57}, Case{4, 1.57}, Case{5, 1.57}, Case{6, 3.58}, Case{7, 3.58}}) {
        double peak = 0;
        for (int i = 0; i < 2000; ++i)
            peak = std::max(peak, std::abs(channelFlux(c.mode, i * 0.00315).value[c.mode >= 6]));
        EXPECT_NEAR(peak / kFluxPerDiv, c.divisions, 0.01) << "mode " << c.mode;
        EXPECT_GT(fluxTop(peak, kScopeAxisY), 0);
        EXPECT_LT(fluxTop(-peak, kScopeAxisY), 215);
    }
}

// The flux linked by the meter's turn: e = −dΦ/dt at the rotor's pace, the
// voltage a quarter period behind it, and a narrower turn links less flux and
// reads less voltage; the lone conductor's does not follow the turn's span.
TEST(FluxMath, TheTurnLinksLessFluxAsItNarrows) {
    const double h = 1e-6;
    for (int mode : {0, 1})
        for (double theta : kAngles) {
            double lastFlux = 0, lastVolts = 0;
            for (int32_t pitch = -120; pitch <= 0; pitch += 20) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " theta " << theta << " pitch " << pitch);
                const Phasor flux = meterFlux(mode, theta, pitch, 123.375);
                EXPECT_TRUE(flux.flux);
                EXPECT_EQ(std::string(flux.name), "Φ");
                const PhasorSet s = phasors(mode, theta, 10, pitch, 123.375);
                const Complex volts = s.phasor[s.count - 1].at;
                const double rate = electricalRate(10, windingFacts(mode).poles);
                const double e = -(meterFlux(mode, theta + h, pitch, 123.375).at.imag() -
                                   meterFlux(mode, theta - h, pitch, 123.375).at.imag()) /
                                 (2 * h) * rate;
                EXPECT_NEAR(e, volts.imag(), 1e-4) << "e = -dPhi/dt";
                EXPECT_NEAR(std::abs(flux.at), std::abs(volts) / rate, 1e-9);
                if (std::abs(volts) > 1e-3) EXPECT_EQ(phaseDegrees(volts, flux.at), -90) << "a quarter period behind";
                EXPECT_LE(std::abs(flux.at), meterFluxFullScale(mode) + 1e-6);
                if (mode == 1 && pitch > -120) {
                    EXPECT_GT(std::abs(flux.at), lastFlux);
                    EXPECT_GT(std::abs(volts), lastVolts);
                }
                if (mode == 0) EXPECT_NEAR(std::abs(flux.at), meterFluxFullScale(0), 1e-6) << "one conductor";
                lastFlux = std::abs(flux.at);
                lastVolts = std::abs(volts);
            }
        }
    // At full pitch the turn links twice the conductor's flux: 1,96 and 0,98 mV·s.
    EXPECT_NEAR(meterFluxFullScale(1), 1.96, 0.01);
    EXPECT_NEAR(meterFluxFullScale(0), 0.98, 0.01);
}

// Each palette gives the hub coils' arrows colours of their own: apart from the
// three traces and from each other, legible on the view's pale screen, and in
// the colour-blind palette apart for every deficiency too.
TEST(PhasorColours, HubCoilsStandApartFromTheTraces) {
    for (const PaletteRow& row : kPalettes) {
        SCOPED_TRACE(row.name);
        const ColourScheme scheme{row.id};
        std::vector<QRgb> traces, coils;
        for (Colour c : kTraceColours) traces.push_back(toQColor(scheme.map(c, ColourUse::Trace)).rgb());
        for (int i = 0; i < 3; ++i) coils.push_back(scheme.coil(i).rgb());
        const QRgb screen = toQColor(kScopeScreen).rgb();
        std::vector<Deficiency> eyes{Deficiency::None};
        if (row.id == Palette::Colorblind)
            eyes.insert(eyes.end(), {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia});
        for (Deficiency d : eyes)
            for (size_t i = 0; i < coils.size(); ++i) {
                const Lab coil = toLab(simulate(coils[i], d));
                for (QRgb t : traces)
                    EXPECT_GT(deltaE2000(coil, toLab(simulate(t, d))), 15)
                        << i << " " << int(d) << std::hex << " " << t;
                for (size_t j = i + 1; j < coils.size(); ++j)
                    EXPECT_GT(deltaE2000(coil, toLab(simulate(coils[j], d))), 15) << i << " " << j << " " << int(d);
            }
        for (QRgb c : coils) EXPECT_GE(contrastRatio(c, screen), 3.0) << std::hex << c;
    }
}

class Physics : public ::testing::Test {
protected:
    // Rotor and oscilloscope ticks in their real ratio, as the timers run them.
    void run(int scopeTicks) { Ticks(*w.form).scope(scopeTicks); }
    QTemporaryDir dir;
    Window w{dir.path()};
};

// Where the flux curve was plotted, as the oscilloscope saw it.
struct FluxSpy : FormListener {
    std::vector<std::pair<float, float>> flux, trace;
    void formEvent(FormEvent, const FormView&) override {}
    void tracePlotted(int channel, float x, float top, const FormView& v) override {
        if (channel != 0) return;
        flux.emplace_back(x, fluxTop(channelFlux(v.state.WindingMode, v.state.RotorAngle).value[0], kScopeAxisY));
        trace.emplace_back(x, top);
    }
};

TEST_F(Physics, TheFluxIsDashedInItsTracesColourOnlyWhenShown) {
    w->Opt2->click();  // as a click, so that the parts hear of it
    w->state.Speed = 10;
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        w->setFlux(shown);
        run(501 - w->state.ScopeX);  // a fresh screen
        FluxSpy spy;
        w->addListener(&spy);
        run(400);
        w->removeListener(&spy);
        const QImage img = w->Pc7->client()->canvas();
        // Dashes end at x = 8m to 8m + 3: column x - 1 of the points at 8m + 2 and
        // 8m + 3 lies inside one, column 8m + 5 inside a gap.
        int onDash = 0, red = 0, inGap = 0, redInGap = 0;
        for (size_t i = 1; i < spy.flux.size(); ++i) {
            const auto [x, y] = spy.flux[i];
            // Level, and away from the voltage's own trace.
            if (std::abs(y - spy.flux[i - 1].second) > 0.5f || std::abs(y - spy.trace[i].second) < 4 ||
                std::abs(spy.trace[i].second - spy.trace[i - 1].second) > 0.5f)
                continue;
            const int ix = int(x), py = int(std::lround(y));
            const bool dash = ix % 8 == 2 || ix % 8 == 3, gap = ix % 8 == 5;
            if ((!dash && !gap) || py < 2 || py > 210) continue;
            const int px = dash ? ix - 1 : ix;
            bool isRed = false;
            for (int dy = -1; dy <= 1; ++dy) isRed |= rgb(img, px, py + dy) == 0xFF0000u;
            (dash ? onDash : inGap) += 1;
            (dash ? red : redInGap) += isRed;
        }
        ASSERT_GT(onDash, 20);
        ASSERT_GT(inGap, 10);
        EXPECT_EQ(redInGap, 0);
        if (shown) EXPECT_GT(red, onDash * 9 / 10);
        else EXPECT_EQ(red, 0);
    }
    if (qEnvironmentVariableIsSet("VELMORIN_PHYSICS_GRABS")) {
        // One phase at speed 4: under two periods on the screen, each step of the curves plain.
        w->state.Speed = 4;
        run(501 - w->state.ScopeX + 500);
        grabClient(w->Pc7).save(qEnvironmentVariable("VELMORIN_PHYSICS_GRABS") + QStringLiteral("/flux.png"));
    }
}

class PhasorWindow : public Physics {
protected:
    void SetUp() override {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    }
    PhasorView* view() { return w->phasorView(); }
};

// A screen reader may read the view from the tree while it is closed: its text
// follows the winding and the rotor all the same.
TEST_F(PhasorWindow, ClosedItsAccessibleTextFollowsTheState) {
    view()->toggle();
    view()->toggle();
    ASSERT_FALSE(view()->isVisible());
    const QString before = view()->accessibleDescription();
    w->Opt4_Click();
    w->tell(FormEvent::Mode);
    w->state.Speed = 10;
    run(5);
    const QString after = view()->accessibleDescription();
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.startsWith(windingFacts(4).translatedCaption())) << after.toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("L3  −120°"))) << after.toStdString();
}

TEST_F(PhasorWindow, OpensBesideTheWindowTurnsWithTheRotorAndTellsItsAngles) {
    ASSERT_FALSE(view()->isVisible()) << "closed at the start";
    view()->toggle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view()));
    EXPECT_TRUE(view()->isWindow());
    EXPECT_EQ(view()->parentWidget(), w.form.get());
    w->Opt4_Click();
    w->tell(FormEvent::Mode);
    w->state.Speed = 10;
    run(5);
    const QStringList text = view()->lines();
    ASSERT_EQ(text.size(), 3);
    const QString two = QLocale().toString(2.0, 'f', 2);
    EXPECT_EQ(text[1], QStringLiteral("L2  +120°  %1 u").arg(two)) << text[1].toStdString();
    EXPECT_TRUE(view()->accessibleDescription().contains(QStringLiteral("L3  −120°  %1 u").arg(two)))
        << view()->accessibleDescription().toStdString();
    // The arrow of L1 turns with the rotor: its tip's pixels move.
    const QImage a = grabImage(view());
    run(15);
    const QImage b = grabImage(view());
    EXPECT_NE(a, b);
    // Held, a single step turns it too.
    w->ChH->click();
    const QImage held = grabImage(view());
    w->StepHeld();
    EXPECT_NE(grabImage(view()), held);
    view()->toggle();
    EXPECT_FALSE(view()->isVisible());
}

// Every text of the view lies whole inside it, in every language, winding
// and zoom, the flux's line too; the text grows with the zoom.
TEST_F(PhasorWindow, EveryTextLiesWithinTheViewAtEveryZoomAndLanguage) {
    view()->toggle();
    for (const char* code : {"it", "en", "de", "fr", "es"}) {
        Language language{QLatin1String(code)};
        for (int zoom : {100, 200, 300}) {
            w->presenter().setZoom(zoom);
            for (int mode = 0; mode < kWindingCount; ++mode) {
                SCOPED_TRACE(testing::Message() << code << " zoom " << zoom << " mode " << mode);
                OptionButton* const modes[] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
                modes[mode]->click();
                w->setFlux(mode < 2);
                w->state.Speed = 10;
                w->state.PitchOffset = -37;  // the turn's sum line: "E0 − E1  −23°  22,95 mV"
                run(5);
                const QFontMetricsF fm(view()->textFont());
                EXPECT_NEAR(view()->textFont().pixelSize(), 13 * w->client->scale(), 1);
                const auto texts = view()->texts();
                ASSERT_GE(texts.size(), 4u);
                for (const PhasorView::PlacedText& t : texts) {
                    QRectF box;
                    if (t.wrap > 0) box = fm.boundingRect(QRectF(t.at, QSizeF(t.wrap, 1e6)), Qt::TextWordWrap, t.text);
                    else box = QRectF(t.at.x(), t.at.y() - fm.ascent(), fm.horizontalAdvance(t.text), fm.height());
                    EXPECT_TRUE(QRectF(view()->rect()).contains(box))
                        << t.text.toStdString() << " at " << box.x() << "," << box.y() << " " << box.width() << "x"
                        << box.height() << " in " << view()->width() << "x" << view()->height();
                }
            }
        }
        w->presenter().setZoom(100);
    }
    w->setFlux(false);
}

// In "Spira" with F on, the view shows the flux linked by the turn, which
// falls as the turn narrows.
TEST_F(PhasorWindow, ShowsTheFluxLinkedByTheTurn) {
    view()->toggle();
    w->Opt1->click();
    w->state.Speed = 10;
    run(5);
    EXPECT_FALSE(view()->lines().join(u' ').contains(QStringLiteral("Φ")));
    w->setFlux(true);
    run(5);
    const auto fluxLine = [this] {
        const QStringList text = view()->lines();
        return text.isEmpty() ? QString() : text.back();
    };
    ASSERT_TRUE(fluxLine().startsWith(QStringLiteral("Φ  +90°  "))) << fluxLine().toStdString();
    EXPECT_TRUE(fluxLine().endsWith(QStringLiteral(" mV·s")));
    const auto value = [&] { return QLocale().toDouble(fluxLine().section(u' ', -2, -2)); };
    const double full = value();
    EXPECT_NEAR(full, 1.96, 0.01);
    for (int i = 0; i < 10; ++i) w->Btleft->click();
    run(5);
    EXPECT_LT(value(), full - 0.1) << fluxLine().toStdString();
    EXPECT_TRUE(view()->accessibleDescription().contains(fluxLine()));
    w->setFlux(false);
}

// Its keys, with the view clicked, copy the view's picture as the scene's is copied.
TEST_F(PhasorWindow, CopiesItsOwnPictureWhenActive) {
    view()->toggle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view()));
    view()->activateWindow();
    if (!QTest::qWaitForWindowActive(view())) GTEST_SKIP() << "no window activation on this platform";
    w->commands().run(Command::CopyImage);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), view()->picture().size());
    // Closed, it holds no keys: the scene's picture again.
    view()->toggle();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    w->commands().run(Command::CopyImage);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->exporter().sceneImage().size());
}

// In every palette and at two scales the arrows stand in the traces' mapped colours.
TEST_F(PhasorWindow, DrawsInThePalettesColoursAtTheScenesScale) {
    view()->toggle();
    w->Opt3_Click();
    w->state.Speed = 10;
    run(5);
    for (Palette p : {Palette::Classic, Palette::Projector, Palette::Colorblind})
        for (int zoom : {100, 200}) {
            SCOPED_TRACE(testing::Message() << paletteName(p).toStdString() << " " << zoom);
            w->palettes->set(p);
            w->presenter().setZoom(zoom);
            run(5);
            EXPECT_EQ(view()->width(), int(std::lround(430 * w->client->scale())));
            const QImage img = grabImage(view());
            const ColourScheme scheme{p};
            for (Colour c : {Colour(kRed), Colour(kGreen)}) {
                const uint32_t want = toQColor(scheme.map(c, ColourUse::Trace)).rgb() & 0xFFFFFFu;
                int n = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) n += rgb(img, x, y) == want;
                EXPECT_GT(n, 40 * zoom / 100) << std::hex << want;
            }
            if (qEnvironmentVariableIsSet("VELMORIN_PHYSICS_GRABS"))
                img.save(QStringLiteral("%1/phasors-%2-%3.png")
                             .arg(qEnvironmentVariable("VELMORIN_PHYSICS_GRABS"), paletteName(p))
                             .arg(zoom));
        }
}

// The lone conductor is read as at full pitch: the span last set in "Spira"
// moves neither its needle nor its one arrow, which equals the needle.
TEST_F(Physics, TheConductorsNeedleDoesNotFollowTheTurnsSpan) {
    w->Opt0->click();
    w->state.Speed = 10;
    for (double theta : kAngles) {
        SCOPED_TRACE(theta);
        w->state.RotorAngle = theta;
        w->state.PitchOffset = 0;
        w->SignalStep();
        const float fullPitch = w->Line1->x2();
        for (int32_t pitch : {-120, -61, -4, 100, 246}) {
            w->state.PitchOffset = pitch;
            w->SignalStep();
            EXPECT_FLOAT_EQ(w->Line1->x2(), fullPitch) << pitch;
            const PhasorSet s = phasors(0, theta, 10, pitch, 123.375);
            ASSERT_EQ(s.count, 1);
            const double millivolts = std::asin((w->Line1->x2() - w->Line1->x1()) / 4000.0) * 100;
            EXPECT_NEAR(s.phasor[0].at.imag(), millivolts, 1e-3) << pitch;
        }
    }
    // The turn's own needle does follow its span.
    w->Opt1->click();
    w->state.RotorAngle = 2.5;
    w->state.PitchOffset = 0;
    w->SignalStep();
    const float wide = w->Line1->x2();
    w->state.PitchOffset = -61;
    w->SignalStep();
    EXPECT_NE(w->Line1->x2(), wide);
}

// With F on, the strip names the flux's scale beside the time base.
TEST_F(Physics, TheStripNamesTheFluxScale) {
    w->Opt4->click();
    const QString flux = fluxScaleText(kFluxPerDiv);
    EXPECT_EQ(fluxScaleText(0.1, QLocale(QLocale::Italian)), QStringLiteral("0,1 u·s/div"));
    EXPECT_EQ(fluxScaleText(0.1, QLocale::c()), QStringLiteral("0.1 u·s/div"));
    EXPECT_FALSE(w->instruments().scopeScaleReadout().contains(flux));
    w->setFlux(true);
    EXPECT_EQ(w->instruments().scopeScaleReadout(), scaleReadout(1) + QStringLiteral("   ") + flux);
    w->setTimeBase(2);
    EXPECT_TRUE(w->instruments().scopeScaleReadout().startsWith(QStringLiteral("1 s/div")));
    EXPECT_TRUE(w->instruments().scopeScaleReadout().endsWith(flux));
    w->setFlux(false);
    EXPECT_FALSE(w->instruments().scopeScaleReadout().contains(flux));
}

// The three time bases, through the held steps a teacher takes: points per
// step, the scale text, the frequency read and the CSV's time.
TEST_F(Physics, TimeBasesPlotEveryFirstSecondOrFifthTick) {
    struct Case {
        int index;
        int pointsIn10Steps;
        const char* scale;
        double csvStep;
    };
    const Case cases[] = {{0, 50, "200 ms/div   1 u/div", 0.004},
                          {1, 25, "400 ms/div   1 u/div", 0.008},
                          {2, 10, "1 s/div   1 u/div", 0.020}};
    w->Opt4->click();
    while (w->state.Speed < 10) w->BtPlus->click();
    ASSERT_EQ(w->state.Speed, 10);
    w->ChH->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w->setTimeBase(c.index);
        EXPECT_EQ(w->state.ScopeX, 0) << "a new time base starts a clear screen";
        EXPECT_EQ(w->instruments().scopeScaleReadout(), QString::fromUtf8(c.scale));
        for (int i = 0; i < 10; ++i) w->StepHeld();
        EXPECT_EQ(w->state.ScopeX, c.pointsIn10Steps);
        for (int i = 0; i < 300; ++i) w->StepHeld();
        // 2,03 Hz at speed 10 whatever the time base.
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(w->instruments().scopeReadings().hz[ch], 2.03, 0.03) << ch;
        const QStringList rows = QString::fromUtf8(w->exporter().tracesCsv()).split(QStringLiteral("\r\n"));
        const int first = int(rows.indexOf(QRegularExpression(QStringLiteral("^tempo.*")))) + 1;
        ASSERT_GT(first, 0);
        // An Italian worksheet: ';' between fields, ',' for decimals.
        const auto time = [&rows](int i) { return rows[i].section(u';', 0, 0).replace(u',', u'.').toDouble(); };
        const double step = time(first + 1) - time(first);
        EXPECT_NEAR(step, c.csvStep, 1e-9) << rows[first].toStdString();
    }
    // The slowest time base holds two periods of the slowest speed.
    w->ChH->click();
    while (w->state.Speed > 1) w->Btminus->click();
    ASSERT_EQ(w->state.Speed, 1);
    w->ChH->click();
    for (int i = 0; i < 600; ++i) w->StepHeld();
    const double hz = w->instruments().scopeReadings().hz[0];
    EXPECT_NEAR(hz, 0.203, 0.005);
    EXPECT_GE(500 * kTimeBases[2].secondsPerPixel() * hz, 2.0);
}

// Every row of kTimeBases, its figures worked out from the row: a new time base
// is stepped, read and exported without a new test.
TEST_F(Physics, EveryTimeBaseOfTheTableStepsReadsAndExports) {
    w->Opt4->click();
    while (w->state.Speed < 10) w->BtPlus->click();
    w->ChH->click();
    for (int index = kTimeBaseCount - 1; index >= 0; --index) {
        const TimeBase& tb = kTimeBases[index];
        SCOPED_TRACE(index);
        w->setTimeBase(index);
        EXPECT_EQ(w->timeBase(), tb);
        EXPECT_EQ(w->instruments().scopeScaleReadout(), scaleReadout(1, QLocale(), tb));
        for (int i = 0; i < 10; ++i) w->StepHeld();
        EXPECT_EQ(w->state.ScopeX, 10 * TimeBase::ticksPerRotorTick / tb.ticksPerPoint);
        const QStringList rows = QString::fromUtf8(w->exporter().tracesCsv()).split(QStringLiteral("\r\n"));
        const int first = int(rows.indexOf(QRegularExpression(QStringLiteral("^tempo.*")))) + 1;
        ASSERT_GT(first, 0);
        const auto time = [&rows](int i) { return rows[i].section(u';', 0, 0).replace(u',', u'.').toDouble(); };
        EXPECT_NEAR(time(first + 1) - time(first), tb.secondsPerPixel(), 1e-9);
    }
}

}  // namespace
