// SPDX-License-Identifier: MIT
#include "windings/winding_table.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const WindingFacts kWindings[kWindingCount] = {
    {0, QT_TRANSLATE_NOOP("Form1", "Conduttore"), 8, 0, true, 0,
     QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a un conduttore")},
    {1, QT_TRANSLATE_NOOP("Form1", "Spira"), 8, 0, true, 0,
     QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori")},
    {2, QT_TRANSLATE_NOOP("Form1", "Monofase"), 8, 9, false, 0b001,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di 9 bobine")},
    {3, QT_TRANSLATE_NOOP("Form1", "Bifase"), 8, 17, false, 0b011,
     QT_TRANSLATE_NOOP(
         "Form1", "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di 17 bobine, fasi L1 e L2")},
    {4, QT_TRANSLATE_NOOP("Form1", "Trifase"), 8, 26, false, 0b111,
     QT_TRANSLATE_NOOP(
         "Form1",
         "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di 26 bobine, fasi L1, L2 e L3")},
    {5, QT_TRANSLATE_NOOP("Form1", "PIGGOT"), 8, 6, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di 6 bobine larghe")},
    {6, QT_TRANSLATE_NOOP("Form1", "HUB"), 10, 16, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB; tre bobine di una fase in "
                       "serie tra due morsetti")},
    {7, QT_TRANSLATE_NOOP("Form1", "HUB -MOTORE"), 10, 16, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB, con le lettere dei "
                       "poli di un motore")},
};

}  // namespace

const WindingFacts& windingFacts(int mode) { return kWindings[std::clamp(mode, 0, kWindingCount - 1)]; }

QString WindingFacts::translatedCaption() const { return QCoreApplication::translate("Form1", caption); }

QString WindingFacts::translatedRotor() const { return QCoreApplication::translate("Form1", rotor); }
