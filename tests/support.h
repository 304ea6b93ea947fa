// SPDX-License-Identifier: MIT
// Small helpers shared by the window tests.
#pragma once

#include "app/app.h"
#include "export/exporter.h"
#include "presenter/scene_presenter.h"
#include "speech/speech.h"
#include "window/form1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

inline QImage grabImage(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
inline QImage grabClient(Panel* p) { return grabImage(p->client()); }
// 0xRRGGBB of a pixel.
inline uint32_t rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Counts the paint events of a widget and the area they covered.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) : target_(w) { w->installEventFilter(this); }
    ~PaintSpy() override { target_->removeEventFilter(this); }
    void reset() {
        paints = 0;
        area = QRect();
    }
    int paints = 0;
    QRect area;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            area |= static_cast<QPaintEvent*>(e)->rect();
        }
        return false;
    }

private:
    QWidget* target_;
};

// Counts the paints of a whole view (the rotor view); the markers that a tick
// moves may add small ones of their own.
class WholeViewPaints : public QObject {
public:
    explicit WholeViewPaints(QWidget* w) : target_(w) { w->installEventFilter(this); }
    ~WholeViewPaints() override { target_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && static_cast<QPaintEvent*>(e)->rect().contains(target_->rect())) ++count;
        return false;
    }

private:
    QWidget* target_;
};

// The application set up as the program does for a language; Italian again afterwards.
class Language {
public:
    explicit Language(const QString& code) { setUp(code); }
    ~Language() { setUp(QStringLiteral("it")); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    static void setUp(const QString& code) {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        configureApplication(*qApp, code);
    }
};

// Lets queued updates reach the screen (Qt paces them by the window's frame rate).
inline void settle() { QTest::qWait(40); }

// Directory of the test programs, where the build puts the two field images.
inline QString buildDir() { return QCoreApplication::applicationDirPath(); }

// ---- BMP fixtures ------------------------------------------------------------

// A BMP file in memory: bpp 8 (grey palette), 24 or 32; rows stored bottom-up
// unless topDown. colour(x, y) gives 0xRRGGBB.
template <class F>
QByteArray bmpBytes(int w, int h, int bpp, bool topDown, F colour) {
    const int rowBytes = ((w * bpp / 8) + 3) & ~3;
    const int paletteBytes = bpp == 8 ? 256 * 4 : 0;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray b;
    auto u16 = [&b](uint32_t v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    b.append("BM");
    u32(uint32_t(offset + rowBytes * h));
    u32(0);
    u32(uint32_t(offset));
    u32(40);
    u32(uint32_t(w));
    u32(uint32_t(topDown ? -h : h));
    u16(1);
    u16(uint32_t(bpp));
    u32(0);
    u32(uint32_t(rowBytes * h));
    u32(2835);
    u32(2835);
    u32(bpp == 8 ? 256 : 0);
    u32(0);
    for (int i = 0; i < paletteBytes / 4; ++i) u32(uint32_t(i * 0x010101));
    for (int r = 0; r < h; ++r) {
        const int y = topDown ? r : h - 1 - r;
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colour(x, y);
            if (bpp == 8) {
                row[x] = char(c & 0xFF);
            } else {
                const int at = x * bpp / 8;
                row[at] = char(c & 0xFF);
                row[at + 1] = char((c >> 8) & 0xFF);
                row[at + 2] = char((c >> 16) & 0xFF);
                if (bpp == 32) row[at + 3] = char(0xFF);
            }
        }
        b.append(row);
    }
    return b;
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A field image whose every column has its own colour: R = x & 255, G = x >> 8, B = 0x5A.
inline uint32_t columnColour(int x) { return uint32_t((x & 0xFF) << 16 | (x >> 8) << 8 | 0x5A); }
inline QByteArray columnImage(int w = 987, int h = 353) {
    return bmpBytes(w, h, 24, false, [](int x, int) { return columnColour(x); });
}

// The window's own timers ticked by the test in the order their clock runs
// them, a rotor tick before every fifth oscilloscope tick: each runs what its
// timer runs (the rotor tick, the oscilloscope's tick with its time base, the
// parts told).
class Ticks {
public:
    explicit Ticks(Form1& w) : w_(w) {}
    void scope(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (phase_++ % TimeBase::ticksPerRotorTick == 0) w_.TimerScroll->fire();
            w_.Tim->fire();
        }
    }
    void rotor(int ticks) { scope(ticks * TimeBase::ticksPerRotorTick); }

private:
    Form1& w_;
    int phase_ = 0;
};

// A window on a directory of field images, after start-up, with the
// oscilloscope timer stopped; ticks come from the test, through Ticks or the
// handlers.
struct Window {
    explicit Window(const QString& dir) : form(std::make_unique<Form1>(dir)) {
        form->Tim->setEnabled(false);
        form->Form_Load();
    }
    Form1* operator->() const { return form.get(); }
    std::unique_ptr<Form1> form;
};
