// SPDX-License-Identifier: MIT
// The languages the program speaks: Italian, in which its texts are written,
// and every translation built into it (translations/velmorin_<code>.ts).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

inline constexpr char kSourceLanguage[] = "it";

// "it" first, then the codes of the built-in translations, sorted.
QStringList programLanguages();

// Loads the program's texts in a language into t; Italian needs none and
// leaves t empty. False for a language the program does not have.
bool loadProgramTexts(QTranslator& t, const QString& language);

// A text of the program through t, for the time before the application
// object exists (Qt's own lookup sees no translator then); the Italian
// source when t has none for it.
QString programText(const QTranslator& t, const char* context, const char* source);

// The locale the window writes its numbers in: the program language's, so
// that the screen and the worksheets share one decimal mark whatever the
// desktop, and one window never mixes two digit systems or two marks; with
// the digits 0-9 always (the desktop's or C's, should a language lack them).
QLocale numberLocale(const QLocale& desktop, const QString& language);

// The language the application was set up in (configureApplication), kept on
// the application object so that every part can write in its conventions;
// Italian before that.
void keepProgramLanguage(QCoreApplication& app, const QString& language);
QString programLanguage();
