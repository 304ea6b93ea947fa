// SPDX-License-Identifier: MIT
// A desktop that writes numbers with other digits than 0-9 (run under ar_EG
// and fa_IR): the window writes each number one way, with one decimal mark.
#include "app/language.h"
#include "induction/induction_math.h"
#include "instruments/instruments.h"
#include "scope/scope_readout_math.h"
#include "support.h"

#include <QLocale>

namespace {

// Runs numberLocale over pairs of a desktop locale and a text language, and checks that the result
// always writes digits with a Latin zero while taking its decimal mark from the language: ar_EG
// with it gives ",", and it_IT with en gives ".".
TEST(Digits, TheNumberLocaleKeepsLatinDigitsAndTheLanguagesMark) {
    struct Case {
        const char *desktop, *language, *decimal;
    };
    const Case cases[] = {
        {"ar_EG", "it", ","}, {"fa_IR", "it", ","}, {"ar_EG", "en", "."}, {"de_DE", "it", ","},
        {"en_US", "it", ","}, {"it_IT", "en", "."}, {"en_US", "de", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        const QLocale l = numberLocale(QLocale(QString::fromLatin1(c.desktop)), QString::fromLatin1(c.language));
        EXPECT_EQ(l.zeroDigit(), QStringLiteral("0"));
        EXPECT_EQ(l.decimalPoint(), QString::fromLatin1(c.decimal));
    }
}

TEST(Digits, EveryReadoutOfTheWindowInOneDigitSystem) {
    // Under a desktop whose zero is already "0", every check below would pass trivially, so the
    // test stops at once instead.
    ASSERT_NE(QLocale::system().zeroDigit(), QStringLiteral("0")) << "run under a desktop with other digits";
    Window w{buildDir()};
    w->TimerScroll->setEnabled(false);
    w->Opt4->click();
    // The timers are driven by hand, 80 scroll ticks with five Tim ticks each, so every readout
    // has moved off its starting text before it is read.
    for (int i = 0; i < 80; ++i) {
        w->TimerScroll_Timer();
        for (int k = 0; k < 5; ++k) w->Tim_Timer();
    }
    const QString decimal = QLocale().decimalPoint();
    const QStringList texts = {
        w->instruments().scopeReadout(0),     w->instruments().scopeReadout(1),
        w->instruments().scopeReadout(2),     w->instruments().scopePhaseReadout(),
        w->instruments().scopeScaleReadout(), w->Lab3->caption(),
        w->speech().meterValue()->text(),     w->speech().speedLevel()->text(),
        w->instruments().speedReadout(),      pitchReadout(50),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Any digit at or above code 128, such as an Arabic-Indic or Persian one, fails here.
        for (QChar c : text)
            if (c.isDigit()) EXPECT_LT(c.unicode(), 128);
    }
    // The pitch readout's mark is the one every readout uses.
    EXPECT_TRUE(pitchReadout(50).contains(decimal));
    EXPECT_TRUE(scaleReadout(10).contains(QStringLiteral("0") + decimal + QStringLiteral("1")))
        << scaleReadout(10).toStdString();
}

}  // namespace
