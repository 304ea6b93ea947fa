// SPDX-License-Identifier: MIT
#include "app/scale_math.h"

#include <charconv>
#include <cmath>
#include <cstdio>

double largestCanvasBytes(double factor, double zoom) {
    const double s = factor * zoom;
    return std::ceil(987 * s) * std::ceil(361 * s) * 4;
}

ScaleFactorChoice chooseScaleFactor(std::string_view value) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!value.empty() && space(value.front())) value.remove_prefix(1);
    while (!value.empty() && space(value.back())) value.remove_suffix(1);
    if (value.size() > 1 && value.front() == '+' && value.at(1) != '-') value.remove_prefix(1);

    double f = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, f);
    if (value.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(f))
        return {true, 1.0};
    if (ec == std::errc::result_out_of_range) {  // beyond a double: tiny when its exponent is negative
        const size_t e = value.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < value.size() && value[e + 1] == '-';
        return {true, value.front() == '-' || tiny ? kMinScaleFactor : kMaxScaleFactor};
    }
    if (f < kMinScaleFactor) return {true, kMinScaleFactor};
    if (f > kMaxScaleFactor) return {true, kMaxScaleFactor};
    return {false, f};
}

std::string scaleFactorRefusal(std::string_view value, double used) {
    char line[160];
    std::snprintf(line, sizeof line, "velmorin: QT_SCALE_FACTOR=%.40s non valido; uso %g (ammessi da %g a %g)\n",
                  std::string(value).c_str(), used, kMinScaleFactor, kMaxScaleFactor);
    return line;
}
