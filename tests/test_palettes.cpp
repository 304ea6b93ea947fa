// SPDX-License-Identifier: MIT
// Colour measures, the palettes measured on the pixels they paint, the
// palette on the command line, and high contrast.
#include "app/app.h"
#include "app/command_line.h"
#include "elements/colour_math.h"
#include "support.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

TEST(ColourMath, KnownValues) {
    EXPECT_NEAR(contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(qRgb(119, 119, 119), qRgb(255, 255, 255)), 4.48, 0.01);
    for (int c : {0, 10, 128, 255}) EXPECT_EQ(linearToSrgb(srgbToLinear(c)), c);
    // Sharma, Wu and Dalal's test pairs.
    const struct {
        Lab a, b;
        double dE;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
    };
    for (const auto& p : pairs) EXPECT_NEAR(deltaE2000(p.a, p.b), p.dE, 1e-3);
    const Lab white = toLab(qRgb(255, 255, 255));
    EXPECT_NEAR(white.L, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    // Red and green fall together for protan and deutan eyes, not for tritan ones.
    for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia})
        EXPECT_LT(deltaE2000(toLab(simulate(qRgb(200, 0, 0), d)), toLab(simulate(qRgb(0, 110, 0), d))), 20);
    EXPECT_GT(deltaE2000(toLab(simulate(qRgb(200, 0, 0), Deficiency::Tritanopia)),
                         toLab(simulate(qRgb(0, 110, 0), Deficiency::Tritanopia))),
              20);
    EXPECT_EQ(simulate(qRgb(255, 255, 255), Deficiency::Deuteranopia), qRgb(255, 255, 255));
}

class Palettes : public ::testing::TestWithParam<std::tuple<Palette, double>> {
protected:
    void SetUp() override {
        w = std::make_unique<Form1>(empty.path());  // no field image: coils stand on the view's grey
        w->presenter().setDisplayScale(std::get<1>(GetParam()));
        w->Form_Load();
        w->palettes->set(std::get<0>(GetParam()));
    }
    // Runs the three-phase scope for a while at full speed.
    QImage scope() {
        w->Opt4->click();
        for (int i = 0; i < 10; ++i) w->BtPlus_Click();
        Ticks(*w).scope(300);
        return grabClient(w->Pc7);
    }
    QRgb at(Panel* p, QPoint pt) { return grabClient(p).pixel(pt); }
    QTemporaryDir empty;
    std::unique_ptr<Form1> w;
};

double minDistance(const std::vector<QRgb>& c, Deficiency d) {
    double least = 1e9;
    for (size_t i = 0; i < c.size(); ++i)
        for (size_t j = i + 1; j < c.size(); ++j)
            least = std::min(least, deltaE2000(toLab(simulate(c[i], d)), toLab(simulate(c[j], d))));
    return least;
}

TEST_P(Palettes, TracesDotsMarkersAndLettersMeetTheirFigures) {
    const auto [palette, scale] = GetParam();
    const QImage img = scope();
    // The traces: the three commonest colours on the screen besides its background
    // (the commonest of all; the graticule's dots lie on it) and the axis.
    std::map<QRgb, int> count;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < int(480 * scale); ++x) ++count[img.pixel(x, y)];
    const QRgb back = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    // Only coloured pixels: not the background, the axis, the frames' greys and whites.
    std::erase_if(count, [&](const auto& e) {
        const QColor c = QColor::fromRgb(e.first);
        return e.first == back || c.hsvSaturation() < 160;
    });
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto [c, n] : count) byCount.emplace_back(n, c);
    std::sort(byCount.rbegin(), byCount.rend());
    ASSERT_GE(byCount.size(), 3u);
    std::vector<QRgb> traces{byCount[0].second, byCount[1].second, byCount[2].second};
    // The dots, at their centres.
    std::vector<QRgb> dots;
    for (int i = 0; i < 3; ++i) {
        const QRect r = w->Sp(i)->bounds();
        dots.push_back(img.pixel(r.center()));
    }
    // Trace width: of the columns a trace crosses, the thinnest tenth (the
    // others cross it or a dot covers it in a few places).
    std::vector<int> runs;
    for (QRgb c : traces)
        for (int x = 0; x < int(400 * scale); ++x) {
            int run = 0;
            for (int y = 0; y < img.height(); ++y) run += img.pixel(x, y) == c;
            if (run) runs.push_back(run);
        }
    std::sort(runs.begin(), runs.end());
    const int thinnest = runs.empty() ? 0 : runs[runs.size() / 10];
    double traceContrast = 99, dotContrast = 99;
    for (QRgb c : traces) traceContrast = std::min(traceContrast, contrastRatio(c, back));
    for (QRgb c : dots) dotContrast = std::min(dotContrast, contrastRatio(c, back));
    // A marker on its white strip in the conductor mode.
    w->Opt0->click();
    const QImage strip = grabClient(w->Pc(0));
    const QRgb marker = strip.pixel(w->Li(0)->bounds().center()), stripBack = strip.pixel(1, 2);
    const double markerContrast = contrastRatio(marker, stripBack);
    // Coils of the three phases on the view's grey.
    w->Opt4->click();
    std::vector<QRgb> coils;
    for (int i = 0; i < 3; ++i) coils.push_back(grabClient(w->Pc(i)).pixel(4, 60));
    const QRgb grey = grabClient(w->Pc0).pixel(2, 2);
    double coilContrast = 99;
    for (QRgb c : coils) coilContrast = std::min(coilContrast, contrastRatio(c, grey));
    // A pole letter of the hub motor on what it stands on.
    w->Opt7->click();
    w->Tim_Timer();
    const QImage view = grabClient(w->Pc0);
    const QRect letter = w->Lc1->bounds();
    QRgb ink = view.pixel(letter.topLeft() + QPoint(1, 1)), ground = ink;
    double best = 1;
    for (int y = letter.top(); y <= letter.bottom(); ++y)
        for (int x = letter.left(); x <= letter.right(); ++x)
            if (double c = contrastRatio(view.pixel(x, y), ground); c > best) best = c, ink = view.pixel(x, y);
    std::printf(
        "%-10s %.0fx: traces %.2f, dots %.2f, marker %.2f, coils %.2f, pole letter %.2f : 1; trace "
        "width %d px; min dE2000 traces normal/protan/deutan/tritan %.1f/%.1f/%.1f/%.1f, dots %.1f/%.1f/%.1f/%.1f, "
        "coils %.1f/%.1f/%.1f/%.1f\n",
        qPrintable(paletteName(palette)), scale, traceContrast, dotContrast, markerContrast, coilContrast, best,
        thinnest, minDistance(traces, Deficiency::None), minDistance(traces, Deficiency::Protanopia),
        minDistance(traces, Deficiency::Deuteranopia), minDistance(traces, Deficiency::Tritanopia),
        minDistance(dots, Deficiency::None), minDistance(dots, Deficiency::Protanopia),
        minDistance(dots, Deficiency::Deuteranopia), minDistance(dots, Deficiency::Tritanopia),
        minDistance(coils, Deficiency::None), minDistance(coils, Deficiency::Protanopia),
        minDistance(coils, Deficiency::Deuteranopia), minDistance(coils, Deficiency::Tritanopia));
    if (palette == Palette::Projector) {
        EXPECT_GE(traceContrast, 4.5);
        EXPECT_GE(dotContrast, 4.5);
        EXPECT_GE(markerContrast, 4.5);
        EXPECT_GE(best, 4.5) << "pole letter";
        EXPECT_GE(thinnest, 2) << "traces at least 2 px wide";
    }
    if (palette == Palette::Colorblind) {
        for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
            EXPECT_GE(minDistance(traces, d), 20);
            EXPECT_GE(minDistance(dots, d), 20);
            EXPECT_GE(minDistance(coils, d), 20);
        }
        EXPECT_GE(traceContrast, 3);
        EXPECT_GE(dotContrast, 3);
        EXPECT_GE(coilContrast, 3);
    }
}

// The best contrast of any pixel in the box against the box's commonest one,
// which is what the text stands on.
double glyphContrast(const QImage& img, QRect box) {
    std::map<QRgb, int> count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++count[img.pixel(x, y)];
    const QRgb ground = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    double best = 1;
    for (const auto& [c, n] : count) best = std::max(best, contrastRatio(c, ground));
    return best;
}

class Legibility : public ::testing::TestWithParam<Palette> {};

// Every text of the scene, in every winding, read on the rendered pixels.
TEST_P(Legibility, EveryLabelOfEveryWindingStandsOut) {
    const Palette palette = GetParam();
    Form1 w;  // with the field images beside the tests: the pole letters stand on them
    w.Form_Load();
    w.palettes->set(palette);
    // The yellow pole letters on the field picture are the classic look's own colours.
    const std::set<const Label*> classicLetters{w.Lc1, w.Lc2, w.Lc3};
    OptionButton* windings[] = {w.Opt0, w.Opt1, w.Opt2, w.Opt3, w.Opt4, w.Opt5, w.Opt6, w.Opt7};
    double least = 99;
    QString leastName;
    int measured = 0;
    for (OptionButton* winding : windings) {
        winding->click();
        for (int i = 0; i < 5; ++i) w.BtPlus_Click();
        Ticks(w).scope(150);  // readouts and markers with something to show
        for (QWidget* widget : w.findChildren<QWidget*>()) {
            auto* area = dynamic_cast<ClientArea*>(widget);  // no meta-object of its own
            if (!area || !area->isVisibleTo(&w)) continue;
            const QImage img = grabImage(area);
            for (const ClientArea::Entry& e : area->entries()) {
                const auto* label = dynamic_cast<const Label*>(e.graphic);
                if (!label || !label->visible() || label->caption().trimmed().isEmpty()) continue;
                if (palette == Palette::Classic && classicLetters.count(label)) continue;
                const QRect box = label->bounds() & img.rect();
                if (box.isEmpty()) continue;
                const double c = glyphContrast(img, box);
                ++measured;
                EXPECT_GE(c, 4.5) << qPrintable(paletteName(palette)) << ", " << qPrintable(w.Lab6->caption()) << ": \""
                                  << qPrintable(label->caption()) << "\"";
                if (c < least) least = c, leastName = label->caption();
            }
        }
    }
    EXPECT_GT(measured, 8 * 10);
    std::printf("%-10s least text contrast %.2f : 1 (\"%s\"), %d labels measured\n", qPrintable(paletteName(palette)),
                least, qPrintable(leastName), measured);
}

// Every row of the table: a new palette is measured without a new test.
std::vector<Palette> everyPalette() {
    std::vector<Palette> all;
    for (const PaletteRow& row : kPalettes) all.push_back(row.id);
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryPalette, Legibility, ::testing::ValuesIn(everyPalette()));

INSTANTIATE_TEST_SUITE_P(EveryPaletteAt1xAnd2x, Palettes,
                         ::testing::Combine(::testing::ValuesIn(everyPalette()), ::testing::Values(1.0, 2.0)));

TEST(Palette, OnTheCommandLineAndRefusedLikeABadZoom) {
    const struct {
        QStringList args;
        int code;
        const char* palette;
    } cases[] = {
        {{}, 0, "classic"},
        {{"--palette", "projector"}, 0, "projector"},
        {{"--palette=colorblind"}, 0, "colorblind"},
        {{"--palette", "Projector"}, 0, "projector"},  // as --language: any case
        {{"--palette", ""}, 2, ""},
    };
    for (const auto& c : cases) {
        const CommandLine r = parseCommandLine(QStringList{QStringLiteral("velmorin")} + c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args.join(' ').toStdString();
        if (c.code) {
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("velmorin: --palette")));
            EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
        } else {
            EXPECT_EQ(r.palette, QLatin1String(c.palette));
        }
    }
}

TEST(Palette, EveryRowOfTheTableIsChosenByItsName) {
    for (const PaletteRow& row : kPalettes) {
        const CommandLine r =
            parseCommandLine({QStringLiteral("velmorin"), QStringLiteral("--palette"), QLatin1String(row.name)});
        EXPECT_EQ(r.exitCode, 0) << row.name;
        EXPECT_EQ(paletteNamed(r.palette), row.id) << row.name;
        EXPECT_EQ(paletteName(row.id), QLatin1String(row.name));
    }
}

TEST(HighContrast, AskedByTheDesktopsThemeNames) {
    EXPECT_TRUE(desktopAsksHighContrast(QStringLiteral("HighContrast"), QString()));
    EXPECT_TRUE(desktopAsksHighContrast(QStringLiteral("HighContrastInverse:dark"), QString()));
    EXPECT_TRUE(desktopAsksHighContrast(QString(), QStringLiteral("HighContrast")));
    EXPECT_FALSE(desktopAsksHighContrast(QStringLiteral("Adwaita"), QStringLiteral("hicolor")));
    EXPECT_FALSE(desktopAsksHighContrast(QString(), QString()));
}

TEST(HighContrast, ControlsFollowTheDesktopTheSceneKeepsItsColours) {
    QTemporaryDir empty;
    Form1 w(empty.path());
    w.Form_Load();
    w.Opt4->click();
    QPalette dark;
    dark.setColor(QPalette::Button, Qt::black);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    const QImage scope = grabClient(w.Pc7);
    followDesktopPalette(&w, dark);
    const QImage plus = grabImage(w.BtPlus);
    EXPECT_LT(qGray(plus.pixel(plus.width() / 2, 4)), 60) << "the button's face is the desktop's";
    const QRect screen(0, 0, 490, 215);  // the gain and coupling options are controls and follow
    EXPECT_EQ(grabClient(w.Pc7).copy(screen), scope.copy(screen)) << "the oscilloscope keeps its own colours";
}

}  // namespace
