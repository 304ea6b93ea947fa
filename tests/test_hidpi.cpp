// SPDX-License-Identifier: MIT
// At twice the device pixel ratio the layout stays in logical pixels and the
// canvases draw at the device's own resolution.
#include "support.h"

namespace {

TEST(HighDpi, DoubleScaleKeepsTheLayoutAndDrawsTracesAtDeviceResolution) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    QTemporaryDir dir;
    Window w(dir.path());
    w->Opt4_Click();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));

    EXPECT_EQ(w->size(), QSize(1001, 668));
    EXPECT_EQ(w->Pc7->geometry(), QRect(136, 448, 560, 217));
    EXPECT_EQ(w->Pc0->client()->size(), QSize(987, 361));
    const QPixmap shot = w->grab();
    EXPECT_EQ(shot.size(), QSize(2002, 1336));

    const QImage& traces = w->Pc7->client()->canvas();
    EXPECT_EQ(traces.size(), QSize(1116, 430)) << "one canvas pixel per device pixel";

    // A sloped trace: drawn at device resolution its edge steps by single
    // device pixels, so some aligned 2x2 block is only partly red. A doubled
    // 1x picture has no such block.
    w->Pc7->Line(0, 20, 300, 70, 0x0000FF);
    const QImage device = grabClient(w->Pc7);
    ASSERT_EQ(device.size(), QSize(1116, 430));
    int mixed = 0;
    for (int y = 30; y < 150; y += 2)
        for (int x = 0; x < 600; x += 2) {
            const int red = (rgb(device, x, y) == 0xFF0000u) + (rgb(device, x + 1, y) == 0xFF0000u) +
                            (rgb(device, x, y + 1) == 0xFF0000u) + (rgb(device, x + 1, y + 1) == 0xFF0000u);
            mixed += red > 0 && red < 4;
        }
    EXPECT_GT(mixed, 50);

    // The rotor view still shows the field image across its whole width.
    QTemporaryDir images;
    writeFile(images.filePath("campo 8_2.bmp"), columnImage());
    Window f(images.path());
    f->TimerScroll_Timer();
    const QImage& view = f->Pc0->client()->canvas();
    EXPECT_EQ(view.size(), QSize(1974, 722));
    EXPECT_EQ(rgb(view, 2 * 900 + 1, 2 * 352 + 1), columnColour(900));
    EXPECT_EQ(rgb(view, 2 * 900, 2 * 353), 0xE0E0E0u);
}

}  // namespace
