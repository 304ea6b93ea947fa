// SPDX-License-Identifier: MIT
#include "windings/winding_table.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const WindingFacts kWindings[kWindingCount] = {
    {0, QT_TRANSLATE_NOOP("Form1", "Conduttore"), 8, 0, true, 0,
     QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a un conduttore"), 0, 0},
    {1, QT_TRANSLATE_NOOP("Form1", "Spira"), 8, 0, true, 0,
     QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori"), 0, 0},
    {2, QT_TRANSLATE_NOOP("Form1", "Monofase"), 8, 9, false, 0b001,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine"),
     8, 0},
    {3, QT_TRANSLATE_NOOP("Form1", "Bifase"), 8, 17, false, 0b011,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per "
                       "fase, fasi L1 e L2"),
     16, 8},
    {4, QT_TRANSLATE_NOOP("Form1", "Trifase"), 8, 26, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per "
                       "fase, fasi L1, L2 e L3"),
     24, 8},
    {5, QT_TRANSLATE_NOOP("Form1", "PIGGOT"), 8, 6, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, "
                       "%2 per fase"),
     6, 2},
    {6, QT_TRANSLATE_NOOP("Form1", "HUB"), 10, 16, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB di %1 bobine, %2 per fase; "
                       "tre bobine di una fase in serie tra due morsetti"),
     9, 3},
    {7, QT_TRANSLATE_NOOP("Form1", "HUB -MOTORE"), 10, 16, false, 0b111,
     QT_TRANSLATE_NOOP("Form1",
                       "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB di %1 bobine, %2 per fase, "
                       "con le lettere dei poli di un motore"),
     9, 3},
};

}  // namespace

const WindingFacts& windingFacts(int mode) { return kWindings[std::clamp(mode, 0, kWindingCount - 1)]; }

QString WindingFacts::translatedCaption() const { return QCoreApplication::translate("Form1", caption); }

QString WindingFacts::translatedRotor() const {
    QString text = QCoreApplication::translate("Form1", rotor);
    if (drawn > 0) text = text.arg(drawn);
    if (perPhase > 0) text = text.arg(perPhase);
    return text;
}
