// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Display scale factors the program runs at. Below 1 the layout's one-pixel
// lines and small text would fall below a device pixel; a screen too small
// for the window gets the window fitted to it instead. The largest canvas, the rotor
// view of 987 x 361 logical pixels, must stay under kCanvasBudgetBytes at
// 4 bytes a device pixel even with the window zoomed three times: at factor
// 4 it takes 205 MB, at factor 5 it would take 320 MB.
// The scene in layout pixels: the window's client area at scale 1.
inline constexpr int kSceneWidth = 1001, kSceneHeight = 668;

inline constexpr double kMinScaleFactor = 1.0;
inline constexpr double kMaxScaleFactor = 4.0;
inline constexpr double kCanvasBudgetBytes = 256.0 * 1024 * 1024;
inline constexpr double kLargestZoom = 3.0;

// The largest factor from layout to device pixels, whatever the window's size:
// the largest display scale zoomed three times.
inline constexpr double kMaxSceneFactor = kMaxScaleFactor * kLargestZoom;

// Bytes of the largest canvas at a scale factor and a zoom.
double largestCanvasBytes(double factor, double zoom);

struct ScaleFactorChoice {
    bool refused = false;  // the given value is not to be used
    double factor = 1.0;   // the factor to use instead when refused
};

// Decides on a QT_SCALE_FACTOR value: a number within the range is kept;
// one outside it gives way to the nearest end; anything that is not a number
// (NaN included) gives way to 1.
ScaleFactorChoice chooseScaleFactor(std::string_view value);

// The one line, newline included, that says a value was refused.
std::string scaleFactorRefusal(std::string_view value, double used);
// The same for any variable and range; the value is echoed printable.
std::string scaleRefusal(std::string_view name, std::string_view value, double used, double lowest, double highest);

// One entry of QT_SCREEN_SCALE_FACTORS ("2;1.5" or "HDMI-1=2;DP-2=1"): the
// screen by name, or by place when the name is empty.
struct ScreenScale {
    std::string name;
    double factor = 1.0;
    bool refused = false;
    std::string given;  // the entry's value as written
};
std::vector<ScreenScale> parseScreenScales(std::string_view value);
// One line for the whole variable however many of its entries were refused
// (the variable echoed, the factor of each entry as used); empty when none was.
std::string screenScalesRefusal(std::string_view value, const std::vector<ScreenScale>& screens);

// The desktop's scale from its logical dpi: 96 dpi is 1, held to the range.
double desktopScaleOf(double dpi);

// Display scale from its sources multiplied, held to the range; capped says
// it had to be brought down.
struct CombinedScale {
    double factor = 1.0;
    bool capped = false;
};
CombinedScale combineScales(double qtScale, double screenScale, double desktopScale);

// The factor the scene is drawn at in a window: the fitting one, held to
// what the canvases may take at the device pixel ratio.
double sceneFactor(double fitting, double devicePixelRatio);
