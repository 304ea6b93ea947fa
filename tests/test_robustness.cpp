// SPDX-License-Identifier: MIT
// Odd input from outside the program: clipboard sources and scale factors.
#include "app/scale_math.h"
#include "support.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <cmath>

namespace {

// Each way a user can paste into the description box.
enum class Path { CtrlV, ShiftInsert, MiddleClick, ContextMenu, Drop };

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
    QClipboard* clipboard = QGuiApplication::clipboard();
    box->setFocus();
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
        const QPoint at = box->viewport()->rect().bottomRight() - QPoint(4, 4);
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, Qt::NoModifier, at);
        break;
    }
    case Path::ContextMenu: {
        clipboard->setMimeData(source);
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QAction* action = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        break;
    }
    case Path::Drop: {
        const QPointF at = box->viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, source, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, source, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box->viewport(), &drop);
        delete source;
        break;
    }
    }
    QCoreApplication::processEvents();
}

// The single-phase mode's description in the box, the window shown.
class Paste : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override {
        w->Opt2_Click();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    }
    QTemporaryDir dir;
    Window w{dir.path()};
};

// An empty clipboard source crashed Qt's own insertion; nothing and non-text
// are ignored through every path, also while Hold is set.
TEST_P(Paste, NothingOrNoTextLeavesTheBoxAsItIsEvenUnderHold) {
    const QString before = w->TxB->toPlainText();
    ASSERT_FALSE(before.isEmpty());
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "Hold set" : "running");
        if (hold) QTest::mouseClick(w->ChH, Qt::LeftButton);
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
        EXPECT_EQ(w->TxB->toPlainText(), before);
    }
}

// Text still pastes; of a source with text and more, only the text arrives.
TEST_P(Paste, TextArrivesAndNothingElse) {
    if (GetParam() == Path::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection here; the real-window test pastes it";
    const QString before = w->TxB->toPlainText();
    auto* mixed = new QMimeData;
    mixed->setData(QStringLiteral("text/markdown"), "**grassetto**");
    mixed->setImageData(QImage(8, 8, QImage::Format_RGB32));
    mixed->setText(QStringLiteral("statore"));
    paste(w->TxB, GetParam(), mixed);
    const QString after = w->TxB->toPlainText();
    EXPECT_EQ(after.size(), before.size() + 7) << qPrintable(after);
    EXPECT_TRUE(after.contains(QStringLiteral("statore"))) << qPrintable(after);
    EXPECT_FALSE(after.contains(QStringLiteral("grassetto")));
}

INSTANTIATE_TEST_SUITE_P(Paths, Paste,
                         ::testing::Values(Path::CtrlV, Path::ShiftInsert, Path::MiddleClick, Path::ContextMenu,
                                           Path::Drop),
                         [](const auto& info) {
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

TEST(ScaleFactor, TheLargestFactorIsTheLargestWholeOneWithinTheBudget) {
    EXPECT_LE(largestCanvasBytes(kMaxScaleFactor, kLargestZoom), kCanvasBudgetBytes);
    EXPECT_GT(largestCanvasBytes(kMaxScaleFactor + 1, kLargestZoom), kCanvasBudgetBytes);
    EXPECT_EQ(largestCanvasBytes(1, 1), 987.0 * 361 * 4);
}

TEST(ScaleFactor, TheRefusalIsOneLineNamingTheValueAndTheRange) {
    EXPECT_EQ(scaleFactorRefusal("0", 1), "velmorin: QT_SCALE_FACTOR=0 non valido; uso 1 (ammessi da 1 a 4)\n");
    EXPECT_EQ(scaleFactorRefusal("100", 4), "velmorin: QT_SCALE_FACTOR=100 non valido; uso 4 (ammessi da 1 a 4)\n");
    const std::string longValue(500, '9');
    const std::string line = scaleFactorRefusal(longValue, 4);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.back(), '\n');
}

}  // namespace
