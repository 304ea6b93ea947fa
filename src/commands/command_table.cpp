// SPDX-License-Identifier: MIT
#include "window/keys_math.h"

#include <QCoreApplication>

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, bool inDescription) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (held == Qt::ControlModifier) {
        switch (key) {
        // In the description box Ctrl+C copies its text.
        case Qt::Key_C: return inDescription ? KeyCommand::None : KeyCommand::CopyImage;
        case Qt::Key_S: return KeyCommand::SaveImage;
        case Qt::Key_E: return KeyCommand::ExportTraces;
        default: return KeyCommand::None;
        }
    }
    if (key == Qt::Key_F1 && held == Qt::NoModifier) return KeyCommand::Help;
    if (key == Qt::Key_F10 && held == Qt::ShiftModifier) return KeyCommand::Menu;
    // The Shift of a capital letter or of a "+" on some keyboards is no modifier here.
    if (inDescription || (held & ~Qt::ShiftModifier)) return KeyCommand::None;
    if (key >= Qt::Key_1 && key <= Qt::Key_8) return KeyCommand(int(KeyCommand::Mode0) + key - Qt::Key_1);
    switch (key) {
    case Qt::Key_Plus: return KeyCommand::Faster;
    case Qt::Key_Minus: return KeyCommand::Slower;
    case Qt::Key_Period: return KeyCommand::Step;
    // The keypad's decimal key gives a comma on an Italian keyboard.
    case Qt::Key_Comma: return keypad ? KeyCommand::Step : KeyCommand::None;
    case Qt::Key_P:
    case Qt::Key_Pause: return KeyCommand::Hold;
    case Qt::Key_R: return KeyCommand::Narrower;
    case Qt::Key_A: return KeyCommand::Wider;
    case Qt::Key_X: return KeyCommand::Gain;
    case Qt::Key_C: return KeyCommand::Coupling;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCommand::PressFocused;
    case Qt::Key_Menu: return KeyCommand::Menu;
    default: return KeyCommand::None;
    }
}

QString keyName(KeyCommand command) {
    const int n = int(command) - int(KeyCommand::Mode0);
    if (n >= 0 && n <= 7) return QString::number(n + 1);
    switch (command) {
    case KeyCommand::Faster: return QStringLiteral("+");
    case KeyCommand::Slower: return QStringLiteral("-");
    case KeyCommand::Narrower: return QStringLiteral("R");
    case KeyCommand::Wider: return QStringLiteral("A");
    case KeyCommand::Gain: return QStringLiteral("X");
    case KeyCommand::Coupling: return QStringLiteral("C");
    case KeyCommand::Hold: return QCoreApplication::translate("Keys", "P o Pausa");
    case KeyCommand::Step: return QStringLiteral(".");
    case KeyCommand::PressFocused: return QCoreApplication::translate("Keys", "Invio");
    case KeyCommand::Help: return QStringLiteral("F1");
    case KeyCommand::Menu: return QCoreApplication::translate("Keys", "Menu o Maiusc+F10");
    case KeyCommand::CopyImage: return QStringLiteral("Ctrl+C");
    case KeyCommand::SaveImage: return QStringLiteral("Ctrl+S");
    case KeyCommand::ExportTraces: return QStringLiteral("Ctrl+E");
    default: return {};
    }
}

std::vector<KeyHelpRow> keyHelpRows() {
    const auto key = [](KeyCommand c) { return keyName(c); };
    return {
        {QCoreApplication::translate("Keys", "1 … 8"),
         QCoreApplication::translate("Keys", "sceglie l'avvolgimento, da \"Conduttore\" a \"HUB -MOTORE\"")},
        {key(KeyCommand::Faster) + QStringLiteral(" / ") + key(KeyCommand::Slower),
         QCoreApplication::translate("Keys", "più veloce, più lento")},
        {key(KeyCommand::Wider) + QStringLiteral(" / ") + key(KeyCommand::Narrower),
         QCoreApplication::translate("Keys", "allarga, restringe la spira (\"Spira\")")},
        {key(KeyCommand::Gain), QCoreApplication::translate("Keys", "amplificazione X 1, X 2, X 10, a turno")},
        {key(KeyCommand::Coupling), QCoreApplication::translate("Keys", "accoppiamento c.a. o c.c., a turno")},
        {key(KeyCommand::Hold), QCoreApplication::translate("Keys", "\"Hold\": ferma tutto, di nuovo per ripartire")},
        {QCoreApplication::translate("Keys", ". (punto)"),
         QCoreApplication::translate("Keys", "con \"Hold\": un passo avanti di 20 ms")},
        {QCoreApplication::translate("Keys", "Tab / Maiusc+Tab"),
         QCoreApplication::translate("Keys", "passa al comando seguente, al precedente")},
        {QCoreApplication::translate("Keys", "Spazio / Invio"),
         QCoreApplication::translate("Keys", "aziona il comando che ha il fuoco")},
        {key(KeyCommand::CopyImage), QCoreApplication::translate("Keys", "copia l'immagine")},
        {key(KeyCommand::SaveImage), QCoreApplication::translate("Keys", "salva l'immagine (PNG)")},
        {key(KeyCommand::ExportTraces),
         QCoreApplication::translate("Keys", "esporta le tracce dell'oscilloscopio (CSV)")},
        {QCoreApplication::translate("Keys", "Ctrl++ / Ctrl+- / Ctrl+0"),
         QCoreApplication::translate("Keys", "ingrandisce, riduce, torna al 100 %")},
        {QStringLiteral("F11"), QCoreApplication::translate("Keys", "schermo intero, di nuovo per uscire")},
        {QCoreApplication::translate("Keys", "Esc"),
         QCoreApplication::translate("Keys", "esce dallo schermo intero; chiude questo pannello")},
        {key(KeyCommand::Help), QCoreApplication::translate("Keys", "questo pannello")},
        {key(KeyCommand::Menu), QCoreApplication::translate("Keys", "il menu")},
        {QCoreApplication::translate("Keys", "clic"), QCoreApplication::translate("Keys", "aziona pulsanti e opzioni")},
        {QCoreApplication::translate("Keys", "tasto destro"),
         QCoreApplication::translate("Keys", "il menu (nella descrizione, il menu del testo)")},
        {QCoreApplication::translate("Keys", "nella descrizione"),
         QCoreApplication::translate("Keys", "i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F")},
    };
}
