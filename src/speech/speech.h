// SPDX-License-Identifier: MIT
// What a screen reader hears of the scene: the names of its panels, what the
// rotor view shows, and the values the scene shows only as pictures (the
// meter's reading, the speed), told as the window reports its events.
#pragma once

#include "state/form_listener.h"

class Panel;
class QWidget;
class Readout;

// The panels a screen reader hears named, as the layout placed them.
struct SpeechPanels {
    Panel *rotor, *winding, *scope, *gain, *coupling, *meter, *pitch, *description;
};

class Speech final : public FormListener {
public:
    // meterValue, speedLevel, scopeSettings: the readouts the layout placed over the meter,
    // the speed buttons and the oscilloscope's screen.
    Speech(QWidget& window, const SpeechPanels& panels, Readout* meterValue, Readout* speedLevel,
           Readout* scopeSettings, Readout* pitchValue);

    void formEvent(FormEvent event, const FormView& view) override;

    Readout* meterValue() const { return meterValue_; }
    Readout* speedLevel() const { return speedLevel_; }
    // The time base, the scale and the flux: reached with Tab, and where the
    // keys that change them move the focus, so that the new ones are heard.
    Readout* scopeSettings() const { return scopeSettings_; }
    // The single turn's pitch, as "PASSO =" shows it.
    Readout* pitchValue() const { return pitchValue_; }
    // The meter's reading in mV, as a screen reader hears it ("12,5 mV").
    void tellMeter(double value);

private:
    // Names, roles and descriptions of the scene for assistive technology.
    void describeScene();
    // What the rotor view shows in the winding.
    void tellRotor(int mode);
    void tellMeter(const WindowState& state);
    void tellSpeed(double speed);
    void tellPitch(int32_t pitchOffset, bool now);
    void tellScale(const FormView& view, bool now);  // the oscilloscope's time base, scale and flux

    QWidget& window_;
    SpeechPanels panels_;
    Readout* meterValue_;
    Readout* speedLevel_;
    Readout* scopeSettings_;
    Readout* pitchValue_;
};
