// SPDX-License-Identifier: MIT
// Cost of the two ticks, each with the repaint it causes, against the plain
// copy of one field image that a rotor tick cannot go below.
#include "app/app.h"
#include "presenter/scene_presenter.h"
#include "window/form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Paints now whatever the last tick left dirty, as the next frame would.
void flush(Form1& w) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w.client, &request);
}

struct Running {
    explicit Running(void (Form1::*mode)()) {
        w.Tim->setEnabled(false);
        w.Form_Load();
        (w.*mode)();
        w.Tim_Timer();  // as in the running program: the pole letters are hidden from the first scope tick
        w.TimerScroll->setEnabled(false);
        w.state.Speed = 10;
        w.show();
        QCoreApplication::processEvents();
        flush(w);
    }
    Form1 w;
};

// The plain copy of one field image's pixels at a scale: the floor of a rotor tick.
void copyFieldPixels(benchmark::State& state, int scale) {
    const size_t bytes = size_t(987 * scale) * size_t(353 * scale) * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void BM_CopyOfOneFieldImage(benchmark::State& state) { copyFieldPixels(state, 1); }

void BM_RotorTick(benchmark::State& state) {
    Running r(&Form1::Opt0_Click);
    // The tick and its Refresh of the rotor view; what the signal step moves
    // is painted by the hub-mode benchmark below.
    for (auto _ : state) r.w.TimerScroll_Timer();
}

void BM_RotorTickWithMarkers(benchmark::State& state) {
    Running r(&Form1::Opt6_Click);
    for (auto _ : state) {
        r.w.TimerScroll_Timer();
        flush(r.w);
    }
}

// The floor of an oscilloscope tick: a copy of the oscilloscope's screen.
void BM_CopyOfTheScopeScreen(benchmark::State& state) {
    Running r(&Form1::Opt4_Click);
    const QSize s = r.w.Pc7->client()->canvasPicture()->size();
    const size_t bytes = size_t(s.width()) * size_t(s.height()) * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void BM_ScopeTick(benchmark::State& state) {
    Running r(&Form1::Opt4_Click);
    r.w.TimerScroll_Timer();
    int i = 0;
    for (auto _ : state) {
        if (++i % 5 == 0) {  // the rotor moves on every fifth scope tick; its cost is not counted
            state.PauseTiming();
            r.w.TimerScroll_Timer();
            flush(r.w);
            state.ResumeTiming();
        }
        r.w.Tim_Timer();
        flush(r.w);
    }
}

// At a display scale of 2 and 3 (the argument) the same tick copies and shows
// scale^2 times the pixels: its goal is the same ratio to a copy of as many.
void BM_CopyOfOneFieldImageAtScale(benchmark::State& state) { copyFieldPixels(state, int(state.range(0))); }

void BM_RotorTickAtScale(benchmark::State& state) {
    Running r(&Form1::Opt0_Click);
    r.w.presenter().setDisplayScale(double(state.range(0)));
    QCoreApplication::processEvents();
    r.w.TimerScroll_Timer();  // the field picture is scaled once, here
    flush(r.w);
    if (r.w.client->scale() != double(state.range(0))) state.SkipWithError("the scene did not take the scale");
    for (auto _ : state) r.w.TimerScroll_Timer();
}

// The three-phase winding, whose 26 coils stand on the rotor view, at a
// display scale (the argument) or full screen on 3840 x 2160 (0).
struct ThreePhase : Running {
    explicit ThreePhase(int scale) : Running(&Form1::Opt4_Click) {
        if (scale > 0) w.presenter().setDisplayScale(double(scale));
        else w.presenter().setFullScreen(true);
        QCoreApplication::processEvents();
        w.TimerScroll_Timer();  // the field picture is scaled once, here
        flush(w);
    }
    qint64 viewBytes() {
        const QSize s = w.Pc0->client()->canvasPicture()->size();
        return qint64(s.width()) * s.height() * 4;
    }
};

void BM_CopyOfTheThreePhaseView(benchmark::State& state) {
    const size_t bytes = size_t(ThreePhase(int(state.range(0))).viewBytes());
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void threePhaseTicks(benchmark::State& state, bool layer) {
    ThreePhase r(int(state.range(0)));
    r.w.Pc0->client()->setStandingLayer(layer);
    flush(r.w);
    // A label, not a counter: a counter that some runs lack stops the CSV output.
    state.SetLabel("scale " + QString::number(r.w.client->scale()).toStdString());
    for (auto _ : state) {
        r.w.TimerScroll_Timer();
        flush(r.w);
    }
}

void BM_ThreePhaseRotorTick(benchmark::State& state) { threePhaseTicks(state, true); }

// The same with the elements standing on the view drawn over every new
// picture, as before the standing layer.
void BM_ThreePhaseRotorTickWithoutLayer(benchmark::State& state) { threePhaseTicks(state, false); }

}  // namespace

BENCHMARK(BM_CopyOfTheThreePhaseView)->Arg(1)->Arg(2)->Arg(3)->Arg(0);
BENCHMARK(BM_ThreePhaseRotorTick)->Arg(1)->Arg(2)->Arg(3)->Arg(0);
BENCHMARK(BM_ThreePhaseRotorTickWithoutLayer)->Arg(1)->Arg(2)->Arg(3)->Arg(0);
BENCHMARK(BM_CopyOfOneFieldImage);
BENCHMARK(BM_CopyOfOneFieldImageAtScale)->Arg(2)->Arg(3);
BENCHMARK(BM_RotorTickAtScale)->Arg(2)->Arg(3);
BENCHMARK(BM_RotorTick);
BENCHMARK(BM_RotorTickWithMarkers);
BENCHMARK(BM_CopyOfTheScopeScreen);
BENCHMARK(BM_ScopeTick);

int main(int argc, char** argv) {
    // A screen that holds the scene at 3x: a smaller one would fit it at less.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORIN_LARGE_SCREEN);
    QApplication app(argc, argv);
    configureApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
