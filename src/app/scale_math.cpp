// SPDX-License-Identifier: MIT
#include "app/scale_math.h"

#include "app/message_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

// Each side is rounded up to whole device pixels at 4 bytes each: factor 4 at zoom 3 is s = 12,
// and 11844 × 4332 × 4 = 205,232,832 bytes.
double largestCanvasBytes(double factor, double zoom) {
    const double s = factor * zoom;
    return std::ceil(987 * s) * std::ceil(361 * s) * 4;
}

ScaleFactorChoice chooseScaleFactor(std::string_view value) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!value.empty() && space(value.front())) value.remove_prefix(1);
    while (!value.empty() && space(value.back())) value.remove_suffix(1);
    // std::from_chars takes no leading '+', so one is dropped; "+-2" keeps it and is refused for
    // 1.
    if (value.size() > 1 && value.front() == '+' && value.at(1) != '-') value.remove_prefix(1);

    double f = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, f);
    // Text after the number, as in "2x", or no number at all gives 1; "nan" parses but is refused
    // too.
    if (value.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(f))
        return {true, 1.0};
    if (ec == std::errc::result_out_of_range) {  // beyond a double: tiny when its exponent is negative
        // from_chars leaves f untouched here, so the sign and the exponent are read from the text:
        // "-1e999" and "1e-999" give the lowest, "1e999" the highest.
        const size_t e = value.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < value.size() && value[e + 1] == '-';
        return {true, value.front() == '-' || tiny ? kMinScaleFactor : kMaxScaleFactor};
    }
    if (f < kMinScaleFactor) return {true, kMinScaleFactor};
    if (f > kMaxScaleFactor) return {true, kMaxScaleFactor};
    return {false, f};
}

std::string scaleFactorRefusal(std::string_view value, double used) {
    return scaleRefusal("QT_SCALE_FACTOR", value, used, kMinScaleFactor, kMaxScaleFactor);
}

namespace {

// %g keeps six significant digits and drops trailing zeros: 4 prints "4", 1.5 prints "1.5".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string refusalLine(std::string_view name, std::string_view value, const std::string& used, double lowest,
                        double highest) {
    return "velmorin: " + std::string(name) + "=" +
           printable(QByteArray(value.data(), qsizetype(value.size()))).toStdString() + " non valido; uso " + used +
           " (ammessi da " + number(lowest) + " a " + number(highest) + ")\n";
}

}  // namespace

std::string scaleRefusal(std::string_view name, std::string_view value, double used, double lowest, double highest) {
    return refusalLine(name, value, number(used), lowest, highest);
}

std::string screenScalesRefusal(std::string_view value, const std::vector<ScreenScale>& screens) {
    if (std::none_of(screens.begin(), screens.end(), [](const ScreenScale& s) { return s.refused; })) return {};
    std::string used;
    for (const ScreenScale& s : screens)
        used += (used.empty() ? "" : ";") + (s.name.empty() ? std::string() : s.name + "=") + number(s.factor);
    return refusalLine("QT_SCREEN_SCALE_FACTORS", value, printable(QByteArray::fromStdString(used)).toStdString(),
                       kMinScaleFactor, kMaxScaleFactor);
}

std::vector<ScreenScale> parseScreenScales(std::string_view value) {
    std::vector<ScreenScale> out;
    while (!value.empty()) {
        // Past the last ';', find gives npos, which min turns into the rest's length, so
        // remove_prefix below never goes past the end.
        const size_t end = std::min(value.find(';'), value.size());
        const std::string_view entry = value.substr(0, end);
        value.remove_prefix(std::min(end + 1, value.size()));
        if (entry.empty()) continue;
        const size_t eq = entry.find('=');
        ScreenScale s;
        s.given = std::string(eq == std::string_view::npos ? entry : entry.substr(eq + 1));
        if (eq != std::string_view::npos) s.name = std::string(entry.substr(0, eq));
        const ScaleFactorChoice choice = chooseScaleFactor(s.given);
        s.refused = choice.refused;
        s.factor = choice.factor;
        out.push_back(std::move(s));
    }
    return out;
}

double desktopScaleOf(double dpi) {
    const double s = dpi / 96.0;
    // NaN is caught first because std::clamp would pass it through unchanged; 144 dpi gives 1.5,
    // and 48 dpi gives 0.5 and so 1.
    if (std::isnan(s)) return kMinScaleFactor;
    return std::clamp(s, kMinScaleFactor, kMaxScaleFactor);
}

CombinedScale combineScales(double qtScale, double screenScale, double desktopScale) {
    const double f = qtScale * screenScale * desktopScale;
    // NaN and too small values fall to the lowest without counting as capped; 2 × 1.5 × 1.5 = 4.5
    // comes down to 4 with capped set.
    if (std::isnan(f) || f < kMinScaleFactor) return {kMinScaleFactor, false};
    if (f > kMaxScaleFactor) return {kMaxScaleFactor, true};
    return {f, false};
}

double sceneFactor(double fitting, double devicePixelRatio) {
    // The factor times the ratio stays within kMaxSceneFactor, 12: a ratio of 2 caps it at 6, and
    // ratios below 1 count as 1.
    const double cap = kMaxSceneFactor / std::max(1.0, devicePixelRatio);
    return std::isnan(fitting) ? 1.0 : std::min(fitting, cap);
}
