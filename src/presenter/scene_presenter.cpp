// SPDX-License-Identifier: MIT
#include "presenter/scene_presenter.h"

#include "app/scale_math.h"
#include "elements/client_area.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

ScenePresenter::ScenePresenter(QWidget& window, ClientArea& scene, std::function<void()> scaled)
    : window_(window), scene_(scene), scaled_(std::move(scaled)) {
    // Centred scenes lie on the face colour.
    QPalette pal = window_.palette();
    pal.setColor(QPalette::Window, toQColor(kButtonFace));
    window_.setPalette(pal);
    window_.setAutoFillBackground(true);
}

QSize ScenePresenter::sceneSize(double scale) const {
    return QSize(int(std::floor(kSceneWidth * scale + 0.5)), int(std::floor(kSceneHeight * scale + 0.5)));
}

double ScenePresenter::fittingScale(QSize area) const {
    return std::min(double(area.width()) / kSceneWidth, double(area.height()) / kSceneHeight);
}

QSize ScenePresenter::frameExtra() const {
    // Full screen has no frame: the one seen before stands for the one to come back.
    return fullScreen_ ? frame_ : (window_.frameGeometry().size() - window_.geometry().size()).expandedTo(frame_);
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

void ScenePresenter::setDisplayScale(double s) {
    if (!(s > 0)) return;
    displayScale_ = std::clamp(s, kMinScaleFactor, kMaxScaleFactor);
    sized_ = true;
    s = displayScale_;
    // A screen too small for the scene at 100 % still gets all of it.
    window_.setMinimumSize(sceneSize(std::min(s, fittingScale(roomOn(window_, frameExtra())))));
    setZoom(zoom_);
}

void ScenePresenter::setZoom(int percent) {
    zoom_ = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    const QSize room = roomOn(window_, frameExtra());
    auto fits = [&](int z) {
        const QSize size = sceneSize(displayScale_ * z / 100.0);
        return size.width() <= room.width() && size.height() <= room.height();
    };
    while (zoom_ > kZoomSteps[0] && !fits(zoom_))
        zoom_ = *std::prev(std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_));
    if (fullScreen_) return;
    const QSize size = normalSize();
    if (size != window_.size()) {
        window_.resize(size);
        if (window_.isVisible()) showCentred();
    }
    // A hidden window gets its resize event only when shown.
    fitScene();
}

QSize ScenePresenter::normalSize() const {
    // The zoom's own size where the screen holds it, else the largest that fits.
    const QSize room = roomOn(window_, frameExtra()), zoomed = sceneSize(displayScale_ * zoom_ / 100.0);
    return zoomed.width() <= room.width() && zoomed.height() <= room.height() ? zoomed : sceneSize(fittingScale(room));
}

void ScenePresenter::stepZoom(int direction) {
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

void ScenePresenter::setFullScreen(bool on) {
    // Our own record: without a window manager Qt soon reports the window as normal again.
    if (on == fullScreen_) return;
    if (on) frame_ = frameExtra();
    fullScreen_ = on;
    if (on) {
        window_.showFullScreen();
        // Without a window manager nobody acts on the full-screen request. A
        // Wayland compositor always does, and a size set beside it there leaves
        // parts of the window unpainted under Qt's own decorations.
        if (const QScreen* sc = window_.screen(); sc && QGuiApplication::platformName() != QLatin1String("wayland"))
            window_.setGeometry(sc->geometry());
    } else {
        window_.showNormal();
        window_.resize(normalSize());
        restoreTries_ = kPlaceTries;
        showCentred();
    }
    fitScene();
}

void ScenePresenter::frameSeen() {
    // Only a window whose size the program manages (it was given a display scale).
    if (!sized_ || fullScreen_ || !window_.isVisible() ||
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !window_.windowHandle())
        return;
    const QMargins m = window_.windowHandle()->frameMargins();
    const QSize frame(m.left() + m.right(), m.top() + m.bottom());
    if (frame.width() <= 0 && frame.height() <= 0) return;
    const QScreen* screen = window_.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (frame != frame_) {
        frame_ = frame;
        // Fit again with the frame: the size, the smallest size and the place.
        setDisplayScale(displayScale_);
        if (!area.isEmpty() && !area.contains(window_.frameGeometry())) showCentred();
        return;
    }
    // A place asked for while the window manager was taking the frame off or
    // putting it back (leaving full screen) can land with the title bar above
    // the screen, and a request at once can be lost the same way: look again
    // a moment later, a bounded number of times.
    checkPlace();
}

void ScenePresenter::checkPlace() {
    QWindow* native = window_.windowHandle();
    const QScreen* screen = window_.screen();
    if (placeTries_ <= 0 || !native || !screen || fullScreen_) return;
    const QRect area = screen->availableGeometry();
    // From the margins: Qt's own frame geometry can lag the window manager's.
    const QRect framed = window_.geometry().marginsAdded(native->frameMargins());
    if (framed.topLeft() == askedAt_) {
        placeTries_ = 0;
    } else if (!area.contains(framed) && framed.width() <= area.width() && framed.height() <= area.height()) {
        --placeTries_;
        QTimer::singleShot(kPlaceRetryMs, &window_, [this] {
            if (QWindow* w = window_.windowHandle(); w && !fullScreen_) {
                // As the client's place: the widget thinks its frame already stands there.
                const QMargins m = w->frameMargins();
                window_.setGeometry(QRect(askedAt_ + QPoint(m.left(), m.top()), window_.size()));
                QTimer::singleShot(kPlaceRetryMs, &window_, [this] { checkPlace(); });
            }
        });
    }
}

void ScenePresenter::resized() {
    // Without a window manager any size gets through; beyond the desktop it is
    // memory for pixels nobody sees.
    const QSize most = largestOn(window_);
    if (window_.width() > most.width() || window_.height() > most.height()) {
        window_.resize(window_.size().boundedTo(most));
        return;
    }
    if (restoreTries_ > 0 && !fullScreen_ && !(window_.windowState() & Qt::WindowFullScreen)) {
        const QSize wanted = normalSize();
        if (window_.size() == wanted) {
            restoreTries_ = 0;
        } else {
            --restoreTries_;
            QTimer::singleShot(0, &window_, [this, wanted] {
                if (!fullScreen_) window_.resize(wanted);
            });
        }
    }
    fitScene();
}

void ScenePresenter::fitScene() {
    // The zoom's own size gives its exact factor; any other size the largest that fits.
    const double wanted = displayScale_ * zoom_ / 100.0;
    const QSize size = window_.size();
    const double s = sceneFactor(size == sceneSize(wanted) ? wanted : fittingScale(size), window_.devicePixelRatioF());
    const QSize scene = sceneSize(s);
    scene_.setScale(s);
    scene_.setGeometry((size.width() - scene.width()) / 2, (size.height() - scene.height()) / 2, scene.width(),
                       scene.height());
    scaled_();
}

bool ScenePresenter::zoomFits(int percent) const {
    const QSize room = roomOn(window_, frameExtra());
    const QSize size = sceneSize(displayScale_ * percent / 100.0);
    return size.width() <= room.width() && size.height() <= room.height();
}

void ScenePresenter::showCentred() {
    placeTries_ = kPlaceTries;
    moveCentred();
    window_.show();
}

void ScenePresenter::moveCentred() {
    // An X server without a window manager would leave the window at 0,0.
    if (const QScreen* screen = window_.screen()) {
        // In 64 bits: an odd scale can make either size absurd.
        const QRect area = screen->availableGeometry();
        const auto centre = [](qint64 at, qint64 room, qint64 size) {
            return int(std::clamp<qint64>(at + (room - size) / 2, -(1 << 24), 1 << 24));
        };
        const QSize outer = window_.size() + frameExtra();
        askedAt_ =
            QPoint(centre(area.x(), area.width(), outer.width()), centre(area.y(), area.height(), outer.height()));
        window_.move(askedAt_);
    }
}

QFont ScenePresenter::sceneFont() const {
    // Qt draws 1:1 here: the scene's factor is the only scale the panels get.
    QFont f = QApplication::font();
    const double s = scene_.scale();
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * s);
    else f.setPixelSize(std::max(1, int(f.pixelSize() * s + 0.5)));
    return f;
}
