// SPDX-License-Identifier: MIT
// The options, read before Qt starts, and the display scale taken from the environment.
#include "app/command_line.h"
#include "app/display_scale.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QStringList args;
    bool exit;
    int code;
    bool fullScreen;
    int zoom;
    const char* printed;  // part of what is printed, on stdout for code 0 and stderr otherwise
};

TEST(CommandLine, TableOfCommandLines) {
    const Case cases[] = {
        {{}, false, 0, false, 100, ""},
        {{"--fullscreen"}, false, 0, true, 100, ""},
        {{"--zoom", "150"}, false, 0, false, 150, ""},
        {{"--zoom=300", "--fullscreen"}, false, 0, true, 300, ""},
        {{"--zoom", "100"}, false, 0, false, 100, ""},
        {{"--zoom", "175"}, false, 0, false, 175, ""},
        {{"--help"}, true, 0, false, 100, "--zoom <percento>"},
        {{"-h"}, true, 0, false, 100, "--fullscreen"},
        {{"--version"}, true, 0, false, 100, "velmorin " VELMORIN_VERSION "\n"},
        {{"--bogus"}, true, 1, false, 100, "'bogus'."},
        {{"--zoom"}, true, 1, false, 100, "'--zoom'."},
        {{"--zoom", "99"}, true, 2, false, 100, "da 100 a 300, non '99'"},
        {{"--zoom", "301"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "abc"}, true, 2, false, 100, "non 'abc'"},
        {{"--zoom", "150%"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "1.5"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "-200"}, true, 2, false, 100, "da 100 a 300"},
        {{"--zoom", "99999999999999999999"}, true, 2, false, 100, "da 100 a 300"},
    };
    for (const Case& c : cases) {
        const CommandLine r = parseCommandLine(QStringList{"/usr/bin/velmorin"} + c.args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exit, c.exit) << name;
        EXPECT_EQ(r.exitCode, c.code) << name;
        EXPECT_EQ(r.fullScreen, c.fullScreen) << name;
        EXPECT_EQ(r.zoom, c.zoom) << name;
        const QString& printed = c.code == 0 ? r.out : r.err;
        // Qt's own messages follow whatever translation the test runner loaded.
        if (c.code != 0) EXPECT_TRUE(printed.startsWith(QLatin1String("velmorin: "))) << name;
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.printed))) << name << ": " << printed.toStdString();
        if (c.code != 0) {
            EXPECT_TRUE(r.out.isEmpty()) << name;
            EXPECT_EQ(r.err.count('\n'), 1) << "one line: " << name;
        }
    }
}

TEST(DisplayScale, TakenFromTheEnvironmentAndQtsOwnScalingTurnedOff) {
    const struct {
        const char* value;
        double scale;
    } cases[] = {{"1.5", 1.5}, {"2", 2.0},  {"1.25", 1.25}, {"3", 3.0},   {"", 1.0},   {"abc", 1.0},
                 {"0", 1.0},   {"-2", 1.0}, {"nan", 1.0},   {"inf", 1.0}, {"40", 1.0}, {nullptr, 1.0}};
    for (const auto& c : cases) {
        if (c.value) qputenv("QT_SCALE_FACTOR", c.value);
        else qunsetenv("QT_SCALE_FACTOR");
        EXPECT_EQ(takeScaleFactor(), c.scale) << (c.value ? c.value : "unset");
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        EXPECT_EQ(qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    }
    EXPECT_EQ(desktopScale(nullptr), 1.0);
}

}  // namespace
