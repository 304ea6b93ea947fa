// SPDX-License-Identifier: MIT
// The README's options and both manual pages, held to what the program says
// of itself in --help and to the one table of palettes.
#include "app/command_line.h"
#include "elements/colour_scheme.h"
#include "support.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// The path is taken from the source tree. A file that fails to open is reported and yields an
// empty text, so each later lookup in it also fails.
QString readSource(const QString& path) {
    QFile f(QStringLiteral(VELMORIN_SOURCE_DIR "/") + path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return QString::fromUtf8(f.readAll());
}

struct Option {
    QString name;        // "--zoom"
    QStringList values;  // the values its description lists
};

// The long options of --help with the values each names: a list after a colon
// ("Lingua dei testi: it, en") and the numbers of a range.
std::vector<Option> helpOptions(const QString& help) {
    std::vector<Option> options;
    QString text;
    // Closes the option being read. Parenthesised remarks are cut first, so "Lingua: it, en
    // (senza: it)." gives it and en once. Then each comma list after a colon and each whole number
    // is added to its values.
    const auto finish = [&] {
        if (options.empty()) return;
        text.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)")));
        static const QRegularExpression list(QStringLiteral(": ([a-z]+(?:, [a-z]+)*)")),
            number(QStringLiteral("\\b\\d+\\b"));
        for (const auto& m : list.globalMatch(text)) options.back().values << m.captured(1).split(QStringLiteral(", "));
        for (const auto& m : number.globalMatch(text)) options.back().values << m.captured(0);
    };
    // An option line is two spaces, an optional short form, the long name, an optional <argument>,
    // then its description.
    static const QRegularExpression start(QStringLiteral("^  (?:-\\w, )?(--[a-z-]+)(?: <[^>]+>)?\\s+(.*)$"));
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (const auto m = start.match(line); m.hasMatch()) {
            finish();
            options.push_back(Option{m.captured(1), {}});
            text = m.captured(2);
        } else if (!options.empty() && line.startsWith(QStringLiteral("     "))) {
            text += QLatin1Char(' ') + line.trimmed();
        }
    }
    // The last option has no following start line to close it.
    finish();
    return options;
}

// What a document says of an option: the README's line in its options list
// with the lines that continue it, or a manual page's paragraph.
QString entry(const QString& doc, const QString& option, bool manual) {
    if (manual) {
        // Manual pages escape each dash as \-, so they are turned back into plain dashes before
        // the option is searched.
        const QString plain = QString(doc).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        const qsizetype at =
            plain.indexOf(QRegularExpression(QStringLiteral("\\n\\.BI? ") + option + QStringLiteral("\\b")));
        if (at < 0) return {};
        // The paragraph ends at the next .TP or .SH. With neither, end is -1, the length passed to
        // mid is negative and the rest of the page is returned.
        const qsizetype end = plain.indexOf(QRegularExpression(QStringLiteral("\\n\\.(TP|SH)")), at + 1);
        return plain.mid(at, end - at);
    }
    const qsizetype at = doc.indexOf(QStringLiteral("\n    velmorin ") + option);
    if (at < 0) return {};
    // Steps from line break to line break while the next line is indented seven spaces, so the
    // entry takes its continuation lines and stops before the next option line. At the end of the
    // text indexOf gives -1 and mid returns the rest.
    qsizetype end = at + 1;
    do end = doc.indexOf(QLatin1Char('\n'), end + 1);
    while (end > 0 && doc.mid(end + 1).startsWith(QStringLiteral("       ")) &&
           !doc.mid(end + 1).startsWith(QStringLiteral("    velmorin")));
    return doc.mid(at, end - at);
}

class Documents : public ::testing::Test {
protected:
    // Runs the built program beside the test binary and reads what it prints for --help, waiting
    // up to 30 seconds.
    static QString help() {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmorin"), {QStringLiteral("--help")});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    const std::pair<const char*, bool> docs[3] = {
        {"README.md", false}, {"packaging/velmorin.1.in", true}, {"packaging/velmorin.it.1.in", true}};
};

TEST_F(Documents, ListEveryOptionWithItsValues) {
    const std::vector<Option> options = helpOptions(help());
    // Fewer than six options means the parse itself went wrong.
    ASSERT_GE(options.size(), 6u);
    // The parse itself: what --help says of the palettes and the zoom.
    const auto named = [&](const char* n) {
        return std::find_if(options.begin(), options.end(),
                            [&](const Option& o) { return o.name == QLatin1String(n); });
    };
    ASSERT_NE(named("--palette"), options.end());
    EXPECT_EQ(named("--palette")->values, paletteNames());
    ASSERT_NE(named("--zoom"), options.end());
    EXPECT_EQ(named("--zoom")->values, (QStringList{QString::number(kMinZoom), QString::number(kMaxZoom)}));
    ASSERT_NE(named("--language"), options.end());
    EXPECT_GE(named("--language")->values.size(), 2);
    // Every option in --help must have an entry in each document, and each value it names must
    // appear there as a whole word.
    for (const auto& [path, manual] : docs) {
        const QString doc = readSource(QLatin1String(path));
        for (const Option& o : options) {
            const QString said = entry(doc, o.name, manual);
            EXPECT_FALSE(said.isEmpty()) << path << " leaves out " << qPrintable(o.name);
            for (const QString& v : o.values)
                EXPECT_TRUE(said.contains(QRegularExpression(QStringLiteral("\\b") + v + QStringLiteral("\\b"))))
                    << path << ", " << qPrintable(o.name) << " leaves out " << qPrintable(v);
        }
    }
}

// Straight from the table, whatever --help makes of it.
TEST_F(Documents, NameEveryPalette) {
    for (const auto& [path, manual] : docs) {
        const QString said = entry(readSource(QLatin1String(path)), QStringLiteral("--palette"), manual);
        for (const PaletteRow& row : kPalettes)
            EXPECT_TRUE(said.contains(QLatin1String(row.name))) << path << " leaves out the palette " << row.name;
    }
}

// The entries are found where they are, and nowhere else.
TEST(DocumentEntries, StopAtTheNextOption) {
    const QString readme = QStringLiteral(
        "Options:\n\n    velmorin --palette NAME      one: a\n"
        "                                 b\n    velmorin --zoom P    c\n");
    EXPECT_EQ(entry(readme, QStringLiteral("--palette"), false),
              QStringLiteral("\n    velmorin --palette NAME      one: a\n                                 b"));
    // In the troff sample the escaped dashes come back plain, and the entry stops before the .TP
    // of --zoom.
    const QString page = QStringLiteral(".TP\n.BI \\-\\-palette \" NAME\"\nOne of\n.B a\n.TP\n.B \\-\\-zoom\nb\n");
    EXPECT_EQ(entry(page, QStringLiteral("--palette"), true),
              QStringLiteral("\n.BI --palette \" NAME\"\nOne of\n.B a"));
    EXPECT_TRUE(entry(page, QStringLiteral("--language"), true).isEmpty());
    const std::vector<Option> o =
        helpOptions(QStringLiteral("Uso: velmorin [opzioni]\n\nOpzioni:\n"
                                   "  -h, --help       Aiuto.\n"
                                   "  --language <l>   Lingua: it, en (senza: it).\n"
                                   "  --zoom <p>       Da 100 a\n"
                                   "                   300 (Ctrl + e Ctrl -).\n"
                                   "  --palette <c>    Colori: classic (classici), a (per\n"
                                   "                   il proiettore).\n"));
    // The usage and heading lines match no option, so four options remain.
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0].name, QStringLiteral("--help"));
    EXPECT_TRUE(o[0].values.isEmpty());
    EXPECT_EQ(o[1].values, (QStringList{"it", "en"}));
    // The range is joined across the continued line, and the "(Ctrl + e Ctrl -)" remark is dropped
    // before numbers are taken.
    EXPECT_EQ(o[2].values, (QStringList{"100", "300"}));
    // "(per il proiettore)" spans two help lines and is only cut because the continuation was
    // joined first.
    EXPECT_EQ(o[3].values, (QStringList{"classic", "a"}));
}

}  // namespace
