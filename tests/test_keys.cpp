// SPDX-License-Identifier: MIT
// A key for every control, the key help and the context menu.
#include "commands/commands.h"
#include "flux/flux_trace.h"
#include "phasors/phasor_view.h"
#include "scope/scope_readout_math.h"
#include "support.h"
#include "window/command_rows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include <functional>

namespace {

// Exercises the keyboard command layer, where keys are looked up in one command table through
// commandTable, commandForKey, keyName and keyHelpRows. The tests check that each key acts, moves
// the focus to what it worked, and is named in tooltips, in the key help dialog and in the context
// menu built by the window's commands object. Each test starts from a shown, active window built
// in its own temporary directory, with TimerScroll stopped so that only the test changes the
// scene. TearDown closes popups left open, and openMenu tells the window's own context menu, named
// "contextMenu", apart from any other popup. Menus are rebuilt with buildContextMenu at each read,
// so their item states follow the mode, Hold and zoom set just before.
class Keys : public ::testing::Test {
protected:
    // One tick is run by hand and the timer is then switched off, so values such as ScopeX change
    // only when a test's key or click changes them.
    void SetUp() override {
        w->TimerScroll_Timer();
        w->TimerScroll->setEnabled(false);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    }
    // Closes popups one by one until none is active, so a menu or panel opened by one test is not
    // found by the next.
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // Where a key lands: the focused control, or the window.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get();
        QTest::keyClick(at, Qt::Key(k), mods);
    }
    QMenu* openMenu() {
        // qobject_cast gives null for a popup that is not a QMenu, and the name check rejects any
        // menu but the window's own.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->objectName() == QLatin1String("contextMenu") ? menu : nullptr;
    }
    QTemporaryDir dir;
    Window w{dir.path()};
};

// Each case runs twice, each time in a freshly built window. With focus on ChH, outside the
// description, the key must act and give expected. With focus on TxB the key is typing, so the
// value must stay expectedInText, the value it had before. For "5 chooses Trifase", mode 2 is
// chosen; 5 from ChH gives mode 4, while 5 typed into TxB leaves mode 2.
TEST_F(Keys, EveryControlHasAKeyThatActsOutsideTheDescriptionOnly) {
    struct Case {
        const char* name;
        int mode;  // winding chosen first
        bool held;
        int key;
        Qt::KeyboardModifiers mods;
        std::function<int(Form1&)> read;
        int expected;        // after the key, focus outside the description
        int expectedInText;  // after the key, focus in the description (its value before)
    };
    const auto mode = [](Form1& f) { return int(f.state.WindingMode); };
    const auto speed = [](Form1& f) { return int(f.state.Speed); };
    const auto hold = [](Form1& f) { return int(f.ChH->value()); };
    const auto pitch = [](Form1& f) { return int(f.state.PitchOffset); };
    const auto sweep = [](Form1& f) { return int(f.state.ScopeX); };
    // The gain reads as 1, 2 or 10: 1 if OpOS1 is checked, else 2 if OpOS2 is checked, else 10.
    const auto gain = [](Form1& f) { return f.OpOS1->value() ? 1 : f.OpOS2->value() ? 2 : 10; };
    const auto rectified = [](Form1& f) { return int(f.OpOsC->value()); };
    const auto timeBase = [](Form1& f) { return f.timeBaseIndex(); };
    const auto flux = [](Form1& f) { return int(f.fluxTrace().shown()); };
    const auto phasors = [](Form1& f) { return int(f.phasorView()->isVisible()); };
    const auto none = Qt::NoModifier;
    // Worked cases: ". steps" starts from ScopeX 0 and expects 5; A and R move PitchOffset by +4
    // and -4 only in mode 1, where the turn is shown; "9 is no winding" leaves mode 4 both ways; X
    // from gain 1 gives 2.
    const Case cases[] = {
        {"1 chooses Conduttore", 4, false, Qt::Key_1, none, mode, 0, 4},
        {"5 chooses Trifase", 2, false, Qt::Key_5, none, mode, 4, 2},
        {"8 chooses HUB -MOTORE", 2, false, Qt::Key_8, none, mode, 7, 2},
        {"keypad 3 chooses Monofase", 4, false, Qt::Key_3, Qt::KeypadModifier, mode, 2, 4},
        {"9 is no winding", 4, false, Qt::Key_9, none, mode, 4, 4},
        {"Shift+1 chooses Conduttore (digits need Shift on some keyboards)", 4, false, Qt::Key_1, Qt::ShiftModifier,
         mode, 0, 4},
        {"a locked winding stays", 4, true, Qt::Key_2, none, mode, 4, 4},
        {"+ speeds up", 4, false, Qt::Key_Plus, none, speed, 1, 0},
        {"keypad + speeds up", 4, false, Qt::Key_Plus, Qt::KeypadModifier, speed, 1, 0},
        {"Shift++ speeds up", 4, false, Qt::Key_Plus, Qt::ShiftModifier, speed, 1, 0},
        {"- at 0 stays", 4, false, Qt::Key_Minus, none, speed, 0, 0},
        {"+ while held does nothing", 4, true, Qt::Key_Plus, none, speed, 0, 0},
        {"P holds", 4, false, Qt::Key_P, none, hold, 1, 0},
        {"Pause holds", 4, false, Qt::Key_Pause, none, hold, 1, 0},
        {"P releases", 4, true, Qt::Key_P, none, hold, 0, 1},
        {". steps while held", 4, true, Qt::Key_Period, none, sweep, 5, 0},
        {"keypad , steps while held", 4, true, Qt::Key_Comma, Qt::KeypadModifier, sweep, 5, 0},
        {". does nothing when running", 4, false, Qt::Key_Period, none, sweep, 0, 0},
        {"A widens the turn", 1, false, Qt::Key_A, none, pitch, 4, 0},
        {"R narrows the turn", 1, false, Qt::Key_R, none, pitch, -4, 0},
        {"A without the turn shown does nothing", 0, false, Qt::Key_A, none, pitch, 0, 0},
        {"X steps the gain", 4, false, Qt::Key_X, none, gain, 2, 1},
        {"X without the oscilloscope does nothing", 0, false, Qt::Key_X, none, gain, 1, 1},
        {"C switches the coupling", 4, false, Qt::Key_C, none, rectified, 1, 0},
        {"Ctrl+C is no coupling", 4, false, Qt::Key_C, Qt::ControlModifier, rectified, 0, 0},
        {"T steps the time base", 4, false, Qt::Key_T, none, timeBase, 1, 0},
        {"T while held too", 4, true, Qt::Key_T, none, timeBase, 1, 0},
        {"F shows the flux", 4, false, Qt::Key_F, none, flux, 1, 0},
        {"F without the oscilloscope does nothing", 0, false, Qt::Key_F, none, flux, 0, 0},
        {"V opens the phasor view", 6, false, Qt::Key_V, none, phasors, 1, 0},
    };
    for (const Case& c : cases) {
        for (bool inText : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inText ? ", description focused" : ""));
            // The fixture's directory is shared, but each run builds its own window and stops its
            // timer, as SetUp does.
            Window f(dir.path());
            f->TimerScroll->setEnabled(false);
            OptionButton* modes[8] = {f->Opt0, f->Opt1, f->Opt2, f->Opt3, f->Opt4, f->Opt5, f->Opt6, f->Opt7};
            modes[c.mode]->click();
            // ScopeX is zeroed after the mode click, so one step reads exactly 5.
            f->state.ScopeX = 0;
            if (c.held) f->ChH->click();
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
            // The description is shown in the oscilloscope modes only; the turn has none.
            if (inText && !f->TxB->isVisible()) continue;
            QWidget* focus = inText ? static_cast<QWidget*>(f->TxB) : f->ChH;
            focus->setFocus();
            ASSERT_TRUE(focus->hasFocus());
            QTest::keyClick(focus, Qt::Key(c.key), c.mods);
            EXPECT_EQ(c.read(*f.form), inText ? c.expectedInText : c.expected);
            // Inside the description, a plain, Shift or keypad key types a character and marks the
            // document modified, while Ctrl combinations and Pause type nothing. Outside it, no
            // key may write into the description.
            const bool writes = inText && !(c.mods & Qt::ControlModifier) && c.key != Qt::Key_Pause;
            EXPECT_EQ(f->TxB->document()->isModified(), writes) << "what the key wrote into the description";
        }
    }
}

// The focus follows the key to the control it worked, so that a screen reader
// speaks the new state; a key that did nothing leaves the focus where it was.
TEST_F(Keys, AKeyThatWorksAControlMovesTheFocusToIt) {
    // One window serves every case. Each case releases Hold, chooses its mode, sets Hold if asked,
    // and starts the focus on Opt7, or on ChH when held. It then checks where the focus is after
    // one key. expected takes the form so it can name widgets reached through speech().
    struct Case {
        const char* name;
        int mode;
        bool held;
        int key;
        std::function<QWidget*(Form1&)> expected;
    };
    const Case cases[] = {
        {"5 to Trifase", 2, false, Qt::Key_5, [](Form1& f) { return f.Opt4; }},
        {"1 to Conduttore", 4, false, Qt::Key_1, [](Form1& f) { return f.Opt0; }},
        {"X to the gain it chose", 4, false, Qt::Key_X, [](Form1& f) { return f.OpOS2; }},
        {"C to the coupling it chose", 4, false, Qt::Key_C, [](Form1& f) { return f.OpOsC; }},
        {"P to Hold", 4, false, Qt::Key_P, [](Form1& f) { return f.ChH; }},
        // The speed, a slider, is heard as it changes under the focus; its buttons are not.
        {"+ to the speed", 4, false, Qt::Key_Plus, [](Form1& f) { return f.speech().speedLevel()->focusWidget(); }},
        {"- to the speed", 4, false, Qt::Key_Minus, [](Form1& f) { return f.speech().speedLevel()->focusWidget(); }},
        {"A to <--->", 1, false, Qt::Key_A, [](Form1& f) { return f.BtRight; }},
        {"R to >---<", 1, false, Qt::Key_R, [](Form1& f) { return f.Btleft; }},
        {"a locked winding keeps the focus", 4, true, Qt::Key_2, [](Form1& f) { return f.ChH; }},
        {"X without the oscilloscope keeps the focus", 0, false, Qt::Key_X, [](Form1& f) { return f.Opt7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hold from the previous case is released first, since a control locked by Hold would
        // ignore the mode click.
        if (w->ChH->value()) w->ChH->click();
        OptionButton* modes[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
        modes[c.mode]->click();
        if (c.held) w->ChH->click();
        QWidget* start = c.held ? static_cast<QWidget*>(w->ChH) : w->Opt7;  // what "Hold" leaves usable
        start->setFocus();
        ASSERT_TRUE(start->hasFocus());
        QTest::keyClick(start, Qt::Key(c.key));
        // For a key that does nothing, the expected widget is the one the focus started on, Opt7
        // or ChH.
        EXPECT_EQ(QApplication::focusWidget(), c.expected(*w.form));
    }
}

// Enter is sent with the keypad modifier, the one it carries from the keypad. Two presses on
// BtPlus give Speed 2, Opt3 gives mode 3, and ChH ends held.
TEST_F(Keys, EnterAndReturnWorkTheFocusedButtonLikeSpace) {
    w->Opt4->click();
    const std::pair<QAbstractButton*, int> presses[] = {
        {w->BtPlus, Qt::Key_Return}, {w->BtPlus, Qt::Key_Enter}, {w->Opt3, Qt::Key_Return},
        {w->OpOsC, Qt::Key_Enter},   {w->ChH, Qt::Key_Return},
    };
    for (const auto& [button, k] : presses) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key(k), k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    EXPECT_EQ(w->state.Speed, 2);
    EXPECT_EQ(w->state.WindingMode, 3);
    EXPECT_TRUE(w->OpOsC->value());
    EXPECT_EQ(w->ChH->value(), 1);
    // In the description Return starts a new line, and nothing else.
    w->ChH->click();
    w->Opt4->click();
    w->TxB->setFocus();
    QTest::keyClick(w->TxB, Qt::Key_Return);
    EXPECT_EQ(w->ChH->value(), 0);
    EXPECT_EQ(w->state.Speed, 2);
}

// The fixed pairs pin the exact text for some controls. The loop below derives the expected text
// from the table with keyName, skipping rows with no controls or no tooltip line.
TEST_F(Keys, EveryControlsTooltipNamesItsKey) {
    const std::pair<QWidget*, const char*> tips[] = {
        {w->Opt0, "Tasto: 1"},           {w->Opt1, "Tasto: 2"},           {w->Opt4, "Tasto: 5"},
        {w->Opt7, "Tasto: 8"},           {w->BtPlus, "Tasto: +"},         {w->Btminus, "Tasto: -"},
        {w->BtRight, "Tasto: A"},        {w->Btleft, "Tasto: R"},         {w->OpOS1, "Tasto: X, a turno"},
        {w->OpOs3, "Tasto: X, a turno"}, {w->OpOsC, "Tasto: C, a turno"}, {w->ChH, "Tasto: P o Pausa"},
    };
    for (const auto& [control, key] : tips)
        EXPECT_TRUE(control->toolTip().contains(QString::fromUtf8(key)))
            << control->accessibleName().toStdString() << ": " << control->toolTip().toStdString();
    // Every control of every row with a tooltip line: a new command is checked without a new line here.
    for (const CommandRow& row : commandTable()) {
        if (!row.controls || !row.tip) continue;
        for (QAbstractButton* control : row.controls(*w.form))
            EXPECT_TRUE(control->toolTip().contains(QStringLiteral("Tasto: ") + keyName(commandTable(), row.command)))
                << control->accessibleName().toStdString() << ": " << control->toolTip().toStdString();
    }
    // A speed change may rewrite BtPlus's tooltip, so the key line must still end it; ChH's
    // tooltip must also name the period step.
    w->BtPlus->click();
    EXPECT_TRUE(w->BtPlus->toolTip().endsWith(QStringLiteral("Tasto: +"))) << "kept as the speed changes";
    EXPECT_TRUE(w->ChH->toolTip().contains(QStringLiteral(". fa un passo avanti")));
}

// F1 must open the help even with the focus in TxB. Each row's keys are compared after
// toHtmlEscaped, so characters such as < or > are matched in their escaped form in the label's
// text.
TEST_F(Keys, F1OpensTheKeyHelpEvenFromTheDescriptionAndEscapeClosesIt) {
    w->Opt4->click();
    w->TxB->setFocus();
    QTest::keyClick(w->TxB, Qt::Key_F1);
    QDialog* help = w->commands().keyHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const QString text = help->findChild<QLabel*>()->text();
    for (const KeyHelpRow& row : keyHelpRows(commandTable())) EXPECT_TRUE(text.contains(row.keys.toHtmlEscaped()));
    // T's line names every time base of the table, so a new one is named without a new text.
    for (const TimeBase& tb : kTimeBases)
        EXPECT_TRUE(text.contains(timeBaseText(tb).remove(QStringLiteral("/div")))) << timeBaseText(tb).toStdString();
    for (const char* k : {"1 … 8", "+", "-", "A", "R", "X", "C", "P o Pausa", ".", "Invio", "F1", "Ctrl+C", "Ctrl+S",
                          "Ctrl+E", "F11", "Esc", "Menu o Maiusc+F10", "tasto destro", "clic"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(k).toHtmlEscaped())) << k;
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // The window's keys work on while the panel is open.
    QTest::keyClick(help, Qt::Key_P);
    EXPECT_EQ(w->ChH->value(), 1);
    // P has just set Hold, so the period steps; reading ScopeX first lets the check be +5 from any
    // start.
    const int16_t x = w->state.ScopeX;
    QTest::keyClick(help, Qt::Key_Period);
    EXPECT_EQ(w->state.ScopeX, x + 5);
    EXPECT_TRUE(help->isVisible());
    // Escape closes the panel only; the window must not be left in full screen.
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(w->presenter().fullScreen());
}

// The panels are drawn by Qt at 1:1: the scene's factor is the only scale they get.
TEST_F(Keys, KeyHelpAndMenuFollowTheScenesScale) {
    w->commands().showKeyHelp();
    QDialog* help = w->commands().keyHelp();
    ASSERT_NE(help, nullptr);
    const QFont base = QApplication::font();
    const QSize small = help->sizeHint();
    struct Case {
        double display;
        int zoom;
    };
    for (const Case& c : {Case{1, 100}, Case{1, 200}, Case{2, 150}, Case{1.5, 100}}) {
        SCOPED_TRACE(std::to_string(c.display) + " x " + std::to_string(c.zoom) + " %");
        w->presenter().setDisplayScale(c.display);
        w->presenter().setZoom(c.zoom);
        const double factor = c.display * c.zoom / 100;
        // The font checks assume this factor, so the case stops here if the client's scale
        // differs.
        ASSERT_DOUBLE_EQ(w->client->scale(), factor) << "the screen holds the scene";
        EXPECT_DOUBLE_EQ(help->font().pointSizeF(), base.pointSizeF() * factor);
        EXPECT_GT(help->sizeHint().width(), small.width() * factor * 0.8);
        // The unique_ptr deletes each built menu at the end of its iteration.
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), base.pointSizeF() * factor);
    }
}

// Context-menu events are sent straight to each widget at (3, 3). QTRY waits up to 2 s for some
// popup, then openMenu tells whether it is the window's own. Every place except the description's
// viewport must give the window's menu.
TEST_F(Keys, ContextMenuFromTheRightButtonOutsideTheDescriptionAndFromTheKeys) {
    w->Opt4->click();
    // Right button: every element passes it on to the window but the description.
    struct Place {
        const char* name;
        QWidget* widget;
        bool ours;
    };
    const Place places[] = {{"rotor view", w->Pc0->client(), true},
                            {"oscilloscope", w->Pc7->client(), true},
                            {"button", w->BtPlus, true},
                            {"window face", w->client, true},
                            {"description", w->TxB->viewport(), false}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const QPoint at(3, 3);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, p.widget->mapToGlobal(at));
        QApplication::sendEvent(p.widget, &e);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 2000);
        EXPECT_EQ(openMenu() != nullptr, p.ours);
        // Closing the popup keeps the next place from seeing this one.
        QApplication::activePopupWidget()->close();
    }
    // A control locked by "Hold" passes the right button on too.
    w->ChH->click();
    {
        const QPoint at(3, 3);
        // While Hold locks Opt2, a right-button event on it must still reach the window's menu.
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->Opt2->mapToGlobal(at));
        QApplication::sendEvent(w->Opt2, &e);
        QTRY_VERIFY_WITH_TIMEOUT(openMenu(), 2000);
        openMenu()->close();
    }
    w->ChH->click();
    struct Press {
        const char* name;
        QWidget* focus;
        int key;
        Qt::KeyboardModifiers mods;
        bool ours;
    };
    // The Menu key and Shift+F10 open the window's menu from controls; in the description,
    // Shift+F10 opens some other popup.
    const Press presses[] = {{"Menu key", w->BtPlus, Qt::Key_Menu, Qt::NoModifier, true},
                             {"Shift+F10", w->Opt4, Qt::Key_F10, Qt::ShiftModifier, true},
                             {"Shift+F10 in the description", w->TxB, Qt::Key_F10, Qt::ShiftModifier, false}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        p.focus->setFocus();
        QTest::keyClick(p.focus, Qt::Key(p.key), p.mods);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 2000);
        EXPECT_EQ(openMenu() != nullptr, p.ours);
        QApplication::activePopupWidget()->close();
    }
}

// A greyed item says why in its tooltip; one that acts has none of its own.
TEST_F(Keys, AGreyedMenuItemSaysWhy) {
    // tip builds a fresh menu and matches the item name before the tab, ahead of the shortcut
    // column. It returns an empty string for an enabled item and the tooltip for a greyed one. It
    // returns "hidden" when the menu shows no tooltips and "missing" when no item matches, so both
    // failures show in the compared text.
    const auto tip = [this](const QString& name) {
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        for (QAction* a : menu->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == name)
                return a->isEnabled() ? QString() : menu->toolTipsVisible() ? a->toolTip() : QStringLiteral("hidden");
        return QStringLiteral("missing");
    };
    w->Opt4->click();
    // With Hold off and the zoom at 100 %, the step, Riduci and 100 % items are expected greyed.
    if (w->ChH->value()) w->ChH->click();
    EXPECT_EQ(tip(QStringLiteral("Passo avanti")), QStringLiteral("Passo avanti: solo con \"Hold\""));
    EXPECT_EQ(tip(QStringLiteral("Riduci")), QString::fromUtf8("Riduci: già al 100 %"));
    EXPECT_EQ(tip(QStringLiteral("100 %")), QString::fromUtf8("100 %: già al 100 %"));
    w->ChH->click();
    EXPECT_EQ(tip(QStringLiteral("Passo avanti")), QString()) << "it acts";
    w->ChH->click();
}

// A screen reader has no tooltip: a greyed item's description says why, the
// words of its tooltip; an item that acts has none.
TEST_F(Keys, AGreyedMenuItemTellsAScreenReaderWhy) {
    // Each child of the menu's accessible interface that is a real action must be a menu item
    // named by its full text. Enabled items have no description. Greyed ones are disabled,
    // parented by the menu, and have the tooltip "name: description", so the description carries
    // the tooltip's reason.
    w->Opt4->click();
    if (w->ChH->value()) w->ChH->click();
    std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu.get());
    ASSERT_NE(items, nullptr);
    QStringList greyed;
    for (int i = 0; i < items->childCount(); ++i) {
        QAccessibleInterface* item = items->child(i);
        auto* a = qobject_cast<QAction*>(item->object());
        if (!a || a->isSeparator()) continue;
        const QString name = a->text().section(QLatin1Char('\t'), 0, 0);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), a->text());
        if (a->isEnabled()) {
            EXPECT_TRUE(item->text(QAccessible::Description).isEmpty());
            continue;
        }
        greyed << name;
        EXPECT_TRUE(item->state().disabled);
        EXPECT_EQ(item->parent()->object(), menu.get());
        EXPECT_EQ(a->toolTip(), name + QStringLiteral(": ") + item->text(QAccessible::Description));
    }
    // The three items greyed at 100 % without Hold must all be among those found.
    for (const char* name : {"Passo avanti", "Riduci", "100 %"})
        EXPECT_TRUE(greyed.contains(QString::fromUtf8(name))) << name;
}

TEST_F(Keys, ContextMenuItemsGreyWhereTheyCannotAct) {
    // items lists the name and enabled state of each non-separator action in menu order, so the
    // indices below follow names: 0 step, 1 phasors, 2 flux, 6 export, 9 Riduci.
    auto items = [this] {
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        std::vector<std::pair<QString, bool>> out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out.emplace_back(a->text().section(QLatin1Char('\t'), 0, 0), a->isEnabled());
        return out;
    };
    const QString names[] = {QStringLiteral("Passo avanti"),
                             QStringLiteral("Diagramma dei fasori"),
                             QStringLiteral("Flusso concatenato"),
                             QStringLiteral("Base dei tempi"),
                             QStringLiteral("Copia immagine"),
                             QString::fromUtf8("Salva immagine…"),
                             QString::fromUtf8("Esporta tracce…"),
                             QStringLiteral("Schermo intero"),
                             QStringLiteral("Ingrandisci"),
                             QStringLiteral("Riduci"),
                             QStringLiteral("100 %"),
                             QStringLiteral("Colori"),
                             QString::fromUtf8("Tasti…"),
                             QStringLiteral("Informazioni")};
    struct Case {
        int mode;
        bool held;
        bool step, traces;
    };
    const Case cases[] = {{0, false, false, false},
                          {0, true, true, false},
                          {4, false, false, true},
                          {6, true, true, true},
                          {1, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.held ? ", held" : ""));
        if (w->ChH->value()) w->ChH->click();
        OptionButton* modes[8] = {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7};
        modes[c.mode]->click();
        if (c.held) w->ChH->click();
        const auto got = items();
        // The count is asserted first, so the index checks never read past the end.
        ASSERT_EQ(got.size(), std::size(names));
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].first, names[i]);
        // The step item acts only with Hold on, as the cases set it.
        EXPECT_EQ(got[0].second, c.step);
        EXPECT_TRUE(got[2].second) << "the flux: on the oscilloscope, or linked by the turn in the phasor view";
        EXPECT_TRUE(got[6].second) << "the traces or, in Conduttore and Spira, the meter's record";
        EXPECT_TRUE(got[1].second && got[3].second && got[4].second && got[5].second && got[11].second &&
                    got[12].second && got[13].second);
        EXPECT_FALSE(got[9].second) << "at 100 % nothing is smaller";
        // A greyed item says why.
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->isEnabled()) continue;
            // A QAction's tooltip falls back to its text when none is set, so a tooltip equal to
            // the text means no reason was given.
            EXPECT_FALSE(a->toolTip().isEmpty() || a->toolTip() == a->text()) << a->text().toStdString();
        }
    }
}

// On a 3840 x 2160 screen: at display scale 2 the scene fits up to 150 %.
TEST_F(Keys, ZoomItemsGreyWhereTheZoomCannotChange) {
    // Items are matched by prefix; a missing one records a failure and reads as greyed.
    auto enabled = [this](const char* name) {
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QString::fromUtf8(name))) return a->isEnabled();
        ADD_FAILURE() << name;
        return false;
    };
    struct Case {
        double display;
        int zoom;
        bool full, larger, smaller, normal;
    };
    // At display 1, 100 % allows only larger and 300 % nothing larger; at display 2, 150 % is the
    // top that fits; in full screen all three are greyed.
    const Case cases[] = {
        {1, 100, false, true, false, false}, {1, 200, false, true, true, true},  {1, 300, false, false, true, true},
        {2, 125, false, true, true, true},   {2, 150, false, false, true, true}, {1, 150, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " x " + std::to_string(c.zoom) + (c.full ? " full screen" : ""));
        // Full screen is left first so scale and zoom are set on the window. The zoom is asserted
        // because a clamped value would make the item checks test another case.
        w->presenter().setFullScreen(false);
        w->presenter().setDisplayScale(c.display);
        w->presenter().setZoom(c.zoom);
        ASSERT_EQ(w->presenter().zoom(), c.zoom);
        w->presenter().setFullScreen(c.full);
        EXPECT_EQ(enabled("Ingrandisci"), c.larger);
        EXPECT_EQ(enabled("Riduci"), c.smaller);
        EXPECT_EQ(enabled("100 %"), c.normal);
    }
    w->presenter().setFullScreen(false);
}

TEST_F(Keys, MenuItemsAct) {
    w->Opt4->click();
    w->ChH->click();
    // trigger fires every item whose text starts with name, then processes events so that windows
    // it shows are up before the checks.
    auto trigger = [this](const QString& name) {
        std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
        for (QAction* a : menu->actions())
            if (a->text().startsWith(name)) a->trigger();
        QCoreApplication::processEvents();
    };
    // Hold is on, so the step adds 5 to ScopeX and leaves Hold set.
    const int16_t x = w->state.ScopeX;
    trigger(QStringLiteral("Passo avanti"));
    EXPECT_EQ(w->state.ScopeX, x + 5);
    EXPECT_EQ(w->ChH->value(), 1);
    trigger(QString::fromUtf8("Tasti…"));
    ASSERT_NE(w->commands().keyHelp(), nullptr);
    EXPECT_TRUE(w->commands().keyHelp()->isVisible());
    w->commands().keyHelp()->close();
    trigger(QStringLiteral("Informazioni"));
    // The about box is found by its object name; its text must hold the name with the version
    // macro and the licence, and no address.
    auto* about = w->findChild<QMessageBox*>(QStringLiteral("about"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->text().contains(QStringLiteral("Velmorin " VELMORIN_VERSION)));
    EXPECT_TRUE(about->text().contains(QStringLiteral("Licenza MIT")));
    EXPECT_FALSE(about->text().contains(QStringLiteral("http"))) << "no address the project does not have";
    about->close();
    // The clipboard is cleared first so a stale image cannot pass.
    QApplication::clipboard()->clear();
    trigger(QStringLiteral("Copia immagine"));
    // The picture leaves the focus ring out: the screen is compared without one.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), grabImage(w->client));
}

// One key path: the zoom and full-screen keys come through the same table,
// and act from the description box too.
TEST_F(Keys, ZoomAndFullScreenKeysActFromTheDescriptionToo) {
    // From zoom 100 at display 1, Ctrl++ gives 125 and Ctrl+0 returns to 100; F11 enters full
    // screen and Escape leaves it. None of these keys may type into the description.
    w->Opt4->click();
    w->presenter().setDisplayScale(1);
    w->presenter().setZoom(100);
    w->TxB->setFocus();
    QTest::keyClick(w->TxB, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w->presenter().zoom(), 125);
    QTest::keyClick(w->TxB, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w->presenter().zoom(), 100);
    QTest::keyClick(w->TxB, Qt::Key_F11);
    EXPECT_TRUE(w->presenter().fullScreen());
    QTest::keyClick(w->TxB, Qt::Key_Escape);
    EXPECT_FALSE(w->presenter().fullScreen());
    EXPECT_FALSE(w->TxB->document()->isModified());
}

// The menu names the same keys the key handling takes.
TEST_F(Keys, MenuShortcutsAreTheKeysThatAct) {
    // Each shortcut after the tab is parsed as portable text and must be a single combination that
    // commandForKey, with false as its last argument, maps to a command.
    std::unique_ptr<QMenu> menu(w->commands().buildContextMenu());
    for (QAction* a : menu->actions()) {
        const QString key = a->text().section(QLatin1Char('\t'), 1);
        if (key.isEmpty()) continue;
        SCOPED_TRACE(a->text().toStdString());
        const QKeySequence seq(key, QKeySequence::PortableText);
        ASSERT_EQ(seq.count(), 1);
        const QKeyCombination k = seq[0];
        EXPECT_NE(commandForKey(commandTable(), k.key(), k.keyboardModifiers(), false), Command::None);
    }
}

// Outside the description, Ctrl+C copies the scene image; the focus is cleared before the grab
// because the copy leaves the ring out. In TxB, with all text selected, it copies the text.
TEST_F(Keys, CtrlCCopiesTheSceneOutsideTheDescriptionAndItsTextInside) {
    w->Opt4->click();
    w->BtPlus->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(w->BtPlus, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    w->BtPlus->clearFocus();
    EXPECT_EQ(copied, grabImage(w->client)) << "the scene without the focus ring";
    w->BtPlus->setFocus();
    w->TxB->setFocus();
    w->TxB->selectAll();
    QTest::keyClick(w->TxB, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), w->TxB->toPlainText());
    // The non-empty check keeps two empty texts from passing as equal.
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

}  // namespace
