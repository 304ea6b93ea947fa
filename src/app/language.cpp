// SPDX-License-Identifier: MIT
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

// Where qt_add_translations puts the compiled translations.
const QString kTranslationsDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("velmorin_");
constexpr char kLanguageProperty[] = "velmorinLanguage";

}  // namespace

QStringList programLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kTranslationsDir).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // Each file velmorin_<code>.qm gives its code, with the prefix cut off and the three
    // characters of ".qm" chopped.
    for (const QString& file : files) codes << file.mid(kPrefix.size()).chopped(3);
    codes.removeAll(QLatin1String(kSourceLanguage));
    // "it" is removed and then put first, so it appears once even if a file for it exists.
    codes.prepend(QLatin1String(kSourceLanguage));
    return codes;
}

bool loadProgramTexts(QTranslator& t, const QString& language) {
    if (language == QLatin1String(kSourceLanguage)) return true;
    // Only a built-in code reaches load, so an unknown one fails here rather than in the lookup.
    if (!programLanguages().contains(language)) return false;
    return t.load(kPrefix + language, kTranslationsDir);
}

QString programText(const QTranslator& t, const char* context, const char* source) {
    const QString text = t.translate(context, source);
    // An empty translation, whether missing or untranslated, falls back to the Italian source.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QLocale numberLocale(const QLocale& desktop, const QString& language) {
    // The program's language, not the desktop's: the screen then writes the
    // decimal mark its worksheets are written in.
    const QLocale program(language);
    // A zero digit of "0" means the digits 0-9; a language with other digits gives way to the
    // desktop, then to C.
    if (program.zeroDigit() == QLatin1String("0")) return program;
    return desktop.zeroDigit() == QLatin1String("0") ? desktop : QLocale::c();
}

void keepProgramLanguage(QCoreApplication& app, const QString& language) {
    app.setProperty(kLanguageProperty, language);
}

QString programLanguage() {
    // Before the application object exists there is no property, so the answer is Italian.
    const QVariant kept = qApp ? qApp->property(kLanguageProperty) : QVariant();
    return kept.isValid() ? kept.toString() : QLatin1String(kSourceLanguage);
}
