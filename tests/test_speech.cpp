// SPDX-License-Identifier: MIT
// What assistive technology sees and does, read through Qt's own interfaces;
// the locked look under "Hold".
#include "app/app.h"
#include "app/command_line.h"
#include "elements/colour_math.h"
#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "support.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

// Each test builds a fresh Form1 from an empty temporary directory, loads and shows it, so its
// widgets are in the accessibility tree.
class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Form1>(empty.path());
        w->Form_Load();
        w->show();
    }
    // Any update handler is removed before the form is destroyed; the form goes before the
    // directory it was built from.
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        w.reset();
    }
    static QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    // Runs a named action as a screen reader does, through Qt's action interface rather than the
    // widget's methods.
    static void act(QObject* o, const QString& action) { iface(o)->actionInterface()->doAction(action); }
    // Names of the nodes below the window, depth first.
    static QStringList tree(QAccessibleInterface* n) {
        QStringList out;
        for (int i = 0; i < n->childCount(); ++i) {
            QAccessibleInterface* c = n->child(i);
            // Each child must name as parent the node it was reached from; EXPECT keeps the walk
            // going past a mismatch.
            EXPECT_EQ(c->parent(), n) << c->text(QAccessible::Name).toStdString();
            out << c->text(QAccessible::Name) << tree(c);
        }
        return out;
    }
    QTemporaryDir empty;
    std::unique_ptr<Form1> w;
};

// Toggle and press must act as clicks do. Hold locks Tim and "+", a locked "+" leaves speed 0, and
// a second press releases. Toggling the selected Opt0 keeps it, and pressing Opt4 runs its Click,
// giving mode 4 and "Trifase".
TEST_F(SpeechTest, EveryActionRunsTheControlsOwnClick) {
    const QString toggle = QAccessibleActionInterface::toggleAction(),
                  press = QAccessibleActionInterface::pressAction();
    act(w->ChH, toggle);
    EXPECT_EQ(w->ChH->value(), 1);
    EXPECT_FALSE(w->Tim->enabled()) << "held as shown";
    EXPECT_FALSE(w->BtPlus->isEnabled());
    act(w->BtPlus, press);
    EXPECT_EQ(w->state.Speed, 0) << "a locked control does nothing";
    act(w->ChH, press);
    EXPECT_EQ(w->ChH->value(), 0);
    EXPECT_TRUE(w->Tim->enabled());
    // The selected option stays selected; another takes over alone, with its Click.
    act(w->Opt0, toggle);
    EXPECT_TRUE(w->Opt0->value());
    act(w->Opt4, press);
    EXPECT_EQ(w->state.WindingMode, 4);
    EXPECT_EQ(w->Lab6->caption(), QStringLiteral("Trifase"));
    int selected = 0;
    // Exactly one of the eight winding options must remain selected.
    for (auto* o : {w->Opt0, w->Opt1, w->Opt2, w->Opt3, w->Opt4, w->Opt5, w->Opt6, w->Opt7}) selected += o->value();
    EXPECT_EQ(selected, 1);
    // Toggling OpOsC selects it and clears OpOSA, its pair.
    act(w->OpOsC, toggle);
    EXPECT_TRUE(w->OpOsC->value());
    EXPECT_FALSE(w->OpOSA->value());
}

// Arrows move selection and focus within a group and stop at its ends. Up at Opt0, and Down at
// Opt7, OpOs3 or OpOsC, leave the option as it is, while Left and Right step as Up and Down do.
TEST_F(SpeechTest, ArrowsSelectWithinTheGroupAndStopAtItsEnds) {
    const struct {
        OptionButton* from;
        Qt::Key key;
        OptionButton* to;
    } cases[] = {
        {w->Opt0, Qt::Key_Up, w->Opt0},     {w->Opt0, Qt::Key_Down, w->Opt1},   {w->Opt1, Qt::Key_Right, w->Opt2},
        {w->Opt2, Qt::Key_Left, w->Opt1},   {w->Opt7, Qt::Key_Down, w->Opt7},   {w->OpOs3, Qt::Key_Down, w->OpOs3},
        {w->OpOSA, Qt::Key_Down, w->OpOsC}, {w->OpOsC, Qt::Key_Down, w->OpOsC},
    };
    w->Opt4->click();  // the frames on the scope are shown
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->caption().toStdString());
        // The start is clicked as well as focused, so each key starts from a selected option.
        c.from->click();
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_TRUE(c.to->value());
        EXPECT_EQ(w->focusWidget(), c.to);
    }
    // A Down from Opt0 must run Opt1's Click, not just check it, so the mode becomes 1 and PcSp
    // shows.
    w->Opt0->click();
    w->Opt0->setFocus();
    QTest::keyClick(w->Opt0, Qt::Key_Down);
    EXPECT_EQ(w->state.WindingMode, 1) << "the option's Click ran";
    EXPECT_TRUE(w->PcSp->visible());
}

// The speed is a slider whose steps are "+" and "-"; the meter is read only.
// Whatever offers an action acts, or does not offer it.
TEST_F(SpeechTest, SpeedIsASliderWorkedByItsButtonsAndTheMeterOffersNoAction) {
    // The speed level is a slider up to 10 whose only actions are increase then decrease, in that
    // order, each acting as one press of "+" or "-".
    QAccessibleInterface* speed = w->speech().speedLevel()->accessible();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->role(), QAccessible::Slider);
    ASSERT_NE(speed->valueInterface(), nullptr);
    EXPECT_EQ(speed->valueInterface()->maximumValue().toInt(), 10);
    QAccessibleActionInterface* steps = speed->actionInterface();
    ASSERT_NE(steps, nullptr);
    const QStringList both{QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    EXPECT_EQ(steps->actionNames(), both);
    steps->doAction(QAccessibleActionInterface::increaseAction());
    steps->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(w->state.Speed, 2) << "as two presses of +";
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), 2);
    steps->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(w->state.Speed, 1);
    // From speed 1, setting 4 takes three presses of "+".
    speed->valueInterface()->setCurrentValue(4);
    EXPECT_EQ(w->state.Speed, 4) << "a value set is reached through +";
    // With the focus, the arrows step it as they step a slider.
    QWidget* slider = w->speech().speedLevel()->focusWidget();
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    // Up and Right raise the speed by one, Down and Left lower it: 4 goes to 5, 6, 5 and back to
    // 4.
    const struct {
        Qt::Key key;
        double speed;
    } arrows[] = {{Qt::Key_Up, 5}, {Qt::Key_Right, 6}, {Qt::Key_Down, 5}, {Qt::Key_Left, 4}};
    for (const auto& a : arrows) {
        QTest::keyClick(slider, a.key);
        EXPECT_EQ(w->state.Speed, a.speed) << a.key;
    }
    // Under Hold, no step is offered and neither a minimum step nor a minimum is valid, so Qt's
    // bridge has nothing to step by. Setting 6 leaves the speed at 4, and the second click
    // releases Hold.
    w->ChH->click();
    EXPECT_TRUE(steps->actionNames().isEmpty()) << "held: no step is offered";
    // Qt's bridge steps what has a value by its step, or else by its range: neither is there to step.
    EXPECT_FALSE(speed->valueInterface()->minimumStepSize().isValid());
    EXPECT_FALSE(speed->valueInterface()->minimumValue().isValid());
    speed->valueInterface()->setCurrentValue(6);
    EXPECT_EQ(w->state.Speed, 4);
    w->ChH->click();

    // The meter is a read-only, focusable dial without a value interface; if it offers actions,
    // increase and decrease are not among them.
    QAccessibleInterface* meter = w->speech().meterValue()->accessible();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->role(), QAccessible::Dial);
    EXPECT_EQ(meter->valueInterface(), nullptr) << "a value would bring increase and decrease with it";
    EXPECT_TRUE(meter->state().readOnly);
    EXPECT_TRUE(meter->state().focusable);
    if (QAccessibleActionInterface* a = meter->actionInterface()) {
        EXPECT_FALSE(a->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        EXPECT_FALSE(a->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    }
    // 12.46 is told as 12.5, with the locale's decimal point and " mV"; the name repeats it after
    // its prefix, as only the name is spoken on focus.
    w->speech().tellMeter(12.46);
    EXPECT_EQ(meter->text(QAccessible::Description), QLocale().toString(12.5, 'f', 1) + QStringLiteral(" mV"));
    EXPECT_EQ(meter->text(QAccessible::Name),
              QStringLiteral("Lettura dello strumento, ") + meter->text(QAccessible::Description))
        << "a screen reader speaks the name of what has the focus, not its description";
}

// The window has an accessible name though its title is blank. The tree lists what shows, the
// meter before Opt4 and the scope after. Focus changes, which raise a button above its neighbour,
// must not reorder it.
TEST_F(SpeechTest, TreeHoldsWhatShowsInCreationOrderWhateverHasTheFocus) {
    QAccessibleInterface* window = iface(w.get());
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Velmorin"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" ")) << "the title bar stays as it was";
    const QStringList before = tree(window);
    EXPECT_FALSE(before.contains(QStringLiteral("Oscilloscopio")));
    EXPECT_TRUE(before.contains(QStringLiteral("Strumento")));
    EXPECT_TRUE(before.contains(QStringLiteral("Più veloce")));
    // Exactly one node, the window's client area, has an empty name.
    EXPECT_EQ(before.count(QString()), 1) << "only the window's client area is unnamed: no strip is there";
    w->Btminus->setFocus();  // raised above its neighbour
    w->Opt3->setFocus();
    EXPECT_EQ(tree(window), before);
    w->Opt4->click();
    const QStringList scope = tree(window);
    EXPECT_TRUE(scope.contains(QStringLiteral("Corrente alternata")));
    EXPECT_FALSE(scope.contains(QStringLiteral("Strumento")));
    // Roles follow the controls: ChH a check box, options radio buttons, Frm's client a grouping
    // named "Avvolgimento".
    EXPECT_EQ(iface(w->ChH)->role(), QAccessible::CheckBox);
    EXPECT_EQ(iface(w->Opt2)->role(), QAccessible::RadioButton);
    EXPECT_TRUE(iface(w->Opt4)->state().checked);
    EXPECT_EQ(iface(w->Frm->client())->role(), QAccessible::Grouping);
    EXPECT_EQ(iface(w->Frm->client())->text(QAccessible::Name), QStringLiteral("Avvolgimento"));
    EXPECT_TRUE(iface(w->Pc0->client())->text(QAccessible::Description).contains(QStringLiteral("trifase")));
}

// Stands for a caption that changes at every tick.
class Probe final : public Graphic {
public:
    using Graphic::Graphic;
    // Paints nothing and has no bounds; it only counts how often it is told.
    void paint(QPainter&) const override {}
    QRect bounds() const override { return {}; }
    void announce() override { ++told; }
    int told = 0;
};

// The clock reads now, in the milliseconds of the messages. The first change is told at once, and
// later ones within 1000 are held. The last is told by a flush at 1000, not 999, and a flush with
// nothing pending tells nothing.
TEST_F(SpeechTest, ChangesAreToldAtMostOncePerIntervalOfTheirClock) {
    qint64 now = 0;
    Announcer& a = w->client->announcer();
    a.setClock([&now] { return now; });
    Probe* p = w->client->add<Probe>();
    a.changed(p);
    EXPECT_EQ(p->told, 1) << "the first change at once";
    for (int i = 0; i < 50; ++i) {
        now += 10;
        a.changed(p);
    }
    EXPECT_EQ(p->told, 1) << "fifty changes within half a second";
    now = 999;
    a.flush();
    EXPECT_EQ(p->told, 1);
    now = 1000;
    a.flush();
    EXPECT_EQ(p->told, 2) << "the last change, told a second after the first";
    a.flush();
    EXPECT_EQ(p->told, 2) << "nothing new, nothing told";
    // The meter's reading follows the needle, in its millivolts.
    w->BtPlus->click();
    for (int i = 0; i < 20; ++i) {
        w->TimerScroll_Timer();
        w->tell(FormEvent::RotorTick);  // what the rotor's timer does after its tick
    }
    EXPECT_TRUE(w->speech().meterValue()->text().endsWith(QStringLiteral(" mV")));
    const Signals e = conductorSignals(w->state.RotorAngle, w->state.PitchOffset, w->state.PolePitch);
    // The readout must lie within 0.051 of the reading for e.E[0] - e.E[1], a hair over the 0.05
    // of rounding to one decimal.
    EXPECT_NEAR(w->speech().meterValue()->value(), meterReading(e.E[0] - e.E[1], 1, true), 0.051);
    EXPECT_EQ(w->speech().speedLevel()->value(), 1);
}

// Locked command buttons keep a dark caption and show a hatching; the options
// in the frames keep their own look.
// A time base or the flux chosen by key has no control of its own: the keys
// take the focus to the oscilloscope's settings, which read the new ones, and
// the oscilloscope's description carries them too.
TEST_F(SpeechTest, KeysForTheTimeBaseAndTheFluxAreHeardOnTheOscilloscope) {
    // The settings readout's focus widget is where T and F send the focus while the scope shows.
    // tenth is the locale's decimal point after "0" in the gain case, reading 0,1 or 0.1.
    Readout* settings = w->speech().scopeSettings();
    QWidget* reached = settings->focusWidget();
    ASSERT_NE(reached, nullptr);
    const auto description = [this] { return iface(w->Pc7)->text(QAccessible::Description); };
    const auto read = [&] { return iface(reached)->text(QAccessible::Description); };
    const QString tenth = QLocale().decimalPoint() + QStringLiteral("1");

    // Hidden with the oscilloscope: the key acts, the focus stays.
    w->Opt0->setFocus();
    // With the scope hidden, T still steps the time base to index 1, but the focus stays on Opt0.
    QTest::keyClick(w->Opt0, Qt::Key_T);
    EXPECT_EQ(w->timeBaseIndex(), 1);
    EXPECT_EQ(w->focusWidget(), w->Opt0);

    w->Opt4->click();
    w->Opt4->setFocus();
    const struct {
        Qt::Key key;
        QString heard;
    } cases[] = {
        {Qt::Key_T, QStringLiteral("1 s/div   1 u/div")},
        {Qt::Key_F, QStringLiteral("1 s/div   1 u/div, flusso concatenato")},
        {Qt::Key_T, QStringLiteral("200 ms/div   1 u/div, flusso concatenato")},
        {Qt::Key_F, QStringLiteral("200 ms/div   1 u/div")},
    };
    // Each T steps the time base and each F adds or drops ", flusso concatenato". The focus must
    // reach the settings, and both its description and the scope's must read the new text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard.toStdString());
        QTest::keyClick(w->focusWidget(), c.key);
        EXPECT_EQ(w->focusWidget(), reached);
        EXPECT_EQ(read(), c.heard);
        EXPECT_EQ(description(), c.heard);
    }
    // At OpOs3's gain of 10 the scale reads a tenth of the 1 u/div heard before.
    w->OpOs3->click();
    EXPECT_EQ(read(), QStringLiteral("200 ms/div   0%1 u/div").arg(tenth))
        << "the gain's own control is heard; this follows";
    EXPECT_EQ(iface(reached)->text(QAccessible::Name), QStringLiteral("Scala dell'oscilloscopio, ") + read());
    EXPECT_TRUE(iface(reached)->state().focusable);
    EXPECT_EQ(iface(reached)->valueInterface(), nullptr) << "read only: nothing to raise or lower";
}

// "Hold" greys the controls it locks: each says why to a screen reader, after
// its tooltip, and no longer once released.
TEST_F(SpeechTest, ALockedControlSaysWhyToAScreenReader) {
    // Opt1 shows the pitch buttons. Only while Hold is on, each locked control's description must
    // start with its tooltip and end with the reason, and Hold's own never carries it.
    w->Opt1->click();
    const QString why = QStringLiteral("bloccato da \"Hold\"");
    QWidget* const locked[] = {w->BtPlus, w->Btminus, w->Btleft, w->BtRight, w->Opt2, w->OpOS1, w->OpOsC};
    const auto said = [](QWidget* b) { return iface(b)->text(QAccessible::Description); };
    for (QWidget* b : locked) EXPECT_FALSE(said(b).contains(why)) << b->accessibleName().toStdString();
    w->ChH->click();
    for (QWidget* b : locked) {
        SCOPED_TRACE(said(b).toStdString());
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(said(b).endsWith(why));
        EXPECT_TRUE(said(b).startsWith(b->toolTip()));
    }
    EXPECT_FALSE(said(w->ChH).contains(why)) << "Hold itself acts";
    w->ChH->click();
    for (QWidget* b : locked) EXPECT_FALSE(said(b).contains(why));
}

// Hold must leave Opt2's picture unchanged but change "+"'s. On each of the four buttons, some
// pixel must contrast at least 4.5 times with the face, sampled at mid-width 4 px down.
TEST_F(SpeechTest, HoldLocksReadably) {
    w->Opt1->click();  // the pitch buttons show
    const QImage option = grabImage(w->Opt2), plus = grabImage(w->BtPlus);
    w->ChH->click();
    EXPECT_EQ(grabImage(w->Opt2), option);
    const QImage locked = grabImage(w->BtPlus);
    EXPECT_NE(locked, plus);
    for (QWidget* b : {static_cast<QWidget*>(w->BtPlus), static_cast<QWidget*>(w->Btminus),
                       static_cast<QWidget*>(w->Btleft), static_cast<QWidget*>(w->BtRight)}) {
        const QImage img = grabImage(b);
        const QRgb face = img.pixel(img.width() / 2, 4);
        // Starts at 1, a colour's ratio to itself, and keeps the largest ratio found, so it ends
        // as the strongest contrast with the face.
        double darkest = 1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) darkest = std::max(darkest, contrastRatio(img.pixel(x, y), face));
        EXPECT_GE(darkest, 4.5) << b->accessibleName().toStdString();
    }
}

}  // namespace
