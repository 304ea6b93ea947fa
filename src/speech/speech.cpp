// SPDX-License-Identifier: MIT
#include "speech/speech.h"

#include "controls/controls_math.h"
#include "elements/accessibility.h"
#include "elements/panel.h"
#include "elements/readout.h"
#include "induction/induction_math.h"
#include "induction/meter_scale_math.h"
#include "scope/scope_readout_math.h"
#include "windings/winding_table.h"

#include <QAccessible>
#include <QLocale>

#include <cmath>

// describeScene runs at once and dereferences every panel and the meter, scope and pitch readouts,
// so none of them may be null.
Speech::Speech(QWidget& window, const SpeechPanels& panels, Readout* meterValue, Readout* speedLevel,
               Readout* scopeSettings, Readout* pitchValue)
    : window_(window), panels_(panels), meterValue_(meterValue), speedLevel_(speedLevel), scopeSettings_(scopeSettings),
      pitchValue_(pitchValue) {
    describeScene();
}

// Loaded tells the rotor, speed, scale and pitch, with now false for scale and pitch. Each later
// event updates only the readouts it affects, and any event not listed changes nothing.
void Speech::formEvent(FormEvent event, const FormView& view) {
    switch (event) {
    case FormEvent::Loaded:
        tellRotor(view.state.WindingMode);
        tellSpeed(view.state.Speed);
        tellScale(view, false);
        tellPitch(view.state.PitchOffset, false);
        break;
    case FormEvent::Pitch: tellPitch(view.state.PitchOffset, true); break;
    // No control of its own says the time base or the flux: the oscilloscope does.
    case FormEvent::Gain:
    case FormEvent::TimeBase:
    case FormEvent::Flux: tellScale(view, true); break;
    case FormEvent::Mode: tellRotor(view.state.WindingMode); break;
    case FormEvent::Speed: tellSpeed(view.state.Speed); break;
    case FormEvent::RotorTick:
        // The meter reading is told only for windings whose facts mark a meter. Other rotor ticks
        // change nothing here.
        if (windingFacts(view.state.WindingMode).meter) tellMeter(view.state);
        break;
    default: break;
    }
}

void Speech::describeScene() {
    // The title bar stays empty; assistive technology still needs a name.
    window_.setAccessibleName(QStringLiteral("Velmorin"));
    const std::pair<Panel*, const char*> panels[] = {
        {panels_.rotor, QT_TRANSLATE_NOOP("Form1", "Rotore")},
        {panels_.winding, QT_TRANSLATE_NOOP("Form1", "Avvolgimento")},
        {panels_.scope, QT_TRANSLATE_NOOP("Form1", "Oscilloscopio")},
        {panels_.gain, QT_TRANSLATE_NOOP("Form1", "Guadagno")},
        {panels_.coupling, QT_TRANSLATE_NOOP("Form1", "Accoppiamento")},
        {panels_.meter, QT_TRANSLATE_NOOP("Form1", "Strumento")},
        {panels_.pitch, QT_TRANSLATE_NOOP("Form1", "Passo della spira")},
        {panels_.description, QT_TRANSLATE_NOOP("Form1", "Descrizione")},
    };
    // QT_TRANSLATE_NOOP only marks the names for extraction; translate looks each one up at run
    // time under the Form1 context.
    for (const auto& [panel, name] : panels) panel->setAccessibleName(QCoreApplication::translate("Form1", name));
    panels_.rotor->setAccessibleRole(QAccessible::Graphic);
    meterValue_->setAccessibleRole(QAccessible::Dial);
    // Not a label: a screen reader does not speak a label's new name.
    scopeSettings_->setAccessibleRole(QAccessible::Graphic);
    pitchValue_->setAccessibleRole(QAccessible::Graphic);
}

void Speech::tellRotor(int mode) { describePanel(panels_.rotor, windingFacts(mode).translatedRotor()); }

void Speech::tellMeter(const WindowState& state) {
    // The needle's own reading: the tick's signals worked out again from the state it left.
    const bool conductor = windingFacts(state.WindingMode).conductor;
    // The reading is rebuilt from the angle, pitch offset, pole pitch and speed held in the state,
    // not taken from the drawn needle.
    tellMeter(meterReading(::meterValue(state.RotorAngle, state.PitchOffset, state.PolePitch, conductor), state.Speed,
                           conductor));
}

void Speech::tellMeter(double value) {
    // The value is rounded to tenths so that the value and the spoken text agree: 12.46 gives
    // round(124.6) = 125, then 12.5, shown with the locale's decimal separator.
    const double tenths = std::round(value * 10) / 10;
    meterValue_->setValue(tenths,
                          QCoreApplication::translate("Form1", "%1 mV").arg(QLocale().toString(tenths, 'f', 1)));
}

void Speech::tellScale(const FormView& view, bool now) {
    QString text = scaleReadout(view.gain, QLocale(), view.timeBase);
    // The flux note wraps the scale text, so it is heard after the scale readout.
    if (view.flux) text = QCoreApplication::translate("Form1", "%1, flusso concatenato").arg(text);
    describePanel(panels_.scope, text);
    // The readout carries only the text, its numeric value stays 0, and now is passed through
    // unchanged.
    scopeSettings_->setValue(0, text, now);
}

void Speech::tellPitch(int32_t pitchOffset, bool now) {
    pitchValue_->setValue(pitchOffset, pitchReadout(pitchOffset), now);
}

// A speed change is always told at once.
void Speech::tellSpeed(double speed) { speedLevel_->setValue(speed, speedValueText(speed), true); }
