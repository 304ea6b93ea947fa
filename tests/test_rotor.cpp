// SPDX-License-Identifier: MIT
// Field images and the rotor tick.
#include "rotor/field_image.h"
#include "rotor/rotor_math.h"
#include "support.h"

#include <QDir>

#include <sys/stat.h>

namespace {

// Tests the rotor view: the scroll copies that map a position onto the view, the position and
// angle arithmetic of each timer tick, and the loading, holding and releasing of the field image.
// Most tests build a Window on a temporary folder holding the 8- and 10-pole column images. They
// then set ScrollPos, Speed or the pole option, run TimerScroll_Timer and read the view's canvas
// pixel by pixel. The field-file tests pass damaged, odd and varied BMP files through the same
// path. A file must either fail to load or show just what it holds, with the 0xE0E0E0 background
// everywhere else.
QImage canvas(Form1* w) { return w->Pc0->client()->canvas(); }

// Each test gets a fresh folder whose images give every column its own colour, so a view pixel can
// be matched through columnColour to the image column it came from.
class Rotor : public ::testing::Test {
protected:
    // Both files are written because start-up loads the 8-pole picture and Opt6 switches to the
    // 10-pole one; tests that need a missing file remove it after SetUp.
    void SetUp() override {
        writeFile(dir.filePath("campo 8_2.bmp"), columnImage());
        writeFile(dir.filePath("campo 10_2.bmp"), columnImage());
    }
    QTemporaryDir dir;
};

// For p = 3 the view takes 984 columns from image column 3 at view column 0, then 3 columns from
// image column 0 at view column 984, 987 in all; p = 990 copies as p = 3.
TEST(ScrollCopies, WidthsAndSourcesForEachPosition) {
    struct Case {
        int p;
        int count;
        ScrollCopy first, second;
    };
    const Case cases[] = {
        {0, 1, {0, 0, 987}, {}},
        {3, 2, {3, 0, 984}, {0, 984, 3}},
        {986, 2, {986, 0, 1}, {0, 1, 986}},
        {987, 1, {0, 0, 987}, {}},           // a whole turn: the view of position 0
        {990, 2, {3, 0, 984}, {0, 984, 3}},  // the view of position 3
        {996, 2, {9, 0, 978}, {0, 978, 9}},
    };
    // Only got.count copies are compared, so the empty second copy of one-copy cases is never
    // read; the count is asserted first so no copy past it is indexed.
    for (const Case& c : cases) {
        const ScrollCopies got = scrollCopies(c.p);
        ASSERT_EQ(got.count, c.count) << c.p;
        const ScrollCopy* want[2] = {&c.first, &c.second};
        for (int i = 0; i < got.count; ++i) {
            EXPECT_EQ(got.copy[i].srcX, want[i]->srcX) << c.p << " copy " << i;
            EXPECT_EQ(got.copy[i].dstX, want[i]->dstX) << c.p << " copy " << i;
            EXPECT_EQ(got.copy[i].width, want[i]->width) << c.p << " copy " << i;
        }
    }
}

TEST_F(Rotor, EachViewColumnShowsImageColumnPPlusCModulo987) {
    Window w(dir.path());
    // For p = 990 and c = 984 the view must show image column (990 + 984) % 987 = 0, the image's
    // first column after the wrap.
    for (int p : {0, 3, 986, 987, 990, 996}) {
        w->state.ScrollPos = p;
        w->TimerScroll_Timer();
        const QImage view = canvas(w.form.get());
        for (int c : {0, 1, 2, 500, 983, 984, 985, 986}) {
            EXPECT_EQ(rgb(view, c, 0), columnColour((p + c) % 987)) << "p " << p << " c " << c;
            // Row 352 is checked as well as row 0, so the copy must cover the full height and not
            // just the top row.
            EXPECT_EQ(rgb(view, c, 352), columnColour((p + c) % 987)) << "p " << p << " c " << c;
        }
        // Row 353 lies below the rows 0 to 352 that the copy covers.
        EXPECT_EQ(rgb(view, 10, 353), 0xE0E0E0u) << "the last 8 rows keep the background";
    }
}

// From the cases, advanceScroll reduces the old position below 987 before adding the speed: 990 +
// 10 gives 3 + 10 = 13, 986 + 1 stays 987, and 987 + 10 gives 10.
TEST(RotorMath, AdvanceAndAngle) {
    struct Case {
        double pos, speed;
        int16_t poles;
        double next;
    };
    const Case cases[] = {
        {0, 0, 8, 0},    {0, 1, 8, 1},      {980, 10, 8, 990}, {990, 10, 8, 13},
        {996, 0, 10, 9}, {986, 1, 10, 987}, {987, 10, 10, 10},
    };
    for (const Case& c : cases) {
        const double next = advanceScroll(c.pos, c.speed);
        EXPECT_EQ(next, c.next) << c.pos << " + " << c.speed;
        // The angle is derived from the new position: position / 987 × poles × 3.1415.
        EXPECT_DOUBLE_EQ(rotorAngle(next, c.poles), next / 987 * (c.poles * 3.1415));
    }
    // The angle is not reduced: 996 / 987 × 31.415 ≈ 31.70.
    EXPECT_NEAR(rotorAngle(996, 10), 31.70, 0.005);
}

TEST_F(Rotor, TickAdvancesByTheSpeedAndDerivesTheAngleFromThePoleCount) {
    Window w(dir.path());
    w->state.Speed = 10;
    w->TimerScroll_Timer();
    EXPECT_EQ(w->state.ScrollPos, 10);
    EXPECT_DOUBLE_EQ(w->state.RotorAngle, 10.0 / 987 * (8 * 3.1415));
    // Opt6 switches to 10 poles without touching ScrollPos, so the next tick adds 10 to 10 and the
    // factor becomes 10 × 3.1415 = 31.415.
    w->Opt6_Click();
    w->TimerScroll_Timer();
    EXPECT_EQ(w->state.ScrollPos, 20) << "a mode change does not reset the position";
    EXPECT_DOUBLE_EQ(w->state.RotorAngle, 20.0 / 987 * 31.415);
}

TEST_F(Rotor, EnablingTheTimerAtSpeedZeroGivesExactlyOneTick) {
    Window w(dir.path());
    // At Speed 0 a tick turns the timer off, so a freshly built window draws once and then stops.
    EXPECT_TRUE(w->TimerScroll->enabled()) << "start-up asks for one redraw";
    w->TimerScroll_Timer();
    EXPECT_FALSE(w->TimerScroll->enabled());
    // Through the event loop as well: the timer switches itself off.
    w->state.ScrollPos = 990;
    w->TimerScroll->setEnabled(true);
    // QTRY polls and runs the event loop for up to 2 s, so the real timer fires here rather than a
    // direct call.
    QTRY_VERIFY_WITH_TIMEOUT(!w->TimerScroll->enabled(), 2000);
    EXPECT_EQ(w->state.ScrollPos, 3) << "one tick reduced the position and added nothing";
}

TEST_F(Rotor, AtMostOneFieldImageIsHeldWhateverIsLoaded) {
    Window w(dir.path());
    // Start-up loads three times, yet the surface store holds one image, and FieldDC names it.
    EXPECT_EQ(w->fieldSurfaces().count(), 1) << "start-up loads three times";
    EXPECT_NE(w->state.FieldDC, 0);
    // Fifteen more loads across the options must still leave a single held image.
    for (int i = 0; i < 5; ++i) {
        w->Opt7_Click();
        w->Opt2_Click();
        w->Opt6_Click();
    }
    EXPECT_EQ(w->fieldSurfaces().count(), 1);
    // A failed load releases the image held so far and leaves 0.
    ASSERT_TRUE(QFile::remove(dir.filePath("campo 8_2.bmp")));
    const QImage before = canvas(w.form.get());
    // Opt3 goes back to 8 poles, whose file is now gone, so the load fails.
    w->Opt3_Click();
    EXPECT_EQ(w->state.FieldDC, 0);
    EXPECT_EQ(w->fieldSurfaces().count(), 0);
    w->TimerScroll_Timer();
    // A tick with FieldDC 0 draws nothing; it does not clear the view to the background.
    EXPECT_EQ(canvas(w.form.get()), before) << "with no image the view keeps its picture";
    int16_t cancel = 0;
    // Unloading with no image held leaves cancel at 0, so the window does not refuse to close.
    w->Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
}

TEST_F(Rotor, WithoutAFieldImageTheViewKeepsItsPictureThroughAPaletteAndAScale) {
    Window w(dir.path());
    w->state.ScrollPos = 300;
    w->TimerScroll_Timer();
    const QImage before = canvas(w.form.get());
    ASSERT_TRUE(QFile::remove(dir.filePath("campo 8_2.bmp")));
    w->Opt3_Click();
    ASSERT_EQ(w->state.FieldDC, 0);
    // The palette switch must not repaint the rotor view in new colours once no field image is
    // held.
    w->palettes->set(Palette::Projector);
    EXPECT_EQ(canvas(w.form.get()), before) << "the picture keeps its own colours";
    w->presenter().setDisplayScale(2);
    const QImage scaled = canvas(w.form.get());
    ASSERT_NE(scaled.size(), before.size());
    // Stretched, not lost: the row shows the picture, not the background.
    const QRgb back = before.pixel(10, before.height() - 1);
    int plain = 0;
    // Fewer than a tenth of the pixels a third of the way down may equal the background; a cleared
    // view would match almost all of them.
    for (int x = 0; x < scaled.width(); ++x) plain += scaled.pixel(x, scaled.height() / 3) == back;
    EXPECT_LT(plain, scaled.width() / 10);
    w->palettes->set(Palette::Classic);
    // Switching the palette back leaves the scaled picture exactly as it was.
    EXPECT_EQ(canvas(w.form.get()), scaled);
}

TEST_F(Rotor, MissingTenPoleImageLeavesZeroWhileThePoleCountIsTen) {
    ASSERT_TRUE(QFile::remove(dir.filePath("campo 10_2.bmp")));
    Window w(dir.path());
    w->Opt6_Click();
    EXPECT_EQ(w->state.FieldDC, 0);
    // The pole count follows the option even when the load for it fails.
    EXPECT_EQ(w->state.PoleCount, 10);
}

// The only outside input: every damaged or odd file is survived, and what is
// readable is shown as far as the image reaches.
TEST(FieldFiles, BadAndOddFilesNeverCrashAndShowOnlyWhatTheyHave) {
    const QByteArray good = columnImage();
    // A 4 × 4 file whose BMP header width and height fields, little-endian at byte offsets 18 and
    // 22, are rewritten to 60000.
    QByteArray huge = bmpBytes(4, 4, 24, false, [](int, int) { return 0u; });
    for (int i = 0; i < 4; ++i) {  // width and height fields claim 60000 x 60000
        huge[18 + i] = char((60000 >> (8 * i)) & 0xFF);
        huge[22 + i] = char((60000 >> (8 * i)) & 0xFF);
    }
    QByteArray negativeWidth = good;
    // Byte 21 is the top byte of the signed width field, so 0x80 there makes the width negative.
    negativeWidth[21] = char(0x80);
    enum class Make { Bytes, Fifo, ZeroLink, Directory };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        int width, height;  // of what shows
        Make make = Make::Bytes;
        int missingRows = 0;  // top rows the file does not reach, in the fill colour
    };
    const Case cases[] = {
        {"FIFO", {}, false, 0, 0, Make::Fifo},  // must neither block nor wait for a writer
        {"link to /dev/zero", {}, false, 0, 0, Make::ZeroLink},
        {"directory", {}, false, 0, 0, Make::Directory},
        {"zero bytes", QByteArray(), false, 0, 0},
        {"text", QByteArray("campo magnetico\n"), false, 0, 0},
        {"header only", good.left(54), false, 0, 0},
        {"huge header", huge, false, 0, 0},
        {"negative width", negativeWidth, false, 0, 0},
        // Rows are stored bottom-up: half the file keeps the bottom 176 rows and part of one more.
        {"truncated", good.left(good.size() / 2), true, 987, 353, Make::Bytes, 176},
        {"paletted", bmpBytes(987, 353, 8, false, [](int x, int) { return uint32_t(x & 0xFF); }), true, 987, 353},
        {"32-bit", bmpBytes(987, 353, 32, false, [](int x, int) { return columnColour(x); }), true, 987, 353},
        {"top-down", bmpBytes(987, 353, 24, true, [](int x, int) { return columnColour(x); }), true, 987, 353},
        {"small", columnImage(500, 200), true, 500, 200},
        {"large", columnImage(1200, 400), true, 987, 353},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so only its 8-pole file exists and the 10-pole file is
        // absent.
        QTemporaryDir dir;
        const QString file = dir.filePath("campo 8_2.bmp");
        switch (c.make) {
        case Make::Bytes: writeFile(file, c.bytes); break;
        case Make::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); break;
        case Make::ZeroLink: ASSERT_TRUE(QFile::link("/dev/zero", file)); break;
        case Make::Directory: ASSERT_TRUE(QDir(dir.path()).mkdir("campo 8_2.bmp")); break;
        }
        Window w(dir.path());
        EXPECT_EQ(w->state.FieldDC != 0, c.loads);
        EXPECT_LE(w->fieldSurfaces().count(), 1);
        w->TimerScroll_Timer();  // position 0: one copy from image column 0
        const QImage view = canvas(w.form.get());
        if (c.loads) {
            // For the truncated file, 353 rows = 176 missing at the top, 1 partial and 176 whole,
            // so the first fully read row is 177 = missingRows + 1.
            EXPECT_NE(rgb(view, 0, c.missingRows ? c.missingRows + 1 : 0), 0xE0E0E0u);
            // The bottom-right corner of what shows must come from the image, checking the full
            // width and height are drawn.
            EXPECT_NE(rgb(view, c.width - 1, c.height - 1), 0xE0E0E0u);
        }
        // What the file leaves out is the view's background, on every run alike.
        for (int y = 0; y < c.missingRows; y += 5)
            for (int x : {0, 1, 2, 493, 985, 986}) ASSERT_EQ(rgb(view, x, y), 0xE0E0E0u) << x << "," << y;
        if (c.missingRows)
            for (int x : {0, 1, 2, 493, 985, 986}) EXPECT_EQ(rgb(view, x, c.missingRows + 1), columnColour(x)) << x;
        // The small image is 500 × 200, so view column 500 and row 200 must stay background; the
        // large one is cut to 987 × 353.
        if (c.width < 987) EXPECT_EQ(rgb(view, c.width, 0), 0xE0E0E0u) << "nothing past the image's columns";
        if (c.height < 353) EXPECT_EQ(rgb(view, 0, c.height), 0xE0E0E0u) << "nothing past the image's rows";
        if (c.name == std::string("paletted")) EXPECT_EQ(rgb(view, 7, 0), 0x070707u);
        if (c.name == std::string("top-down")) EXPECT_EQ(rgb(view, 300, 0), columnColour(300));
        // 150 ticks at speed 7 and 150 at 10 move 2550 positions, more than two whole turns, so
        // the wrap is drawn with each image shape.
        for (int speed : {7, 10}) {  // every position, the wrap included
            w->state.Speed = speed;
            for (int i = 0; i < 150; ++i) w->TimerScroll_Timer();
        }
    }
}

// With no image files at all, the view keeps its background and unloading leaves nothing held.
TEST(FieldFiles, MissingEightPoleFileLeavesTheBackgroundAndReleasesNothing) {
    QTemporaryDir dir;
    Window w(dir.path());
    w->TimerScroll_Timer();
    EXPECT_EQ(w->state.FieldDC, 0);
    EXPECT_EQ(rgb(canvas(w.form.get()), 400, 200), 0xE0E0E0u);
    int16_t cancel = 0;
    w->Form_Unload(cancel);
    EXPECT_EQ(w->fieldSurfaces().count(), 0);
}

}  // namespace

namespace {

// The small files of tests/bmp (tools/bmpcorpus.py): each valid one shows
// colour kPalette[(x + 3y) % n] at (x, y) counted from the top, n = 2 at 1 bit.
constexpr uint32_t kPalette[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x000000};

// Blue, green and red must each match within 7, the most that three dropped low bits can change a
// byte.
bool near(uint32_t a, uint32_t b) {  // 5-bit channels widen to 8 bits without their low bits
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 7) return false;
    return true;
}

TEST(FieldFiles, EveryDepthCompressionHeaderAndRowOrderReadsTheRightWayUp) {
    // BMP_CORPUS is the folder of small test files; files named bad_ are skipped here and read on
    // their own below.
    const QStringList files = QDir(BMP_CORPUS).entryList({"*.bmp"}, QDir::Files, QDir::Name);
    int valid = 0;
    for (const QString& name : files) {
        if (name.startsWith("bad_")) continue;
        SCOPED_TRACE(qPrintable(name));
        ++valid;
        const QImage img = loadFieldImage(QDir(BMP_CORPUS).filePath(name));
        ASSERT_EQ(img.size(), QSize(7, 5));
        // At (2, 1) the expected colour is kPalette index (2 + 3) % 8 = 5, or 5 % 2 = 1 for a
        // 1-bit file.
        const int n = name.startsWith("rgb1.") || name.startsWith("rgb1_") ? 2 : 8;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) EXPECT_PRED2(near, rgb(img, x, y), kPalette[(x + 3 * y) % n]) << x << "," << y;
    }
    // At least 24 files must have been read, so an empty or wrong folder cannot pass silently.
    EXPECT_GE(valid, 24);
}

// Codes for the bottom two rows only, then the end of the picture: the three
// rows above get the fill colour, whatever memory the picture was made in.
TEST(FieldFiles, PixelsThatRunLengthCodesSkipGetTheFillColour) {
    const QImage img = loadFieldImage(QDir(BMP_CORPUS).filePath("bad_rle8_short.bmp"));
    ASSERT_EQ(img.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(img.pixel(x, y), y < 3 ? kMissingFieldPixel : 0xFF000000u | kPalette[(x + 3 * y) % 8])
                << x << "," << y;
}

}  // namespace

TEST(FieldImage, AReleasedPictureIsHeldByNothingTheRotorViewIncluded) {
    // Run at scale 1 and 2, since at 2 the view holds a scaled copy of the picture as well.
    for (double scale : {1.0, 2.0}) {
        Window w(buildDir());
        w->presenter().setDisplayScale(scale);
        w->TimerScroll_Timer();
        // probe shares the held picture's pixels, so it stays attached while any other QImage
        // still uses them.
        QImage probe = *w->fieldSurfaces().get(w->state.FieldDC);
        ASSERT_FALSE(probe.isDetached());
        const QImage shown = canvas(w.form.get());
        w->Opt6_Click();  // the hub loads the 10-pole picture; speed 0 leaves one tick pending
        // Once the store and the rotor view drop the old picture, probe is its only holder and
        // reports itself detached.
        EXPECT_TRUE(probe.isDetached()) << "scale " << scale << ": the old picture's pixels are still held";
        EXPECT_EQ(w->fieldSurfaces().count(), 1);
        // Opt6 only loads the picture; the view is redrawn by the tick that stays pending at speed
        // 0.
        EXPECT_EQ(canvas(w.form.get()), shown) << "the view keeps its picture until the next tick";
    }
}
