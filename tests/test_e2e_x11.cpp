// SPDX-License-Identifier: MIT
// The real program in a real X server, driven with the mouse and judged by
// the pixels on the screen.
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <X11/Xlib.h>  // last: its macros clash with other headers

namespace {

// Places in window client coordinates.
constexpr QPoint kView(8, 64);  // rotor view
constexpr QRect kViewRect(8, 64, 987, 361);
constexpr QPoint kScope(137, 449);  // oscilloscope client area
// Where traces can be drawn: left of the gain and coupling frames.
constexpr QRect kTraceRect(137, 449, 490, 215);
constexpr int kAxis = 104;  // zero line, scope row
constexpr QPoint kPlus(732, 472), kMinus(732, 512), kHold(732, 560);
constexpr QPoint kGainX1(662, 466), kGainX10(662, 530), kCouplingDC(662, 634);
constexpr QPoint kNarrower(177, 505), kWider(257, 505);

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr QRgb kScopeBack = 0xFFFFC0;

QPoint modeButton(int n) { return {68, 456 + 24 * n}; }

QPoint view(int x, int y) { return kView + QPoint(x, y); }

QRgb rgb(const QImage& shot, QPoint p) { return shot.pixel(p) & 0xFFFFFF; }

bool sameIn(const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) == b.copy(r); }

QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"); }

// What the oscilloscope shows, ignoring a band around the axis where traces
// of a resting rotor and the beam dots lie.
struct Traces {
    int columns = 0;  // columns with a trace pixel away from the axis
    int reach = 0;    // farthest trace pixel from the axis
    int below = 0;    // trace pixels away from the axis, below it
    bool channel[3] = {};
};

Traces traces(const QImage& shot) {
    constexpr QRgb colours[3] = {kRed, kGreen, kBlue};
    Traces t;
    for (int x = 0; x < kTraceRect.width(); ++x) {
        bool any = false;
        for (int y = 0; y < kTraceRect.height(); ++y) {
            const QRgb c = rgb(shot, kScope + QPoint(x, y));
            const int d = y - kAxis;
            if (std::abs(d) <= 12) continue;
            for (int ch = 0; ch < 3; ++ch) {
                if (c != colours[ch]) continue;
                any = true;
                t.channel[ch] = true;
                t.reach = std::max(t.reach, std::abs(d));
                t.below += d > 0;
            }
        }
        t.columns += any;
    }
    return t;
}

bool allChannels(const Traces& t) { return t.channel[0] && t.channel[1] && t.channel[2]; }

// Left edges (view x) of the white strips crossing a view row: a black
// border, 7 white pixels, a black border.
std::vector<int> whiteStrips(const QImage& shot, int row) {
    std::vector<int> left;
    for (int x = 0; x + 8 < kViewRect.width(); ++x) {
        bool strip = rgb(shot, view(x, row)) == kBlack && rgb(shot, view(x + 8, row)) == kBlack;
        for (int i = 1; i < 8 && strip; ++i) strip = rgb(shot, view(x + i, row)) == kWhite;
        if (strip) left.push_back(x);
    }
    return left;
}

// Xvfb resets itself, refusing connections for a moment, whenever its last
// client leaves: one connection held for the whole test keeps it from doing so.
class HeldDisplay {
public:
    explicit HeldDisplay(const QString& name) {
        if (name.isEmpty()) return;
        const QDeadlineTimer deadline(15000);
        while (!(display_ = XOpenDisplay(name.toLatin1().constData())) && !deadline.hasExpired()) QThread::msleep(20);
    }
    ~HeldDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;
    bool ok() const { return display_ != nullptr; }

private:
    Display* display_ = nullptr;
};

class RealProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.ok()) << "Xvfb did not start";
        ASSERT_TRUE(held_.ok()) << "cannot connect to " << server_.display().toStdString();
        app_ = std::make_unique<RunningProgram>(server_, program());
        ASSERT_TRUE(app_->waitForWindow(30000)) << app_->output().toStdString();
    }

    void click(QPoint p, int times = 1) const {
        for (int i = 0; i < times; ++i) app_->click(p.x(), p.y());
    }

    // Grabs the window until ok holds for a grab, or the deadline passes.
    bool grabUntil(const std::function<bool(const QImage&)>& ok, int timeoutMs = 30000) {
        const QDeadlineTimer deadline(timeoutMs);
        do {
            shot_ = app_->grab();
            if (!shot_.isNull() && ok(shot_)) return true;
            QThread::msleep(60);
        } while (!deadline.hasExpired());
        return false;
    }

    // Grabs until two grabs in a row agree in every area, that is until they stand still.
    bool grabUntilStill(const std::vector<QRect>& areas) {
        QImage previous;
        return grabUntil([&](const QImage& shot) {
            const bool still = !previous.isNull() && std::all_of(areas.begin(), areas.end(), [&](const QRect& r) {
                return sameIn(previous, shot, r);
            });
            previous = shot;
            return still;
        });
    }

    XServer server_{1280, 800};
    HeldDisplay held_{server_.display()};
    std::unique_ptr<RunningProgram> app_;
    QImage shot_;  // the last grab
};

struct Probe {
    QPoint at;  // window client coordinates
    QRgb colour;
    bool shown;  // false: anything but that colour
};

struct ModeCase {
    int mode;
    std::vector<Probe> probes;
};

TEST_F(RealProgram, EachModeDrawsItsCoilsAndShowsItsPanels) {
    // Hub links: first terminal lead, the bar under coil 4, last terminal lead.
    const std::vector<Probe> hubLinks = {
        {view(226, 300), kGreen, true}, {view(380, 292), kGreen, true}, {view(540, 300), kGreen, true}};
    const ModeCase cases[] = {
        {4,
         {{view(8, 180), kBlue, true},
          {view(49, 180), kRed, true},
          {view(90, 180), kGreen, true},
          {view(226, 300), kGreen, false}}},
        {6, hubLinks},
        {2, {{view(12, 180), kRed, true}, {view(226, 300), kGreen, false}, {view(380, 292), kGreen, false}}},
        {5, {{view(20, 180), kRed, true}, {view(185, 180), kGreen, true}, {view(350, 180), kBlue, true}}},
        {1,
         {{view(124, 130), kWhite, true},
          {view(247, 130), kWhite, true},
          {view(180, 116), kWhite, true},
          {view(180, 252), kWhite, true},
          {view(226, 300), kGreen, false}}},
        {7, hubLinks},
        {0, {{view(124, 130), kWhite, true}, {view(247, 130), kWhite, false}, {view(180, 116), kWhite, false}}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        std::vector<Probe> probes = c.probes;
        // The oscilloscope belongs to the multi-coil modes; below the axis nothing is drawn at rest.
        probes.push_back({kScope + QPoint(250, 180), kScopeBack, c.mode >= 2});
        const auto holds = [](const QImage& shot, const Probe& p) { return (rgb(shot, p.at) == p.colour) == p.shown; };
        click(modeButton(c.mode));
        grabUntil(
            [&](const QImage& shot) {
                return std::all_of(probes.begin(), probes.end(), [&](const Probe& p) { return holds(shot, p); });
            },
            10000);
        for (const Probe& p : probes)
            EXPECT_TRUE(holds(shot_, p)) << "at " << p.at.x() << "," << p.at.y() << std::hex << " colour 0x"
                                         << rgb(shot_, p.at) << (p.shown ? ", wanted 0x" : ", unwanted 0x") << p.colour;
    }
    EXPECT_EQ(app_->close(), 0);
}

TEST_F(RealProgram, TracesFollowTheSpeedStopUnderHoldAndTheWindowClosesWhileTurning) {
    click(modeButton(4));
    // At rest the beams stay on the axis, once the first sweep is gone.
    ASSERT_TRUE(grabUntil([](const QImage& s) { return traces(s).columns == 0; }));

    click(kPlus, 10);
    ASSERT_TRUE(grabUntil([](const QImage& s) {
        const Traces t = traces(s);
        return t.columns >= 300 && allChannels(t);
    })) << "columns with traces "
        << traces(shot_).columns;

    click(kHold);
    ASSERT_TRUE(grabUntilStill({kViewRect, kTraceRect})) << "Hold did not stop the timers";
    const QImage held = shot_;
    QThread::msleep(600);
    shot_ = app_->grab();
    EXPECT_TRUE(sameIn(held, shot_, kViewRect));
    EXPECT_TRUE(sameIn(held, shot_, kTraceRect));
    // Held, the mode and gain buttons do nothing: "Spira" would hide the scope, X 10 widen the traces.
    click(modeButton(1));
    click(kGainX10);
    QThread::msleep(300);
    shot_ = app_->grab();
    EXPECT_TRUE(sameIn(held, shot_, kViewRect));
    EXPECT_TRUE(sameIn(held, shot_, kTraceRect));

    click(kHold);
    EXPECT_TRUE(grabUntil([&](const QImage& s) { return !sameIn(held, s, kViewRect); })) << "rotor still held";
    EXPECT_TRUE(grabUntil([&](const QImage& s) { return !sameIn(held, s, kTraceRect); })) << "scope still held";
    QThread::msleep(500);
    EXPECT_LE(traces(app_->grab()).reach, 62) << "the gain changed while held";
    EXPECT_EQ(rgb(app_->grab(), kScope + QPoint(250, 180)), kScopeBack) << "the mode changed while held";

    click(kMinus, 10);
    EXPECT_TRUE(grabUntilStill({kViewRect})) << "the rotor turns at speed 0";
    click(kPlus);
    const QImage stopped = shot_;
    EXPECT_TRUE(grabUntil([&](const QImage& s) { return !sameIn(stopped, s, kViewRect); })) << "rotor did not restart";

    EXPECT_EQ(app_->close(), 0) << app_->output().toStdString();
}

TEST_F(RealProgram, GainAndCouplingShapeTheTraces) {
    click(modeButton(4));
    click(kPlus, 10);
    // X 1: a whole sweep of traces, no longer than the speed allows, on both sides of the axis.
    ASSERT_TRUE(grabUntil([](const QImage& s) {
        const Traces t = traces(s);
        return t.columns >= 300 && t.reach <= 62;
    })) << "reach "
        << traces(shot_).reach;
    const Traces x1 = traces(shot_);
    EXPECT_GT(x1.below, 0);
    EXPECT_GE(x1.reach, 30);

    click(kGainX10);
    EXPECT_TRUE(grabUntil([&](const QImage& s) { return traces(s).reach >= x1.reach + 40; }))
        << "X 1 reach " << x1.reach << ", X 10 reach " << traces(shot_).reach;

    click(kGainX1);
    click(kCouplingDC);
    // A whole sweep drawn after the switch lies above the axis.
    EXPECT_TRUE(grabUntil([](const QImage& s) {
        const Traces t = traces(s);
        return t.columns >= 300 && t.below == 0 && t.reach <= 62;
    })) << "trace pixels below the axis "
        << traces(shot_).below;

    EXPECT_EQ(app_->close(), 0);
}

TEST_F(RealProgram, PitchButtonsMoveTheSecondSideOfTheTurn) {
    constexpr int kRow = 130;  // view row crossing both sides, clear of the markers
    constexpr int kFirst = 120, kSecond = 243;
    click(modeButton(1));
    ASSERT_TRUE(grabUntil([&](const QImage& s) {
        return whiteStrips(s, kRow) == std::vector<int>{kFirst, kSecond};
    })) << testing::PrintToString(whiteStrips(shot_, kRow));

    struct Step {
        QPoint button;
        int presses;
        int offset;  // of the second side, after the presses
    };
    const Step steps[] = {{kWider, 1, 4}, {kWider, 2, 12}, {kNarrower, 3, 0}, {kNarrower, 2, -8}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "offset " << s.offset);
        const std::vector<int> expected{kFirst, kSecond + s.offset};
        // The end bars follow: white just left of the second side.
        const QPoint barEnd = view(kSecond + s.offset - 2, 116);
        click(s.button, s.presses);
        EXPECT_TRUE(grabUntil(
            [&](const QImage& shot) { return whiteStrips(shot, kRow) == expected && rgb(shot, barEnd) == kWhite; },
            10000))
            << testing::PrintToString(whiteStrips(shot_, kRow));
    }
    EXPECT_EQ(app_->close(), 0);
}

}  // namespace
