// SPDX-License-Identifier: MIT
// Odd input from outside the program: clipboard sources and scale factors.
#include "app/message_math.h"
#include "app/scale_math.h"
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <functional>

namespace {

// Each way a user can paste into the description box.
enum class Path { CtrlV, ShiftInsert, MiddleClick, ContextMenu, Drop };

// Gives each path a readable label, which the suite instantiation turns into the test name; the
// final empty string is reached only by a value outside the enum.
const char* name(Path p) {
    switch (p) {
    case Path::CtrlV: return "Ctrl+V";
    case Path::ShiftInsert: return "Shift+Insert";
    case Path::MiddleClick: return "middle click";
    case Path::ContextMenu: return "context menu";
    case Path::Drop: return "drop";
    }
    return "";
}

// Puts source in the clipboard (and the selection, where there is one) and
// pastes it into the box; a drop hands it over directly.
void paste(TextBox* box, Path path, QMimeData* source) {
    // Each clipboard path hands the source to the clipboard through setMimeData, which takes
    // ownership of it, so the caller must not delete it; only the drop path, which bypasses the
    // clipboard, deletes it itself.
    QClipboard* clipboard = QGuiApplication::clipboard();
    box->setFocus();
    // With the cursor at the end, pasted text is appended after the existing description, so the
    // tests can compare lengths and endings.
    box->moveCursor(QTextCursor::End);
    switch (path) {
    case Path::CtrlV:
        clipboard->setMimeData(source);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::ShiftInsert:
        clipboard->setMimeData(source);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Path::MiddleClick: {
        // The offscreen platform has no selection; the clipboard then stands in
        // for it and the box must still take the click in its stride.
        const QClipboard::Mode mode = clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
        clipboard->setMimeData(source, mode);
        // A point four pixels inside the viewport's bottom-right corner, so the click lands on the
        // viewport and not on its edge.
        const QPoint at = box->viewport()->rect().bottomRight() - QPoint(4, 4);
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, Qt::NoModifier, at);
        break;
    }
    case Path::ContextMenu: {
        clipboard->setMimeData(source);
        // The standard context menu belongs to the caller; the unique_ptr deletes it when this
        // case ends.
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        // The paste action is found by its object name; if it is missing, ASSERT_NE fails the test
        // and returns from paste at once.
        QAction* action = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        break;
    }
    case Path::Drop: {
        const QPointF at = box->viewport()->rect().center();
        // The enter event goes first, as it would in a real drag, and the drop follows at the same
        // point.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, source, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, source, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &drop);
        delete source;
        break;
    }
    }
    // Handles any events the paste posted, so the box's text is final before the caller checks it.
    QCoreApplication::processEvents();
}

// The single-phase mode's description in the box, the window shown.
class Paste : public ::testing::TestWithParam<Path> {
protected:
    // Selects the mode named above and waits until the window is exposed, so that key and mouse
    // events reach a mapped widget.
    void SetUp() override {
        w->Opt2_Click();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    }
    // dir is declared before w, so it is constructed first and destroyed last: the window is built
    // with its path and never outlives it.
    QTemporaryDir dir;
    Window w{dir.path()};
};

// An empty clipboard source crashed Qt's own insertion; nothing and non-text
// are ignored through every path, also while Hold is set.
TEST_P(Paste, NothingOrNoTextLeavesTheBoxAsItIsEvenUnderHold) {
    // A non-empty starting text means the final check catches text being removed as well as text
    // being added.
    const QString before = w->TxB->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "Hold set" : "running");
        // The check box is clicked only on the second pass, so that pass runs with Hold set.
        if (hold) QTest::mouseClick(w->ChH, Qt::LeftButton);
        // Four sources go in turn: one with no formats, an image only, text that is empty, and
        // markdown only; none of them has usable plain text.
        paste(w->TxB, GetParam(), new QMimeData);
        auto* picture = new QMimeData;
        picture->setImageData(QImage(8, 8, QImage::Format_RGB32));
        paste(w->TxB, GetParam(), picture);
        auto* emptyText = new QMimeData;
        emptyText->setText(QString());
        paste(w->TxB, GetParam(), emptyText);
        auto* markdown = new QMimeData;
        markdown->setData(QStringLiteral("text/markdown"), "# campo");
        paste(w->TxB, GetParam(), markdown);
        // After all four pastes the text must equal what it was before, on both passes.
        EXPECT_EQ(w->TxB->toPlainText(), before);
    }
}

// Text still pastes; of a source with text and more, only the text arrives.
TEST_P(Paste, TextArrivesAndNothingElse) {
    // Without a selection the middle click has nothing of its own to paste, so this path is
    // skipped here.
    if (GetParam() == Path::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection here; the real-window test pastes it";
    const QString before = w->TxB->toPlainText();
    auto* mixed = new QMimeData;
    mixed->setData(QStringLiteral("text/markdown"), "**grassetto**");
    mixed->setImageData(QImage(8, 8, QImage::Format_RGB32));
    mixed->setText(QStringLiteral("statore"));
    paste(w->TxB, GetParam(), mixed);
    const QString after = w->TxB->toPlainText();
    // "statore" is 7 characters, so an exact growth of 7 proves that neither the markdown nor the
    // image added anything.
    EXPECT_EQ(after.size(), before.size() + 7) << qPrintable(after);
    EXPECT_TRUE(after.contains(QStringLiteral("statore"))) << qPrintable(after);
    EXPECT_FALSE(after.contains(QStringLiteral("grassetto")));
}

// A megabyte on one line: the box takes up to its bound, lays out no more,
// and wraps the one long word inside its width.
TEST_P(Paste, AMegabyteOnOneLineStopsAtTheBoundAndWrapsInTheBox) {
    if (GetParam() == Path::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection here";
    const qsizetype before = w->TxB->toPlainText().size();
    auto* huge = new QMimeData;
    // 1 << 20 is 1,048,576 characters, far more than the box's bound.
    huge->setText(QString(1 << 20, QLatin1Char('a')));
    paste(w->TxB, GetParam(), huge);
    EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
    // Whatever length the box started with, only kMaxLength minus that length could be added.
    EXPECT_EQ(w->TxB->toPlainText().size() - before, TextBox::kMaxLength - before) << "only the room left";

    // QTextBlock::length counts the block separator as well, so the laid-out total can exceed the
    // plain text by one per block; the slack of 16 allows for that.
    qsizetype laidOut = 0;
    int widest = 0, lines = 0;
    for (QTextBlock b = w->TxB->document()->begin(); b.isValid(); b = b.next()) {
        laidOut += b.length();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = std::max(widest, int(layout->lineAt(i).naturalTextWidth()));
        lines += layout->lineCount();
    }
    EXPECT_LE(laidOut, TextBox::kMaxLength + 16) << "characters laid out";
    EXPECT_LE(widest, w->TxB->viewport()->width()) << "the long word breaks anywhere";
    // More than 50 lines confirms the word was spread across many lines rather than left on one.
    EXPECT_GT(lines, 50);

    // Full: typing and pasting add nothing; after a deletion one character goes in again.
    w->TxB->setFocus();
    w->TxB->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->TxB, QStringLiteral("xyz"));
    // The three letters and the Return are all refused, because the box is already full.
    QTest::keyClick(w->TxB, Qt::Key_Return);
    auto* more = new QMimeData;
    more->setText(QStringLiteral("statore"));
    paste(w->TxB, GetParam(), more);
    EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
    w->TxB->setFocus();
    w->TxB->moveCursor(QTextCursor::End);
    // Deleting one character makes room for exactly one: of "xy" only the x goes in, so the text
    // ends in x at full length again.
    QTest::keyClick(w->TxB, Qt::Key_Backspace);
    QTest::keyClicks(w->TxB, QStringLiteral("xy"));
    EXPECT_TRUE(w->TxB->toPlainText().endsWith(QLatin1Char('x')));
    EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
    // An input method's text is cut to the room as well.
    QTest::keyClick(w->TxB, Qt::Key_Backspace);
    // After the x is deleted, the committed string holds three è but only one fits; it follows the
    // last 'a' of the megabyte.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e8\u00e8\u00e8"));
    QCoreApplication::sendEvent(w->TxB, &commit);
    EXPECT_TRUE(w->TxB->toPlainText().endsWith(QStringLiteral("a\u00e8")));
    EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
}

INSTANTIATE_TEST_SUITE_P(Paths, Paste,
                         ::testing::Values(Path::CtrlV, Path::ShiftInsert, Path::MiddleClick, Path::ContextMenu,
                                           Path::Drop),
                         [](const auto& info) {
                             // Test names may contain only letters, digits and underscores, so
                             // "Ctrl+V" becomes "Ctrl_V" and "middle click" becomes
                             // "middle_click"; the cast to uchar keeps isalnum defined for any
                             // char value.
                             std::string n = name(info.param);
                             for (char& c : n)
                                 if (!std::isalnum(uchar(c))) c = '_';
                             return n;
                         });

TEST(ScaleFactor, OnlyFactorsWithinTheRangeAreKept) {
    struct Case {
        const char* value;
        bool refused;
        double factor;
    };
    // Accepted values run from 1 to 4, allowing surrounding whitespace, a plus sign and an
    // exponent; a refused value too large, such as "4.01", "1e400" or "inf", falls back to 4,
    // while one too small or malformed ("0", "-inf", "1,5", "0x2", "") falls back to 1.
    const Case cases[] = {
        {"1", false, 1},     {"2", false, 2},    {" 1.5\n", false, 1.5}, {"+3", false, 3},    {"4", false, 4},
        {"4.0e0", false, 4}, {"1.0", false, 1},  {"0", true, 1},         {"-0", true, 1},     {"-2", true, 1},
        {"0.5", true, 1},    {"0.999", true, 1}, {"1e-400", true, 1},    {"-1e400", true, 1}, {"-inf", true, 1},
        {"4.01", true, 4},   {"100", true, 4},   {"1e400", true, 4},     {"inf", true, 4},    {"abc", true, 1},
        {"2x", true, 1},     {"1,5", true, 1},   {"nan", true, 1},       {"", true, 1},       {"+", true, 1},
        {"+-2", true, 1},    {"0x2", true, 1},
    };
    for (const Case& c : cases) {
        const ScaleFactorChoice got = chooseScaleFactor(c.value);
        EXPECT_EQ(got.refused, c.refused) << '"' << c.value << '"';
        EXPECT_EQ(got.factor, c.factor) << '"' << c.value << '"';
    }
}

TEST(Messages, EchoedValuesAreEscapedAndCut) {
    const struct {
        QString value;
        QString shown;
    } cases[] = {
        {QStringLiteral("150"), QStringLiteral("150")},
        {QStringLiteral("\x1b[31mrosso\x1b[0m"), QStringLiteral("\\e[31mrosso\\e[0m")},
        {QStringLiteral("a\nb\rc\td\x07"
                        "e\x7f"),
         QStringLiteral("a\\nb\\rc\\td\\x07e\\x7f")},
        {QStringLiteral("\u009b2J"), QStringLiteral("\\x9b2J")},                    // the one-byte CSI
        {QStringLiteral("abc\u202Efdp.exe"), QStringLiteral("abc\\u202efdp.exe")},  // right-to-left override
        {QStringLiteral("x\u2028y"), QStringLiteral("x\\u2028y")},
        {QStringLiteral("velocit\u00e0 \U0001F600"), QStringLiteral("velocit\u00e0 \U0001F600")},
        {QString(80, QLatin1Char('9')), QString(80, QLatin1Char('9'))},
        {QString(81, QLatin1Char('9')), QString(79, QLatin1Char('9')) + QStringLiteral("\u2026")},
        {QString(20000, QLatin1Char('\n')),
         QString(39, QLatin1Char('n')).replace(QLatin1String("n"), QLatin1String("\\n")) + QStringLiteral("\u2026")},
        {QString(79, QLatin1Char('a')) + QStringLiteral("\U0001F600"),
         QString(79, QLatin1Char('a')) + QStringLiteral("\u2026")},
    };
    for (const auto& c : cases) {
        const QString got = printable(c.value);
        EXPECT_EQ(got, c.shown) << c.value.left(40).toStdString();
        EXPECT_LE(got.size(), kEchoedLength);
        for (QChar ch : got) EXPECT_FALSE(ch.category() == QChar::Other_Control) << "a raw control character";
    }
    // A lone half of a surrogate pair is replaced, not echoed.
    const QChar lone[] = {QChar(0xD800), QLatin1Char('x')};
    // A high surrogate with nothing after it becomes U+FFFD, and the x that follows is kept.
    EXPECT_EQ(printable(QStringView(lone, 2)), QStringLiteral("\uFFFDx"));
    // The byte-array form escapes the same way: an escape sequence ending in BEL comes out fully
    // visible.
    EXPECT_EQ(printable(QByteArray("\x1b]0;titolo\x07")), QStringLiteral("\\e]0;titolo\\x07"));
}

// Every source of the display scale, and what the program makes of it.
TEST(ScaleSources, EachSourceAndTheirProductStayWithinTheRange) {
    // The list has six entries, but the empty one between ";;" is skipped, leaving five; an entry
    // like "HDMI-1=100" carries a name, and a bare value has an empty name.
    const auto screens = parseScreenScales("2;HDMI-1=100;;DP-2=0.1;nan;1.5x");
    ASSERT_EQ(screens.size(), 5u);
    const struct {
        const char* name;
        double factor;
        bool refused;
    } parsed[] = {{"", 2, false}, {"HDMI-1", 4, true}, {"DP-2", 1, true}, {"", 1, true}, {"", 1, true}};
    for (size_t i = 0; i < screens.size(); ++i) {
        EXPECT_EQ(screens[i].name, parsed[i].name) << i;
        EXPECT_EQ(screens[i].factor, parsed[i].factor) << i;
        EXPECT_EQ(screens[i].refused, parsed[i].refused) << i;
    }
    EXPECT_TRUE(parseScreenScales("").empty());

    const struct {
        double dpi, scale;
    } dpis[] = {{96, 1}, {48, 1}, {72, 1}, {144, 1.5}, {384, 4}, {480, 4}, {0, 1}, {-96, 1}, {NAN, 1}, {INFINITY, 4}};
    for (const auto& d : dpis) EXPECT_EQ(desktopScaleOf(d.dpi), d.scale) << d.dpi << " dpi";

    const struct {
        double qt, screen, desktop, factor;
        bool capped;
    } products[] = {{1, 1, 1, 1, false}, {2, 1, 1.5, 3, false}, {4, 1, 5, 4, true},
                    {4, 4, 4, 4, true},  {1, 1, 0.5, 1, false}, {2, 2, 1, 4, false}};
    for (const auto& p : products) {
        const CombinedScale c = combineScales(p.qt, p.screen, p.desktop);
        EXPECT_EQ(c.factor, p.factor) << p.qt << " x " << p.screen << " x " << p.desktop;
        EXPECT_EQ(c.capped, p.capped) << p.qt << " x " << p.screen << " x " << p.desktop;
        EXPECT_LE(largestCanvasBytes(c.factor, kLargestZoom), kCanvasBudgetBytes);
    }

    // A window of any size: the scene's factor never takes a canvas past the budget.
    for (double fit : {0.001, 1.0, 12.0, 32.7, 1e9}) {
        for (double dpr : {1.0, 2.0, 0.5}) {
            const double f = sceneFactor(fit, dpr);
            EXPECT_LE(f, fit);
            // A device pixel ratio below 1 is counted as 1, so the budget check uses at least the
            // scene factor itself.
            EXPECT_LE(largestCanvasBytes(f * std::max(1.0, dpr), 1), kCanvasBudgetBytes) << fit << " at " << dpr;
        }
    }
    // A large fit is cut to kMaxSceneFactor, while 1.5 passes through unchanged.
    EXPECT_EQ(sceneFactor(32.7, 1), kMaxSceneFactor);
    EXPECT_EQ(sceneFactor(1.5, 1), 1.5);
}

TEST(ScaleFactor, TheLargestFactorIsTheLargestWholeOneWithinTheBudget) {
    EXPECT_LE(largestCanvasBytes(kMaxScaleFactor, kLargestZoom), kCanvasBudgetBytes);
    // kMaxScaleFactor fits the budget at the largest zoom and the next whole factor does not, so
    // it is the largest whole factor that does.
    EXPECT_GT(largestCanvasBytes(kMaxScaleFactor + 1, kLargestZoom), kCanvasBudgetBytes);
    EXPECT_EQ(largestCanvasBytes(1, 1), 987.0 * 361 * 4);
}

TEST(ScaleFactor, TheRefusalIsOneLineNamingTheValueAndTheRange) {
    EXPECT_EQ(scaleFactorRefusal("0", 1), "velmorin: QT_SCALE_FACTOR=0 non valido; uso 1 (ammessi da 1 a 4)\n");
    EXPECT_EQ(scaleFactorRefusal("100", 4), "velmorin: QT_SCALE_FACTOR=100 non valido; uso 4 (ammessi da 1 a 4)\n");
    // Even a 500-character value yields a message with a single newline, at its very end.
    const std::string longValue(500, '9');
    const std::string line = scaleFactorRefusal(longValue, 4);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.back(), '\n');
    // The value is escaped as printable does it; the three numbers are the value used and the
    // lowest and highest allowed.
    EXPECT_EQ(scaleRefusal("QT_SCREEN_SCALE_FACTORS", "\x1b[2J\n", 1, 1, 4),
              "velmorin: QT_SCREEN_SCALE_FACTORS=\\e[2J\\n non valido; uso 1 (ammessi da 1 a 4)\n");
    EXPECT_EQ(scaleRefusal("QT_FONT_DPI", "48", 96, 96, 384),
              "velmorin: QT_FONT_DPI=48 non valido; uso 96 (ammessi da 96 a 384)\n");
}

}  // namespace

namespace {

// Assistive technology edits the box through Qt's accessible interface, past
// every key and paste handler: the bound holds there too.
TEST(DescriptionBound, HoldsThroughTheAccessibleInterface) {
    Window w{buildDir()};
    w->TimerScroll->setEnabled(false);
    // 100,000 characters, well beyond the bound, so every edit must be cut.
    const QString huge(100000, QLatin1Char('x'));
    struct Case {
        const char* name;
        // Each edit is given the current length, so the cases can address the end of the text or
        // the whole of it.
        std::function<void(QAccessibleEditableTextInterface*, int length)> edit;
    };
    const Case cases[] = {
        {"insert at the start", [&](auto* e, int) { e->insertText(0, huge); }},
        {"insert at the end", [&](auto* e, int length) { e->insertText(length, huge); }},
        {"replace everything", [&](auto* e, int length) { e->replaceText(0, length, huge); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the same six-character text.
        w->TxB->setPlainText(QStringLiteral("Motore"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->TxB);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->editableTextInterface(), nullptr);
        c.edit(a->editableTextInterface(), w->TxB->toPlainText().size());
        EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
    }
    // A line set by the program is held to the same bound.
    w->TxB->setText(huge);
    EXPECT_EQ(w->TxB->toPlainText().size(), TextBox::kMaxLength);
}

}  // namespace
