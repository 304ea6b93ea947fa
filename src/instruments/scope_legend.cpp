// SPDX-License-Identifier: MIT
#include "instruments/scope_legend.h"

#include "elements/classic_colours.h"
#include "elements/elements.h"
#include "elements/instrument_colours.h"
#include "elements/mapping.h"
#include "elements/readout.h"
#include "induction/flux_math.h"
#include "scope/scope_readout_math.h"
#include "windings/winding_table.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>

#include <cmath>

namespace {

// Between the scale's text and the phases', in layout pixels.
constexpr double kGap = 12;

LabelStyle readoutStyle(Qt::Alignment align = Qt::AlignLeft) {
    LabelStyle text;
    text.points = 8.25;
    text.fore = kReadoutText;
    text.transparent = true;
    text.align = align;
    return text;
}

}  // namespace

ScopeLegend::ScopeLegend(ClientArea* root) {
    // Between the rotor and the screen, as far as the description's right
    // edge: the screen is left whole to the traces, down to its last row.
    head = new PictureBox(root, ElementBox{136, 427, 859, 20}, Border::None, kButtonFace, 1, false);
    for (int ch = 0; ch < 3; ++ch) {
        const float x = 4 + 186 * ch;
        traceSwatch[ch] = head->client()->add<Line>(x, 10, x + 14, 10, int16_t(4), kTraceColours[ch]);
        traceLabel[ch] = head->client()->add<Label>(x + 20, 3, 164, 15, QString(), readoutStyle());
    }
    LabelStyle scale = readoutStyle();
    scale.fit = true;
    scaleLabel = head->client()->add<Label>(564, 3, 120, 15, QString(), scale);
    phaseLabel = head->client()->add<Label>(686, 3, 169, 15, QString(), readoutStyle(Qt::AlignRight));
    // The phase label's text stands at its right edge: left of the widest
    // phases three traces can show, the room is the scale's.
    ScopeReadings widest;
    for (int ch = 0; ch < 3; ++ch) widest.shown[ch] = true;
    widest.phase[0] = widest.phase[1] = -120;
    const double phases =
        QFontMetricsF(elementFont(scale.family, scale.points)).horizontalAdvance(phaseReadout(widest));
    fluxScaleWidth_ = float(std::floor(phaseLabel->left() + phaseLabel->width() - phases - kGap - scaleLabel->left()));
    const auto reading = [this](const Label* over, const char* name) {
        Readout* r = head->client()->add<Readout>(over->left(), over->top(), over->width(), over->height(),
                                                  QCoreApplication::translate("Form1", name), 0, 0);
        // Not a label: a screen reader does not speak a label that has the focus.
        r->setAccessibleRole(QAccessible::Graphic);
        r->setFocusable();
        return r;
    };
    for (int ch = 0; ch < 3; ++ch) traceReading[ch] = reading(traceLabel[ch], QT_TRANSLATE_NOOP("Form1", "Traccia"));
    phaseReading = reading(phaseLabel, QT_TRANSLATE_NOOP("Form1", "Fasi tra le tracce"));
    Readout* flux =
        head->client()->add<Readout>(scaleLabel->left(), scaleLabel->top(), fluxScaleWidth_, scaleLabel->height(),
                                     QCoreApplication::translate("Form1", "Scala del flusso concatenato"), 0, 0);
    // A notification: a screen reader speaks it as it shows, with F, before
    // the oscilloscope's settings, whose words F's focus gives.
    flux->setAccessibleRole(QAccessible::Notification);
    flux->setFocusable();
    flux->focusWidget()->setVisible(false);
    fluxReading = flux;
    // Until a winding with an oscilloscope is chosen.
    head->setVisible(false);
}

void ScopeLegend::show(const WindingFacts& winding) {
    head->setVisible(winding.scope());
    for (int ch = 0; ch < 3; ++ch) {
        traceLabel[ch]->setVisible(winding.shows(ch));
        traceSwatch[ch]->setVisible(winding.shows(ch));
        traceReading[ch]->focusWidget()->setVisible(winding.shows(ch));
    }
    // A phase needs two traces.
    phaseReading->focusWidget()->setVisible(winding.shows(1));
}

void ScopeLegend::showScale(int gain, const TimeBase& timeBase, bool flux) {
    const QString scale = scaleReadout(gain, QLocale(), timeBase);
    const QString fluxScale = fluxScaleText(kFluxPerDiv);
    scaleLabel->setWidth(flux ? fluxScaleWidth_ : 120);
    scaleLabel->setCaption(flux ? scale + QStringLiteral("   ") + fluxScale : scale);
    fluxReading->setValue(0, flux ? fluxScale : QString());
    fluxReading->focusWidget()->setVisible(flux);
    // The phases' focus ring keeps off the flux's scale.
    const float left = flux ? scaleLabel->left() + fluxScaleWidth_ + 2 : phaseLabel->left();
    head->client()->movePlaced(
        phaseReading->focusWidget(),
        ElementBox{left, phaseLabel->top(), phaseLabel->left() + phaseLabel->width() - left, phaseLabel->height()});
}

void ScopeLegend::showReadings(const ScopeReadings& r) {
    for (int ch = 0; ch < 3; ++ch) {
        traceLabel[ch]->setCaption(traceReadout(ch, r));
        traceReading[ch]->setValue(0, traceLabel[ch]->caption());
    }
    phaseLabel->setCaption(phaseReadout(r));
    phaseReading->setValue(0, phaseLabel->caption());
}
