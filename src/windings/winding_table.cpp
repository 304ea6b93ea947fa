// SPDX-License-Identifier: MIT
#include "windings/winding_table.h"

#include "rotor/rotor_math.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// 120 degrees in radians: the three-phase rows put their second and third channels at +kThird and
// -kThird.
constexpr double kThird = 2 * kModelPi / 3;

// One row per winding: every fact of it is here.
// clang-format off
constexpr WindingFacts kWindings[kWindingCount] = {
    {.mode = 0, .caption = QT_TRANSLATE_NOOP("Form1", "Conduttore"), .poles = 8, .coils = 0, .meter = true,
     .channels = 0,
     .rotor = QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a un conduttore"),
     .drawn = 0, .perPhase = 0, .conductor = true, .phase = {}, .hub = Hub::None},
    {.mode = 1, .caption = QT_TRANSLATE_NOOP("Form1", "Spira"), .poles = 8, .coils = 0, .meter = true,
     .channels = 0,
     .rotor = QT_TRANSLATE_NOOP("Form1", "Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori"),
     .drawn = 0, .perPhase = 0, .conductor = false, .phase = {}, .hub = Hub::None},
    {.mode = 2, .caption = QT_TRANSLATE_NOOP("Form1", "Monofase"), .poles = 8, .coils = 9, .meter = false,
     .channels = 0b001,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine"),
     .drawn = 8, .perPhase = 0, .conductor = false, .phase = {0}, .hub = Hub::None},
    {.mode = 3, .caption = QT_TRANSLATE_NOOP("Form1", "Bifase"), .poles = 8, .coils = 17, .meter = false,
     .channels = 0b011,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per "
                                "fase, fasi L1 e L2"),
     .drawn = 16, .perPhase = 8, .conductor = false, .phase = {0, kModelPi / 2}, .hub = Hub::None},
    {.mode = 4, .caption = QT_TRANSLATE_NOOP("Form1", "Trifase"), .poles = 8, .coils = 26, .meter = false,
     .channels = 0b111,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per "
                                "fase, fasi L1, L2 e L3"),
     .drawn = 24, .perPhase = 8, .conductor = false, .phase = {0, kThird, -kThird}, .hub = Hub::None},
    // The six wide coils see the full electrical angle, as the three-phase winding does.
    {.mode = 5, .caption = QT_TRANSLATE_NOOP("Form1", "PIGGOT"), .poles = 8, .coils = 6, .meter = false,
     .channels = 0b111,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, "
                                "%2 per fase"),
     .drawn = 6, .perPhase = 2, .conductor = false, .phase = {0, kThird, -kThird}, .hub = Hub::None},
    {.mode = 6, .caption = QT_TRANSLATE_NOOP("Form1", "HUB"), .poles = 10, .coils = 16, .meter = false,
     .channels = 0b111,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB di %1 bobine, %2 per fase; "
                                "tre bobine di una fase in serie tra due morsetti"),
     .drawn = 9, .perPhase = 3, .conductor = false, .phase = {}, .hub = Hub::Generator},
    {.mode = 7, .caption = QT_TRANSLATE_NOOP("Form1", "HUB -MOTORE"), .poles = 10, .coils = 16, .meter = false,
     .channels = 0b111,
     .rotor = QT_TRANSLATE_NOOP("Form1",
                                "Il campo di un rotore a 10 poli scorre davanti all'avvolgimento HUB di %1 bobine, %2 per fase, "
                                "con le lettere dei poli di un motore"),
     .drawn = 9, .perPhase = 3, .conductor = false, .phase = {}, .hub = Hub::Motor},
};
// clang-format on

constexpr bool withinCoilLimit() {
    // Walks every row at compile time; a coils value above kCoilLimit makes the static_assert
    // below stop the build.
    for (const WindingFacts& f : kWindings)
        if (f.coils > kCoilLimit) return false;
    return true;
}
// Coil i's sides sit in strips i and i + kCoilLimit, so a row with more coils would run into the
// turn's and the hub's strips.
static_assert(withinCoilLimit(), "the coil strips hold kCoilLimit coils");

}  // namespace

// std::clamp maps a negative mode to row 0 and anything above 7 to row 7, so every caller gets a
// row; mode 9 reads as row 7. Indexing by position works because each row's mode equals its
// position, which holds for all eight rows.
const WindingFacts& windingFacts(int mode) { return kWindings[std::clamp(mode, 0, kWindingCount - 1)]; }

// Translated at call time under the same context the QT_TRANSLATE_NOOP marks used, so the lookup
// finds their entries.
QString WindingFacts::translatedCaption() const { return QCoreApplication::translate("Form1", caption); }

// Fills %1 with drawn, then %2 with perPhase, in that order, because QString::arg replaces the
// lowest-numbered marker left. For the three-phase row, %1 becomes 24 and %2 becomes 8. Rows with
// drawn 0 keep their text unchanged, and the single-phase row (perPhase 0) fills only %1.
QString WindingFacts::translatedRotor() const {
    QString text = QCoreApplication::translate("Form1", rotor);
    if (drawn > 0) text = text.arg(drawn);
    // A translation must keep both markers: arg always fills the lowest one present, so a
    // translation without %1 would put drawn where %2 stands.
    if (perPhase > 0) text = text.arg(perPhase);
    return text;
}
