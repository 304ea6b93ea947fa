// SPDX-License-Identifier: MIT
// What configureApplication gives every window: the desktop's name for the
// program, and Qt's own texts in Italian like the rest of the interface.
#include "support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QMenu>

namespace {

// The desktop matches the window to its menu entry and icon by this name.
TEST(Application, ReportsTheIdOfItsDesktopEntry) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VELMORIN_APP_ID));
}

TEST(QtTexts, DescriptionContextMenuIsItalian) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation is not installed (qt6-translations-l10n)";
    QTemporaryDir dir;
    Window w{dir.path()};
    w->Opt4_Click();  // a mode with a description
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    QWidget* target = w->TxB->viewport();

    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    const QImage picture = grabImage(menu);
    menu->close();

    ASSERT_FALSE(texts.isEmpty()) << "the menu has no entries";
    for (const char* wanted : {"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"})
        EXPECT_TRUE(texts.contains(QLatin1String(wanted))) << wanted << " not in: " << texts.join(u", ").toStdString();
    for (const char* english : {"Undo", "Copy", "Paste", "Select All"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;

    // The menu shows something: text pixels darker than its background.
    ASSERT_FALSE(picture.isNull());
    const QRgb background = picture.pixel(picture.width() - 3, picture.height() / 2);
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) + 80 < qGray(background);
    EXPECT_GT(dark, 50);
}

}  // namespace
