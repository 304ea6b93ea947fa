// Small helpers shared by the window tests.
#pragma once

#include "shell/form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

inline QImage grabImage(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage grabClient(Panel* p) {
    return grabImage(p->client());
}
// 0xRRGGBB of a pixel.
inline uint32_t rgb(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFFu;
}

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

// Lets queued updates reach the screen (Qt paces them by the window's frame rate).
inline void settle() {
    QTest::qWait(40);
}

// Directory of the test programs, where the build puts the two field images.
inline QString buildDir() {
    return QCoreApplication::applicationDirPath();
}
