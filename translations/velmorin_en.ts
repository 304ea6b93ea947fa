<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero (F11 alterna, Esc esce).</source>
        <translation>Opens the window full screen (F11 switches, Esc leaves).</translation>
    </message>
    <message>
        <source>Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano).</source>
        <translation>Zoom of the window, from %1 to %2 (Ctrl + and Ctrl - change it).</translation>
    </message>
    <message>
        <source>percento</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Lingua dei testi: %1 (senza l&apos;opzione: %2).</source>
        <translation>Language of the texts: %1 (without the option: %2).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Animazione dell&apos;induzione elettromagnetica nelle piccole macchine elettriche.</source>
        <translation>Animation of electromagnetic induction in small electrical machines.</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>%1: --language vuole una lingua tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --language wants one of %2, not &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>%1: --zoom vuole un numero intero da %2 a %3, non &apos;%4&apos;.
</source>
        <translation>%1: --zoom wants a whole number from %2 to %3, not &apos;%4&apos;.
</translation>
    </message>
    <message>
        <source>argomento non previsto &apos;%1&apos; (il programma non ne prende)</source>
        <translation>unexpected argument &apos;%1&apos; (the program takes none)</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Un conduttore solo: lo strumento ne mostra la tensione indotta</source>
        <translation>One conductor: the meter shows the voltage induced in it</translation>
    </message>
    <message>
        <source>Una spira: due conduttori; &gt;---&lt; e &lt;---&gt; ne cambiano la larghezza</source>
        <translation>One turn: two conductors; &gt;---&lt; and &lt;---&gt; change its width</translation>
    </message>
    <message>
        <source>Avvolgimento monofase, tensione sull&apos;oscilloscopio</source>
        <translation>Single-phase winding, voltage on the oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento bifase: due fasi sull&apos;oscilloscopio</source>
        <translation>Two-phase winding: two phases on the oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento trifase: tre fasi sull&apos;oscilloscopio</source>
        <translation>Three-phase winding: three phases on the oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento trifase con poche bobine larghe</source>
        <translation>Three-phase winding of few wide coils</translation>
    </message>
    <message>
        <source>Avvolgimento a 10 poli: i collegamenti in serie di una fase</source>
        <translation>10-pole winding: the series connection of one phase</translation>
    </message>
    <message>
        <source>Lo stesso avvolgimento, con i poli che servirebbero a un motore</source>
        <translation>The same winding, with the poles a motor would need</translation>
    </message>
    <message>
        <source>Amplificazione della traccia: 1 volta</source>
        <translation>Gain of the trace: 1 time</translation>
    </message>
    <message>
        <source>Amplificazione della traccia: 2 volte</source>
        <translation>Gain of the trace: 2 times</translation>
    </message>
    <message>
        <source>Amplificazione della traccia: 10 volte</source>
        <translation>Gain of the trace: 10 times</translation>
    </message>
    <message>
        <source>c.a.: corrente alternata, la traccia com&apos;è</source>
        <translation>AC: alternating current, the trace as it is</translation>
    </message>
    <message>
        <source>c.c.: raddrizzata</source>
        <translation>DC: rectified</translation>
    </message>
    <message>
        <source>Ferma tutto e blocca i comandi; di nuovo per ripartire</source>
        <translation>Stops everything and locks the controls; again to go on</translation>
    </message>
    <message>
        <source>Descrizione dell&apos;avvolgimento</source>
        <translation>Description of the winding</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Velocità %1 su 10</source>
        <translation>Speed %1 of 10</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Widens the turn</translation>
    </message>
    <message>
        <source>Restringe la spira</source>
        <translation>Narrows the turn</translation>
    </message>
    <message>
        <source>Ora %1 passo polare</source>
        <translation>Now %1 pole pitch</translation>
    </message>
    <message>
        <source>Ora %1 passi polari</source>
        <translation>Now %1 pole pitches</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM); quelle installate: %3</source>
        <translation>%1: Qt has no platform &apos;%2&apos; (QT_QPA_PLATFORM); those installed: %3</translation>
    </message>
    <message>
        <source>%1: nessuno schermo su cui aprire la finestra (DISPLAY non è impostato); avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: no display to open the window on (DISPLAY is not set); start it from a desktop session, or headless with: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: lo schermo &apos;%2&apos; non risponde; avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: cannot reach the display &apos;%2&apos;; start it from a desktop session, or headless with: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Induzione</source>
        <translation>Induction</translation>
    </message>
    <message>
        <source>Generatori a magneti permanenti</source>
        <translation>Permanent-magnet generators</translation>
    </message>
    <message>
        <source>Conduttore</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Spira</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Monofase</source>
        <translation>Single-phase</translation>
    </message>
    <message>
        <source>Bifase</source>
        <translation>Two-phase</translation>
    </message>
    <message>
        <source>Trifase</source>
        <translation>Three-phase</translation>
    </message>
    <message>
        <source>PIGGOT</source>
        <translation>PIGGOT</translation>
    </message>
    <message>
        <source>HUB</source>
        <translation>HUB</translation>
    </message>
    <message>
        <source>HUB -MOTORE</source>
        <translation>HUB -MOTOR</translation>
    </message>
    <message>
        <source>c.a.</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>c.c.</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>PASSO =</source>
        <translation>PITCH =</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Statore</source>
        <translation>Stator</translation>
    </message>
    <message>
        <source>Bobine</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Magneti</source>
        <translation>Magnets</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Albero</source>
        <translation>Shaft</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>velmorin: scala complessiva %1 non valida; uso %2 (ammessi da %3 a %4)
</source>
        <translation>velmorin: overall scale %1 not valid; using %2 (allowed from %3 to %4)
</translation>
    </message>
</context>
<context>
    <name>Scope</name>
    <message>
        <source>fuori scala</source>
        <translation>off scale</translation>
    </message>
    <message>
        <source>%1 ms/div   %2 u/div</source>
        <translation>%1 ms/div   %2 u/div</translation>
    </message>
</context>
<context>
    <name>Windings</name>
    <message>
        <source>Avvolgimento monofase </source>
        <translation>Single-phase winding</translation>
    </message>
    <message>
        <source>Avvolgimento bifase </source>
        <translation>Two-phase winding</translation>
    </message>
    <message>
        <source>Avvolgimento trifase </source>
        <translation>Three-phase winding</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;PIGGOT&apos;</source>
        <translation>&apos;PIGGOT&apos; winding</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;HUB&apos;</source>
        <translation>&apos;HUB&apos; winding</translation>
    </message>
    <message>
        <source>8 poli</source>
        <translation>8 poles</translation>
    </message>
    <message>
        <source>10 poli</source>
        <translation>10 poles</translation>
    </message>
    <message>
        <source>8 bobine </source>
        <translation>8 coils</translation>
    </message>
    <message>
        <source>8 bobine per fase</source>
        <translation>8 coils per phase</translation>
    </message>
    <message>
        <source>2 bobine per fase</source>
        <translation>2 coils per phase</translation>
    </message>
    <message>
        <source>3 bobine per fase</source>
        <translation>3 coils per phase</translation>
    </message>
    <message>
        <source>10 spire</source>
        <translation>10 turns</translation>
    </message>
</context>
</TS>
