// SPDX-License-Identifier: MIT
// What a screen reader hears of the scene.
#include "windings/winding_table.h"
#include "window/form1.h"

#include <QAccessible>
#include <QLocale>

#include <cmath>

void Form1::DescribeScene() {
    // The title bar stays empty; assistive technology still needs a name.
    setAccessibleName(QStringLiteral("Velmorin"));
    const std::pair<Panel*, const char*> panels[] = {
        {Pc0, QT_TRANSLATE_NOOP("Form1", "Rotore")},
        {Frm, QT_TRANSLATE_NOOP("Form1", "Avvolgimento")},
        {Pc7, QT_TRANSLATE_NOOP("Form1", "Oscilloscopio")},
        {Frame1, QT_TRANSLATE_NOOP("Form1", "Guadagno")},
        {Frame2, QT_TRANSLATE_NOOP("Form1", "Accoppiamento")},
        {Pc6, QT_TRANSLATE_NOOP("Form1", "Strumento")},
        {PcSp, QT_TRANSLATE_NOOP("Form1", "Passo della spira")},
        {Pc8, QT_TRANSLATE_NOOP("Form1", "Descrizione")},
    };
    for (const auto& [panel, name] : panels) panel->setAccessibleName(tr(name));
    Pc0->setAccessibleRole(QAccessible::Graphic);
    MeterValue->setAccessibleRole(QAccessible::Dial);
    // The controls' spoken names stand in the command table.
}

void Form1::TellRotor() { describePanel(Pc0, windingFacts(state.WindingMode).translatedRotor()); }

void Form1::TellMeter(double value) {
    const double tenths = std::round(value * 10) / 10;
    MeterValue->setValue(tenths, tr("%1 mV").arg(QLocale().toString(tenths, 'f', 1)));
}
