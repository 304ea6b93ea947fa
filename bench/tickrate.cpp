// Runs the real window for a while at full speed in the three-phase mode and
// reports how many rotor and oscilloscope ticks arrived, against 50/s and
// 250/s, and the processor time the program used.
#include "shell/app.h"
#include "shell/display_scale.h"
#include "shell/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    // --fullscreen and --zoom=PERCENT measure the scaled scene, as the program's own options show it.
    bool fullScreen = false;
    int zoom = 100, seconds = 10;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--fullscreen")
            fullScreen = true;
        else if (a.startsWith("--zoom="))
            zoom = a.mid(7).toInt();
        else
            seconds = std::max(1, atoi(argv[i]));
    }
    const double scaleFactor = takeScaleFactor();
    QApplication app(argc, argv);
    configureApplication(app);
    Form1 w;
    w.setDisplayScale(scaleFactor * desktopScale(w.screen()));
    w.setZoom(zoom);
    w.Form_Load();
    if (fullScreen)
        w.setFullScreen(true);
    else
        w.showCentred();
    w.Opt4->click();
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
            std::printf("measured over %.2f s at speed %.0f in mode %d, window %d x %d\n", t, w.state.Speed,
                        w.state.WindingMode, w.width(), w.height());
            std::printf("rotor tick:        %7.2f /s  (%5.1f %% of 50/s)\n", rotor, rotor / 50 * 100);
            std::printf("oscilloscope tick: %7.2f /s  (%5.1f %% of 250/s)\n", scope, scope / 250 * 100);
            std::printf("processor time:    %7.3f s   (%5.2f %% of one core)\n", cpu, cpu / t * 100);
            w.close();
        });
    });
    return app.exec();
}
