// SPDX-License-Identifier: MIT
// How large the scene stands on the screen: display scale, zoom steps and
// full screen, the window fitted to the screen and the scene to the window.
// Only the window's client area learns the factor; the handlers never do.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

#include <functional>

class ClientArea;
class QWidget;

class ScenePresenter final {
public:
    // window: the one it sizes and places; scene: its root client area, drawn
    // at the scale the presenter sets; scaled: told after each new scale.
    ScenePresenter(QWidget& window, ClientArea& scene, std::function<void()> scaled);

    // The desktop's scale, times QT_SCALE_FACTOR: the scene's size at zoom 100 %.
    void setDisplayScale(double s);
    double displayScale() const { return displayScale_; }
    // Window size for a zoom in percent, limited to what the screen holds.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    void stepZoom(int direction);      // +1 / -1 through the zoom steps
    bool zoomFits(int percent) const;  // the window at that zoom fits the screen
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    static constexpr int kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};

    // Shows the window centred on its screen.
    void showCentred();
    // The window's new size: the scene fitted into it.
    void resized();
    // The window manager's frame is known or changed: fit the window again.
    void frameSeen();
    QFont sceneFont() const;  // the application's font at the scene's scale

private:
    void fitScene();
    QSize sceneSize(double scale) const;
    double fittingScale(QSize area) const;
    QSize normalSize() const;  // out of full screen, at the zoom
    QSize frameExtra() const;  // what the window manager's frame adds
    void moveCentred();
    void checkPlace();  // the frame where it was asked, else asks again

    QWidget& window_;
    ClientArea& scene_;
    std::function<void()> scaled_;
    QSize frame_;  // the frame as last seen out of full screen
    double displayScale_ = 1.0;
    int zoom_ = 100;
    bool fullScreen_ = false;
    bool sized_ = false;  // the program sizes the window to its display scale
    // About three seconds of asking: a window manager on a busy machine can
    // take that long to put the frame back after full screen.
    static constexpr int kPlaceTries = 20, kPlaceRetryMs = 150;
    int placeTries_ = 0;  // the place asked for, still to be seen framed on the screen
    // Left full screen, the size asked for still to be seen: a Wayland
    // compositor may hand back the full-screen size after the program asked.
    int restoreTries_ = 0;
    QPoint askedAt_;
};
