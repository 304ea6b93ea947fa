// SPDX-License-Identifier: MIT
// The scale of the whole scene: display scale, zoom steps and full screen.
// Only the window's client area learns the factor; the handlers never do.
#include "window/form1.h"

#include "app/scale_math.h"

#include <QApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSceneWidth = 1001, kSceneHeight = 668;
}

QSize Form1::sceneSize(double scale) const {
    return QSize(int(std::floor(kSceneWidth * scale + 0.5)), int(std::floor(kSceneHeight * scale + 0.5)));
}

double Form1::fittingScale(QSize area) const {
    return std::min(double(area.width()) / kSceneWidth, double(area.height()) / kSceneHeight);
}

QSize Form1::frameExtra() const {
    // Full screen has no frame: the one seen before stands for the one to come back.
    return fullScreen_ ? frame_ : (frameGeometry().size() - geometry().size()).expandedTo(frame_);
}

// Room for the client area on the screen, the window manager's frame taken off.
static QSize roomOn(const QWidget& w, QSize frame) {
    const QScreen* sc = w.screen();
    if (!sc) return QSize(1 << 20, 1 << 20);
    return sc->availableGeometry().size() - frame;
}

// The largest window worth its backing image: the desktop, or the screen it covers full screen.
static QSize largestOn(const QWidget& w) {
    const QScreen* sc = w.screen();
    if (!sc) return QSize(1 << 14, 1 << 14);
    return sc->availableVirtualGeometry().size().expandedTo(sc->geometry().size());
}

void Form1::setDisplayScale(double s) {
    if (!(s > 0)) return;
    displayScale_ = std::clamp(s, kMinScaleFactor, kMaxScaleFactor);
    sized_ = true;
    s = displayScale_;
    // A screen too small for the scene at 100 % still gets all of it.
    setMinimumSize(sceneSize(std::min(s, fittingScale(roomOn(*this, frameExtra())))));
    setZoom(zoom_);
}

void Form1::setZoom(int percent) {
    zoom_ = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    const QSize room = roomOn(*this, frameExtra());
    auto fits = [&](int z) {
        const QSize size = sceneSize(displayScale_ * z / 100.0);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    while (zoom_ > kZoomSteps[0] && !fits(zoom_))
        zoom_ = *std::prev(std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_));
    if (fullScreen_) return;
    const QSize size = normalSize();
    if (size != this->size()) {
        resize(size);
        if (isVisible()) showCentred();
    }
    // A hidden window gets its resize event only when shown.
    fitScene();
}

QSize Form1::normalSize() const {
    // The zoom's own size where the screen holds it, else the largest that fits.
    const QSize room = roomOn(*this, frameExtra()), zoomed = sceneSize(displayScale_ * zoom_ / 100.0);
    return zoomed.width() <= room.width() && zoomed.height() <= room.height() ? zoomed : sceneSize(fittingScale(room));
}

void Form1::stepZoom(int direction) {
    const auto* first = std::begin(kZoomSteps);
    const auto* last = std::end(kZoomSteps);
    if (direction > 0) {
        const auto* next = std::upper_bound(first, last, zoom_);
        if (next != last) setZoom(*next);
    } else if (direction < 0) {
        const auto* below = std::lower_bound(first, last, zoom_);
        if (below != first) setZoom(*std::prev(below));
    }
}

void Form1::setFullScreen(bool on) {
    // Our own record: without a window manager Qt soon reports the window as normal again.
    if (on == fullScreen_) return;
    if (on) frame_ = frameExtra();
    fullScreen_ = on;
    if (on) {
        showFullScreen();
        // Without a window manager nobody acts on the full-screen request.
        if (const QScreen* sc = screen()) setGeometry(sc->geometry());
    } else {
        showNormal();
        resize(normalSize());
        showCentred();
    }
    fitScene();
}

void Form1::frameSeen() {
    // Only a window whose size the program manages (it was given a display scale).
    if (!sized_ || fullScreen_ || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (!windowHandle()) return;
    const QMargins m = windowHandle()->frameMargins();
    const QSize frame(m.left() + m.right(), m.top() + m.bottom());
    if ((frame.width() <= 0 && frame.height() <= 0) || frame == frame_) return;
    frame_ = frame;
    // Fit again with the frame: the size, the smallest size and the place.
    setDisplayScale(displayScale_);
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (!area.isEmpty() && !area.contains(frameGeometry())) showCentred();
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Without a window manager any size gets through; beyond the desktop it is
    // memory for pixels nobody sees.
    const QSize most = largestOn(*this);
    if (width() > most.width() || height() > most.height()) {
        resize(size().boundedTo(most));
        return;
    }
    fitScene();
}

void Form1::fitScene() {
    // The zoom's own size gives its exact factor; any other size the largest that fits.
    const double wanted = displayScale_ * zoom_ / 100.0;
    const double s = sceneFactor(size() == sceneSize(wanted) ? wanted : fittingScale(size()), devicePixelRatioF());
    const QSize scene = sceneSize(s);
    client->setScale(s);
    client->setGeometry((width() - scene.width()) / 2, (height() - scene.height()) / 2, scene.width(), scene.height());
    tell(FormEvent::Scale);
}

void Form1::setFaceColour() {
    // Centred scenes lie on the face colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kButtonFace));
    setPalette(pal);
    setAutoFillBackground(true);
}

QFont Form1::sceneFont() const {
    // Qt draws 1:1 here: the scene's factor is the only scale the panels get.
    QFont f = QApplication::font();
    const double s = client->scale();
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * s);
    else f.setPixelSize(std::max(1, int(f.pixelSize() * s + 0.5)));
    return f;
}

bool Form1::zoomFits(int percent) const {
    const QSize room = roomOn(*this, frameExtra());
    const QSize size = sceneSize(displayScale_ * percent / 100.0);
    return size.width() <= room.width() && size.height() <= room.height();
}
