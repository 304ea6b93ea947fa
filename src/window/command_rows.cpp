// SPDX-License-Identifier: MIT
#include "window/command_rows.h"

#include "elements/readout.h"
#include "export/exporter.h"
#include "instruments/instruments.h"
#include "phasors/phasor_view.h"
#include "presenter/scene_presenter.h"
#include "scope/scope_readout_math.h"
#include "speech/speech.h"
#include "window/form1.h"

#include <QApplication>

#include <algorithm>

namespace {

using Controls = std::vector<QAbstractButton*>;
// Shorthand for the Ctrl chords below; one zoom-in key also adds Shift.
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// A key with no modifier. It passes only the key, leaving KeyChord's other fields at their
// defaults, whereas anywhere sets the third field to true.
KeyChord plain(int key) { return KeyChord{key}; }
// Acts in the description box too.
KeyChord anywhere(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { return KeyChord{key, m, true}; }

// Step and its menu entry are live only while ChH, the Hold row's control, reads nonzero;
// otherwise the Step row's greyed callback gives the reason.
bool held(const Form1& f) { return f.ChH->value() != 0; }
// Focus widgets of two speech readouts, returned as a row's heardAt: scopeSettings by Flux and
// TimeBase, speed by Faster and Slower. Each is read through speech() when called, so the result
// is whatever widget is present then.
QWidget* scopeSettings(Form1& f) { return f.speech().scopeSettings()->focusWidget(); }
QWidget* speed(Form1& f) { return f.speech().speedLevel()->focusWidget(); }
// What a step moves: the reading the focus is on, else the first trace's or the meter's.
QWidget* measurement(Form1& f) {
    // A step moves the focused reading if its readout reports no more() and is not the
    // scope-settings readout. The dynamic_cast gives null for any other focus widget. In that case
    // the step goes to the first trace's reading while Pc7 is visible, and otherwise to the meter
    // value. The widget returned is what the Step row names as heardAt.
    if (auto* at = dynamic_cast<ReadoutFocus*>(f.focusWidget());
        at && !at->readout()->more() && at->readout() != f.speech().scopeSettings())
        return at;
    if (f.Pc7->visible()) return f.instruments().legend().traceReading[0]->focusWidget();
    return f.speech().meterValue()->focusWidget();
}
// True when not in full screen. Each zoom row's enabled callback tests it first, because the zoom
// steps size the window and full screen keeps the screen's size.
bool sized(const Form1& f) { return !f.presenter().fullScreen(); }
// The reason text that greyed callbacks return when full screen blocks a zoom row, marked for
// translation in context Menu.
const char* notFullScreen() { return QT_TRANSLATE_NOOP("Menu", "non a schermo intero"); }
// Why a zoom step back is greyed.
const char* smallest(const Form1& f) { return sized(f) ? QT_TRANSLATE_NOOP("Menu", "già al 100 %") : notFullScreen(); }
// The phasor view holds the keys (a tool window counts as active with its parent: not that).
bool viewHasKeys(const Form1& f) { return QApplication::activeWindow() == f.phasorView(); }

// A new command is one row here, with its texts in the translations.
std::vector<CommandRow> makeTable() {
    // Tooltip suffixes, each starting a new line with the key in %1. Mode rows and one-key
    // commands use key. inTurn is for Gain and Coupling, whose single key moves through their
    // option buttons in turn, matching the spoken list of each.
    const char* const key = QT_TRANSLATE_NOOP("Keys", "\nTasto: %1");
    const char* const inTurn = QT_TRANSLATE_NOOP("Keys", "\nTasto: %1, a turno");
    // Builds the row for mode n: command Mode0 + n and key 1 + n, so n 0 gets key 1 and n 7 gets
    // key 8. This needs Mode0 to Mode7 to be consecutive in Command, as Qt's digit keys are.
    // keyText is the digit shown in the help and tooltip, controls returns that mode's one option
    // button, and tip is the plain suffix, since one key selects one button rather than cycling.
    const auto mode = [key](int n, const char* name, Controls (*control)(const Form1&)) {
        CommandRow row{.command = Command(int(Command::Mode0) + n),
                       .keys = {plain(Qt::Key_1 + n)},
                       .keyText = name,
                       .controls = control,
                       .tip = key};
        // Only the mode 0 row carries help and helpKeys, so the key help shows one line for all
        // eight mode keys; the other seven rows leave both empty.
        if (n == 0) {
            row.help = QT_TRANSLATE_NOOP("Keys", "sceglie l'avvolgimento, da \"Conduttore\" a \"HUB -MOTORE\"");
            row.helpKeys = QT_TRANSLATE_NOOP("Keys", "1 … 8");
        }
        return row;
    };
    // Lines of the key help that no command of ours runs.
    const auto helpOnly = [](const char* keys, const char* help) { return CommandRow{.help = help, .helpKeys = keys}; };
    // The zoom steps size the window; full screen keeps its size.
    const auto larger = [](const Form1& f) {
        // upper_bound finds the first step above the current zoom, so a zoom that lies between two
        // steps still moves to the step just above it. At or past the last step, next is the end
        // and zoom-in greys. upper_bound needs kZoomSteps sorted in ascending order.
        const auto* next = std::upper_bound(std::begin(ScenePresenter::kZoomSteps),
                                            std::end(ScenePresenter::kZoomSteps), f.presenter().zoom());
        // Also false when the next step would not fit on the screen, per zoomFits; the ZoomIn
        // row's greyed text then says the screen has no room.
        return sized(f) && next != std::end(ScenePresenter::kZoomSteps) && f.presenter().zoomFits(*next);
    };
    // clang-format off
    return {
        mode(0, QT_TRANSLATE_NOOP("Keys", "1"), [](const Form1& f) { return Controls{f.Opt0}; }),
        mode(1, QT_TRANSLATE_NOOP("Keys", "2"), [](const Form1& f) { return Controls{f.Opt1}; }),
        mode(2, QT_TRANSLATE_NOOP("Keys", "3"), [](const Form1& f) { return Controls{f.Opt2}; }),
        mode(3, QT_TRANSLATE_NOOP("Keys", "4"), [](const Form1& f) { return Controls{f.Opt3}; }),
        mode(4, QT_TRANSLATE_NOOP("Keys", "5"), [](const Form1& f) { return Controls{f.Opt4}; }),
        mode(5, QT_TRANSLATE_NOOP("Keys", "6"), [](const Form1& f) { return Controls{f.Opt5}; }),
        mode(6, QT_TRANSLATE_NOOP("Keys", "7"), [](const Form1& f) { return Controls{f.Opt6}; }),
        mode(7, QT_TRANSLATE_NOOP("Keys", "8"), [](const Form1& f) { return Controls{f.Opt7}; }),
        {.command = Command::Faster, .keys = {plain(Qt::Key_Plus)}, .keyText = QT_TRANSLATE_NOOP("Keys", "+"),
         .help = QT_TRANSLATE_NOOP("Keys", "più veloce, più lento"), .repeats = true,
         .controls = [](const Form1& f) { return Controls{f.BtPlus}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Più veloce")}, .tip = key, .heardAt = speed},
        {.command = Command::Slower, .keys = {plain(Qt::Key_Minus)}, .keyText = QT_TRANSLATE_NOOP("Keys", "-"),
         .repeats = true, .controls = [](const Form1& f) { return Controls{f.Btminus}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Più lento")}, .tip = key, .heardAt = speed},
        {.command = Command::Wider, .keys = {plain(Qt::Key_A)}, .keyText = QT_TRANSLATE_NOOP("Keys", "A"),
         .help = QT_TRANSLATE_NOOP("Keys", "allarga, restringe la spira (\"Spira\")"), .repeats = true,
         .controls = [](const Form1& f) { return Controls{f.BtRight}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Allarga la spira")}, .tip = key},
        {.command = Command::Narrower, .keys = {plain(Qt::Key_R)}, .keyText = QT_TRANSLATE_NOOP("Keys", "R"),
         .repeats = true, .controls = [](const Form1& f) { return Controls{f.Btleft}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Restringi la spira")}, .tip = key},
        {.command = Command::Gain, .keys = {plain(Qt::Key_X)}, .keyText = QT_TRANSLATE_NOOP("Keys", "X"),
         .help = QT_TRANSLATE_NOOP("Keys", "guadagno X 1, X 2, X 10, a turno"),
         .controls = [](const Form1& f) { return Controls{f.OpOS1, f.OpOS2, f.OpOs3}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Per 1"), QT_TRANSLATE_NOOP("Form1", "Per 2"),
                    QT_TRANSLATE_NOOP("Form1", "Per 10")}, .tip = inTurn},
        {.command = Command::Coupling, .keys = {plain(Qt::Key_C)}, .keyText = QT_TRANSLATE_NOOP("Keys", "C"),
         .help = QT_TRANSLATE_NOOP("Keys", "accoppiamento c.a. o c.c., a turno"),
         .controls = [](const Form1& f) { return Controls{f.OpOSA, f.OpOsC}; },
         .spoken = {QT_TRANSLATE_NOOP("Form1", "Corrente alternata"),
                    QT_TRANSLATE_NOOP("Form1", "Corrente continua, raddrizzata")}, .tip = inTurn},
        {.command = Command::Hold, .keys = {plain(Qt::Key_P), plain(Qt::Key_Pause)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "P o Pausa"),
         .help = QT_TRANSLATE_NOOP("Keys", "\"Hold\": ferma tutto, di nuovo per ripartire"),
         .controls = [](const Form1& f) { return Controls{f.ChH}; },
         .tip = QT_TRANSLATE_NOOP("Keys", "\nTasto: %1; con \"Hold\", %2 fa un passo avanti")},
        // The keypad's decimal key gives a comma on an Italian keyboard.
        {.command = Command::Step, .keys = {plain(Qt::Key_Period), KeyChord{Qt::Key_Comma, {}, false, true}},
         .keyText = QT_TRANSLATE_NOOP("Keys", "."), .menu = QT_TRANSLATE_NOOP("Menu", "Passo avanti"),
         .help = QT_TRANSLATE_NOOP("Keys", "con \"Hold\": un passo avanti di 20 ms"), .repeats = true, .menuGroup = 10,
         .enabled = held, .run = [](Form1& f) { f.StepHeld(); }, .helpKeys = QT_TRANSLATE_NOOP("Keys", ". (punto)"),
         .heardAt = measurement, .greyed = [](const Form1&) { return QT_TRANSLATE_NOOP("Menu", "solo con \"Hold\""); }},
        {.command = Command::PhasorView, .keys = {plain(Qt::Key_V)}, .keyText = QT_TRANSLATE_NOOP("Keys", "V"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Diagramma dei fasori"),
         .help = QT_TRANSLATE_NOOP("Keys", "il diagramma dei fasori, di nuovo per chiuderlo"), .menuGroup = 11,
         .run = [](Form1& f) { f.phasorView()->toggle(); },
         .checked = [](const Form1& f) { return f.phasorView()->isVisible(); }},
        {.command = Command::Flux, .keys = {plain(Qt::Key_F)}, .keyText = QT_TRANSLATE_NOOP("Keys", "F"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Flusso concatenato"),
         .help = QT_TRANSLATE_NOOP("Keys", "il flusso concatenato accanto alla tensione, di nuovo per toglierlo"),
         .menuGroup = 12, .run = [](Form1& f) { f.setFlux(!f.flux()); },
         .checked = [](const Form1& f) { return f.flux(); }, .heardAt = scopeSettings},
        {.command = Command::TimeBase, .keys = {plain(Qt::Key_T)}, .keyText = QT_TRANSLATE_NOOP("Keys", "T"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Base dei tempi"),
         .help = QT_TRANSLATE_NOOP("Keys", "base dei tempi %1 per divisione, a turno"),
         .menuGroup = 13, .run = [](Form1& f) { f.setTimeBase((f.timeBaseIndex() + 1) % kTimeBaseCount); },
         .heardAt = scopeSettings, .helpArg = [] { return timeBaseChoices(); }},
        // Qt moves the focus itself.
        helpOnly(QT_TRANSLATE_NOOP("Keys", "Tab / Maiusc+Tab"),
                 QT_TRANSLATE_NOOP("Keys", "passa al comando seguente, al precedente")),
        {.command = Command::PressFocused, .keys = {plain(Qt::Key_Return), plain(Qt::Key_Enter)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Invio"),
         .help = QT_TRANSLATE_NOOP("Keys", "aziona il comando che ha il fuoco"),
         .helpKeys = QT_TRANSLATE_NOOP("Keys", "Spazio / Invio")},
        // In the description box Ctrl+C copies its text.
        {.command = Command::CopyImage, .keys = {KeyChord{Qt::Key_C, kCtrl}},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl+C"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Copia immagine"), .help = QT_TRANSLATE_NOOP("Keys", "copia l'immagine"),
         .menuGroup = 20, .run = [](Form1& f) {
             // Its keys from the phasor view, clicked: its picture.
             if (viewHasKeys(f)) f.exporter().copyImage(f.phasorView()->picture());
             else f.exporter().copyImage();
         }},
        {.command = Command::SaveImage, .keys = {anywhere(Qt::Key_S, kCtrl)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl+S"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Salva immagine…"),
         .help = QT_TRANSLATE_NOOP("Keys", "salva l'immagine (PNG)"),
         .menuGroup = 21, .run = [](Form1& f) {
             // While the phasor view is the active window, it saves that view's picture; otherwise
             // saveImageAs runs with no argument and the exporter chooses the image. This is the
             // same split as CopyImage's.
             if (viewHasKeys(f)) f.exporter().saveImageAs(f.phasorView()->picture());
             else f.exporter().saveImageAs();
         }, .dialog = true},
        {.command = Command::ExportTraces, .keys = {anywhere(Qt::Key_E, kCtrl)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl+E"), .menu = QT_TRANSLATE_NOOP("Menu", "Esporta tracce…"),
         .help = QT_TRANSLATE_NOOP("Keys", "esporta le tracce dell'oscilloscopio o le letture dello strumento (CSV)"),
         .menuGroup = 22, .run = [](Form1& f) { f.exporter().exportTracesAs(); }, .dialog = true},
        {.command = Command::ZoomIn,
         .keys = {anywhere(Qt::Key_Plus, kCtrl), anywhere(Qt::Key_Equal, kCtrl),
                  anywhere(Qt::Key_Plus, kCtrl | Qt::ShiftModifier)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl++"), .menu = QT_TRANSLATE_NOOP("Menu", "Ingrandisci"),
         .help = QT_TRANSLATE_NOOP("Keys", "ingrandisce, riduce, torna al 100 %"), .repeats = true, .menuGroup = 31,
         .enabled = larger, .run = [](Form1& f) { f.presenter().stepZoom(+1); },
         .helpKeys = QT_TRANSLATE_NOOP("Keys", "Ctrl++ / Ctrl+- / Ctrl+0"),
         .greyed = [](const Form1& f) {
             // In full screen the reason is notFullScreen rather than lack of room, because sized
             // is tested first. Otherwise the text says the screen has no room for more, which is
             // also what shows when larger failed only because the zoom is at the last step.
             return sized(f) ? QT_TRANSLATE_NOOP("Menu", "lo schermo non ha posto per di più") : notFullScreen(); }},
        {.command = Command::ZoomOut, .keys = {anywhere(Qt::Key_Minus, kCtrl)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl+-"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Riduci"), .repeats = true, .menuGroup = 32,
         .enabled = [](const Form1& f) { return sized(f) && f.presenter().zoom() > ScenePresenter::kZoomSteps[0]; },
         .run = [](Form1& f) { f.presenter().stepZoom(-1); }, .greyed = smallest},
        {.command = Command::ZoomReset, .keys = {anywhere(Qt::Key_0, kCtrl)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Ctrl+0"),
         .menu = QT_TRANSLATE_NOOP("Menu", "100 %"), .menuGroup = 33,
         .enabled = [](const Form1& f) { return sized(f) && f.presenter().zoom() != 100; },
         .run = [](Form1& f) { f.presenter().setZoom(100); }, .greyed = smallest},
        {.command = Command::FullScreen, .keys = {anywhere(Qt::Key_F11)}, .keyText = QT_TRANSLATE_NOOP("Keys", "F11"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Schermo intero"),
         .help = QT_TRANSLATE_NOOP("Keys", "schermo intero, di nuovo per uscire"), .menuGroup = 30,
         .run = [](Form1& f) { f.presenter().setFullScreen(!f.presenter().fullScreen()); },
         .checked = [](const Form1& f) { return f.presenter().fullScreen(); }},
        {.command = Command::LeaveFullScreen, .keys = {anywhere(Qt::Key_Escape)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Esc"),
         .help = QT_TRANSLATE_NOOP("Keys", "esce dallo schermo intero; chiude questo pannello"),
         .run = [](Form1& f) { f.presenter().setFullScreen(false); }},
        {.command = Command::Colours, .menuGroup = 34},
        {.command = Command::Help, .keys = {anywhere(Qt::Key_F1)}, .keyText = QT_TRANSLATE_NOOP("Keys", "F1"),
         .menu = QT_TRANSLATE_NOOP("Menu", "Tasti…"), .help = QT_TRANSLATE_NOOP("Keys", "questo pannello"),
         .menuGroup = 40, .dialog = true},
        {.command = Command::Menu, .keys = {plain(Qt::Key_Menu), anywhere(Qt::Key_F10, Qt::ShiftModifier)},
         .keyText = QT_TRANSLATE_NOOP("Keys", "Menu o Maiusc+F10"), .help = QT_TRANSLATE_NOOP("Keys", "il menu")},
        {.command = Command::About, .menu = QT_TRANSLATE_NOOP("Menu", "Informazioni"), .menuGroup = 41, .dialog = true},
        helpOnly(QT_TRANSLATE_NOOP("Keys", "clic"), QT_TRANSLATE_NOOP("Keys", "aziona pulsanti e opzioni")),
        helpOnly(QT_TRANSLATE_NOOP("Keys", "tasto destro"),
                 QT_TRANSLATE_NOOP("Keys", "il menu (nella descrizione, il menu del testo)")),
        helpOnly(QT_TRANSLATE_NOOP("Keys", "nella descrizione"),
                 QT_TRANSLATE_NOOP("Keys", "i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F")),
    };
    // clang-format on
}

}  // namespace

// Built on the first call and kept for the rest of the program, so references and pointers into
// the rows stay valid. The texts in it are the untranslated sources that QT_TRANSLATE_NOOP
// returns, to be translated where they are shown.
const CommandTable& commandTable() {
    // A function-local static: makeTable runs once, on the first call, and later calls return the
    // same table. Under the C++ rules, concurrent first calls wait for that single initialisation.
    static const CommandTable table = makeTable();
    return table;
}
