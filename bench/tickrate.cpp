// SPDX-License-Identifier: MIT
// Runs the real window for a while at full speed and reports how many rotor
// and oscilloscope ticks arrived, against 50/s and 250/s, and the processor
// time the program used.
//
//   tickrate [seconds] [--mode N] [--capture] [--busy] [--fullscreen] [--zoom=PERCENT] [--bare]
//
// --bare then measures, in the same run and as long, a bare Qt window of the
// same size: first with the program's former two timers (20 ms and 4 ms, a
// small repaint on each tick), then with one 20 ms timer, so that the
// program's figure stands beside the floor of each design.
// --capture grabs the whole screen 8 times a second from a second display
// connection, as screen sharing or a recording does; --busy runs two
// processes that keep both cores busy. Both run in child processes, so their
// processor time is not counted as the program's.
#include "app/app.h"
#include "app/display_scale.h"
#include "presenter/scene_presenter.h"
#include "window/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Runs f in a child process that ends with this one.
pid_t spawn(void (*f)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        f();
        _exit(0);
    }
    return pid;
}

[[noreturn]] void captureScreen() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "capture: no display\n");
        _exit(1);
    }
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    for (;;) {
        if (XImage* img = XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap))
            XDestroyImage(img);
        usleep(125000);
    }
}

// A window of the given size that repaints an 8 x 8 square on every tick of
// its timers; returns the processor time it used, in % of one core.
double bareLoop(QSize size, bool fullScreen, int seconds, std::initializer_list<int> intervals) {
    QWidget bare;
    bare.setAttribute(Qt::WA_OpaquePaintEvent);
    bare.resize(size);
    if (fullScreen) bare.showFullScreen();
    else bare.show();
    std::vector<std::unique_ptr<QTimer>> timers;
    int x = 0;
    for (int ms : intervals) {
        auto t = std::make_unique<QTimer>();
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t.get(), &QTimer::timeout, &bare, [&] {
            x = (x + 8) % std::max(8, size.width() - 8);
            bare.update(x, 8, 8, 8);
        });
        t->start(ms);
        timers.push_back(std::move(t));
    }
    QEventLoop loop;
    double cpu0 = 0, percent = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        cpu0 = cpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, [&] {
            percent = (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9) * 100;
            loop.quit();
        });
    });
    loop.exec();
    return percent;
}

[[noreturn]] void spin() {
    volatile unsigned long n = 0;
    for (;;) n = n + 1;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 10, mode = 4, zoom = 100;
    bool capture = false, busy = false, fullScreen = false, bare = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--capture")) capture = true;
        else if (!std::strcmp(argv[i], "--busy")) busy = true;
        else if (!std::strcmp(argv[i], "--mode") && i + 1 < argc) mode = std::clamp(atoi(argv[++i]), 0, 7);
        else if (!std::strcmp(argv[i], "--fullscreen")) fullScreen = true;
        else if (!std::strcmp(argv[i], "--bare")) bare = true;
        else if (!std::strncmp(argv[i], "--zoom=", 7)) zoom = atoi(argv[i] + 7);
        else if (argv[i][0] != '-') seconds = std::max(1, atoi(argv[i]));
    }
    // Before Qt starts any thread or display connection of its own.
    std::vector<pid_t> load;
    if (capture) load.push_back(spawn(captureScreen));
    if (busy) {
        load.push_back(spawn(spin));
        load.push_back(spawn(spin));
    }
    const double scaleFactor = takeScaleFactor();
    QApplication app(argc, argv);
    configureApplication(app);
    Form1 w;
    w.presenter().setDisplayScale(scaleFactor * desktopScale(w.screen()));
    w.presenter().setZoom(zoom);
    w.Form_Load();
    if (fullScreen) w.presenter().setFullScreen(true);
    else w.presenter().showCentred();
    OptionButton* const modes[] = {w.Opt0, w.Opt1, w.Opt2, w.Opt3, w.Opt4, w.Opt5, w.Opt6, w.Opt7};
    modes[mode]->click();
    for (int i = 0; i < 10; ++i) w.BtPlus_Click();

    // Measure after a second of settling in.
    uint64_t rotor0 = 0, scope0 = 0;
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        rotor0 = w.TimerScroll->ticks();
        scope0 = w.Tim->ticks();
        cpu0 = cpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, [&] {
            const double t = wall.nsecsElapsed() / 1e9;
            const double rotor = (w.TimerScroll->ticks() - rotor0) / t;
            const double scope = (w.Tim->ticks() - scope0) / t;
            const double cpu = cpuSeconds() - cpu0;
            std::printf("measured over %.2f s at speed %.0f in mode %d, window %d x %d%s%s\n", t, w.state.Speed,
                        w.state.WindingMode, w.width(), w.height(), capture ? ", screen captured 8/s" : "",
                        busy ? ", two busy processes" : "");
            std::printf("rotor tick:        %7.2f /s  (%5.1f %% of 50/s)\n", rotor, rotor / 50 * 100);
            std::printf("oscilloscope tick: %7.2f /s  (%5.1f %% of 250/s)\n", scope, scope / 250 * 100);
            std::printf("processor time:    %7.3f s   (%5.2f %% of one core)\n", cpu, cpu / t * 100);
            const QSize size = w.size();
            w.close();
            if (bare) {
                const double two = bareLoop(size, fullScreen, seconds, {20, 4});
                const double one = bareLoop(size, fullScreen, seconds, {20});
                std::printf("bare Qt loop:      %5.2f %% with timers of 20 and 4 ms, %5.2f %% with one of 20 ms\n", two,
                            one);
            }
        });
    });
    const int rc = app.exec();
    for (pid_t pid : load) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return rc;
}
