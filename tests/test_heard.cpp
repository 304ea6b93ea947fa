// SPDX-License-Identifier: MIT
// What a screen reader is told as the keys work, through Qt's own interfaces:
// a screen reader speaks what takes the focus, so every key's new reading
// must arrive as a focus, the measurements must be reachable with Tab, and
// the rotor's turning must not drown them in news.
#include "commands/commands.h"
#include "elements/readout.h"
#include "induction/flux_math.h"
#include "induction/induction_math.h"
#include "instruments/instruments.h"
#include "phasors/phasor_view.h"
#include "scope/scope_readout_math.h"
#include "speech/speech.h"
#include "support.h"
#include "windings/winding_table.h"
#include "window/command_rows.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>

namespace {

class Heard : public ::testing::Test {
protected:
    void SetUp() override {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    // What a screen reader is handed for the focus: an object, known by its id.
    static QAccessible::Id focusId() { return QAccessible::uniqueId(iface(QApplication::focusWidget())); }

    QTemporaryDir empty;
    Window w{empty.path()};
};

// The second T, each F and each step: the reading that has the focus is told
// afresh as a new object taking it (the same object is not spoken again),
// with its new words in its name.
TEST_F(Heard, EveryKeyThatChangesAReadingIsToldAsANewFocusEveryTime) {
    w->Opt4->click();
    w->Opt4->setFocus();
    Ticks(*w.form).rotor(3);
    QWidget* settings = w->speech().scopeSettings()->focusWidget();
    const QString scale = QStringLiteral("Scala dell'oscilloscopio, ");
    const struct {
        Qt::Key key;
        QString name;
    } cases[] = {
        {Qt::Key_T, scale + QStringLiteral("400 ms/div   1 u/div")},
        {Qt::Key_T, scale + QStringLiteral("1 s/div   1 u/div")},
        {Qt::Key_F, scale + QStringLiteral("1 s/div   1 u/div, flusso concatenato")},
        {Qt::Key_F, scale + QStringLiteral("1 s/div   1 u/div")},
    };
    QAccessible::Id before = focusId();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        key(c.key);
        ASSERT_EQ(QApplication::focusWidget(), settings);
        EXPECT_NE(focusId(), before) << "heard only when the focus comes again";
        EXPECT_EQ(iface(settings)->text(QAccessible::Name).toStdString(), c.name.toStdString());
        before = focusId();
    }
    // Under "Hold" a step is heard on the first trace's measurements, then on
    // the measurement the focus is on, step after step.
    key(Qt::Key_P);
    ASSERT_EQ(w->ChH->value(), 1);
    const ScopeLegend& legend = w->instruments().legend();
    QWidget* first = legend.traceReading[0]->focusWidget();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        before = focusId();
        key(Qt::Key_Period);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_NE(focusId(), before);
        EXPECT_EQ(iface(first)->text(QAccessible::Name), QStringLiteral("Traccia, ") + legend.traceLabel[0]->caption());
    }
    QWidget* phases = legend.phaseReading->focusWidget();
    phases->setFocus();
    key(Qt::Key_Period);
    EXPECT_EQ(QApplication::focusWidget(), phases) << "a step keeps the measurement the focus is on";
}

// The turn's pitch, which "PASSO =" shows as a number, is a Tab stop that
// reads it, after the buttons that change it.
TEST_F(Heard, ThePitchIsReachedWithTabAndReadAsShown) {
    w->Opt1->click();
    w->Opt1->setFocus();
    QWidget* pitch = w->speech().pitchValue()->focusWidget();
    for (Qt::Key k : {Qt::Key_A, Qt::Key_A, Qt::Key_R}) {
        key(k);
        EXPECT_EQ(iface(pitch)->text(QAccessible::Name),
                  QStringLiteral("Passo della spira, ") + pitchReadout(w->state.PitchOffset));
    }
    EXPECT_EQ(pitchReadout(w->state.PitchOffset), pitchReadout(4));
    EXPECT_EQ(w->BtRight->nextInFocusChain(), pitch);
    EXPECT_TRUE(iface(pitch)->state().focusable);
}

// A and R keep the focus on the button they press; each press tells it
// afresh as a new focus, its description carrying the new span, so that the
// span is heard the first time and every time after.
TEST_F(Heard, EveryTurnKeyIsHeardWithTheNewSpan) {
    w->Opt1->click();
    w->Opt1->setFocus();
    const struct {
        Qt::Key key;
        QWidget* button;
    } cases[] = {{Qt::Key_A, w->BtRight}, {Qt::Key_A, w->BtRight}, {Qt::Key_R, w->Btleft}, {Qt::Key_R, w->Btleft}};
    QAccessible::Id before = focusId();
    for (const auto& c : cases) {
        key(c.key);
        SCOPED_TRACE(w->state.PitchOffset);
        ASSERT_EQ(QApplication::focusWidget(), c.button);
        EXPECT_NE(focusId(), before) << "heard only when the focus comes again";
        const QString span = QStringLiteral(" ") + pitchReadout(w->state.PitchOffset) + QStringLiteral(" ");
        EXPECT_TRUE(iface(c.button)->text(QAccessible::Description).contains(span))
            << iface(c.button)->text(QAccessible::Description).toStdString();
        before = focusId();
    }
}

// With the flux shown, its scale is a Tab stop of its own after the phases,
// in the words the strip shows; without the flux, or without the
// oscilloscope, it is not there.
TEST_F(Heard, TheFluxScaleIsReachedWithTabWhileTheFluxShows) {
    w->Opt4->click();
    const ScopeLegend& legend = w->instruments().legend();
    QWidget* flux = legend.fluxReading->focusWidget();
    const auto chain = [this] {
        std::vector<QWidget*> out;
        for (QWidget* at = w->Opt0->nextInFocusChain(); at != w->Opt0; at = at->nextInFocusChain())
            if (at->isVisibleTo(w.form.get()) && at->focusPolicy() & Qt::TabFocus) out.push_back(at);
        return out;
    };
    const auto place = [&](QWidget* x) {
        const auto c = chain();
        return std::find(c.begin(), c.end(), x) - c.begin();
    };
    const auto absent = std::ptrdiff_t(chain().size());
    EXPECT_EQ(place(flux), absent);
    QWidget* phases = legend.phaseReading->focusWidget();
    const QRect phasesBox = phases->geometry();
    w->setFlux(true);
    EXPECT_FALSE(phases->geometry().intersects(flux->geometry())) << "the phases' focus ring keeps off it";
    ASSERT_LT(place(flux), std::ptrdiff_t(chain().size()));
    EXPECT_GT(place(flux), place(legend.phaseReading->focusWidget()));
    const QString scale = fluxScaleText(kFluxPerDiv);
    EXPECT_TRUE(w->instruments().scopeScaleReadout().endsWith(scale)) << "the strip's words";
    EXPECT_EQ(iface(flux)->text(QAccessible::Name), QStringLiteral("Scala del flusso concatenato, ") + scale);
    EXPECT_EQ(iface(flux)->text(QAccessible::Description), scale);
    EXPECT_TRUE(iface(flux)->state().focusable);
    EXPECT_EQ(iface(flux)->role(), QAccessible::Notification) << "spoken as it shows, before F's focus";
    EXPECT_EQ(iface(flux)->valueInterface(), nullptr) << "read only";
    QAccessibleInterface* parent = iface(flux)->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_GE(parent->indexOfChild(iface(flux)), 0) << "in the tree";
    w->setFlux(false);
    EXPECT_FALSE(flux->isVisibleTo(w.form.get()));
    EXPECT_EQ(phases->geometry(), phasesBox);
    w->Opt0->click();
    w->setFlux(true);
    EXPECT_FALSE(flux->isVisibleTo(w.form.get())) << "no oscilloscope, no scale of it";
    w->setFlux(false);
}

// Frequency, amplitude and phase are reached with Tab, each carrying its words.
TEST_F(Heard, TheMeasurementsAreReachedWithTabAndSayWhatTheyShow) {
    w->Opt4->click();
    w->BtPlus->click();
    Ticks(*w.form).rotor(400);
    const ScopeLegend& legend = w->instruments().legend();
    std::vector<QWidget*> chain;
    for (QWidget* at = w->Opt0->nextInFocusChain(); at != w->Opt0; at = at->nextInFocusChain())
        if (at->isVisibleTo(w.form.get()) && at->focusPolicy() & Qt::TabFocus) chain.push_back(at);
    const auto reached = [&](QWidget* x) { return std::find(chain.begin(), chain.end(), x) != chain.end(); };
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        QWidget* at = legend.traceReading[ch]->focusWidget();
        ASSERT_TRUE(reached(at));
        const QString shown = legend.traceLabel[ch]->caption();
        EXPECT_TRUE(shown.contains(QStringLiteral("Hz")) && shown.contains(QStringLiteral("div")))
            << shown.toStdString();
        EXPECT_EQ(iface(at)->text(QAccessible::Name), QStringLiteral("Traccia, ") + shown);
        EXPECT_TRUE(iface(at)->state().focusable);
    }
    QWidget* phases = legend.phaseReading->focusWidget();
    ASSERT_TRUE(reached(phases));
    EXPECT_TRUE(legend.phaseLabel->caption().contains(QStringLiteral("120")))
        << legend.phaseLabel->caption().toStdString();
    EXPECT_EQ(iface(phases)->text(QAccessible::Name),
              QStringLiteral("Fasi tra le tracce, ") + legend.phaseLabel->caption());
    // One trace, no phase; no oscilloscope, nothing of it.
    w->Opt2->click();
    EXPECT_FALSE(legend.traceReading[1]->focusWidget()->isVisibleTo(w.form.get()));
    EXPECT_FALSE(phases->isVisibleTo(w.form.get()));
    w->Opt0->click();
    EXPECT_FALSE(legend.traceReading[0]->focusWidget()->isVisibleTo(w.form.get()));
}

// A turning rotor changes the phasor view's angle every tick; its text is told
// once a second, every other change at once.
TEST_F(Heard, ThePhasorViewIsToldAtAPaceAListenerCanFollow) {
    w->Opt4->click();
    for (int i = 0; i < 5; ++i) w->BtPlus->click();
    PhasorView* view = w->phasorView();
    int news = 0;
    QString was = view->accessibleDescription();
    for (int i = 0; i < 100; ++i) {
        Ticks(*w.form).rotor(1);
        if (view->accessibleDescription() != was) ++news;
        was = view->accessibleDescription();
    }
    EXPECT_LE(news, 3) << "a hundred ticks, two seconds";
    EXPECT_GE(news, 1) << "the angle still follows";
    w->BtPlus->click();
    EXPECT_TRUE(view->accessibleDescription().contains(QStringLiteral("L1  0°  ") + QLocale().toString(1.2, 'f', 2)))
        << view->accessibleDescription().toStdString();
}

// The view's lines, each its own node reached with Tab: the winding and the
// angle first, then each arrow's angle and length.
TEST_F(Heard, ThePhasorViewsLinesAreReachedWithTab) {
    w->Opt4->click();
    w->BtPlus->click();
    Ticks(*w.form).rotor(3);
    PhasorView* view = w->phasorView();
    view->toggle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QStringList heard;
    QAccessibleInterface* node = iface(view);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* line = node->child(i);
        if (line->state().invisible) continue;
        EXPECT_TRUE(line->state().focusable);
        heard << line->text(QAccessible::Name);
    }
    ASSERT_EQ(heard.size(), 4);
    EXPECT_TRUE(view->accessibleDescription().startsWith(heard.front() + QStringLiteral(":")))
        << heard.front().toStdString();
    EXPECT_TRUE(heard.front().startsWith(windingFacts(4).translatedCaption()));
    EXPECT_EQ(heard.mid(1), view->lines());
    // Tab goes round them within the view.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    QWidget* at = view->focusWidget() ? view->focusWidget() : view->nextInFocusChain();
    at->setFocus();
    QStringList walked;
    for (int i = 0; i < 5; ++i) {
        walked << iface(QApplication::focusWidget())->text(QAccessible::Name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked.mid(0, 4), heard);
    EXPECT_EQ(walked[4], heard[0]) << "Tab comes round";
    // Another key goes on to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V);
    EXPECT_FALSE(view->isVisible());
}

// F1's rows are a list whose arrows walk them, each told as it takes the focus.
TEST_F(Heard, TheKeyHelpIsReadAsAList) {
    key(Qt::Key_F1);
    QDialog* help = w->commands().keyHelp();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QLabel* text = help->findChild<QLabel*>();
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QAccessibleInterface* list = iface(text);
    EXPECT_EQ(list->role(), QAccessible::List);
    const auto rows = keyHelpRows(commandTable());
    ASSERT_EQ(list->childCount(), int(rows.size()));
    for (int i = 0; i < list->childCount(); ++i) {
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(list->child(i)->text(QAccessible::Name),
                  rows[size_t(i)].keys + QStringLiteral(": ") + rows[size_t(i)].action);
        EXPECT_EQ(list->child(i)->parent(), list);
    }
    const auto current = [list] {
        int at = -1;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().focused) at = i;
        return at;
    };
    EXPECT_EQ(current(), 0) << "the first row as the panel opens";
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(current(), 1);
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(current(), 0) << "stops at the first";
    QTest::keyClick(text, Qt::Key_End);
    EXPECT_EQ(current(), list->childCount() - 1);
    // The window's keys work on while the panel is open.
    QTest::keyClick(text, Qt::Key_P);
    EXPECT_EQ(w->ChH->value(), 1);
}

}  // namespace
