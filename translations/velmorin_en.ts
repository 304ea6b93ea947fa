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
    <message>
        <source>colori</source>
        <translation>colours</translation>
    </message>
    <message>
        <source>Colori della scena: %1.</source>
        <translation>Colours of the scene: %1.</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1&apos;.</source>
        <translation>unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>opzioni sconosciute: %1.</source>
        <translation>unknown options: %1.</translation>
    </message>
    <message>
        <source>l&apos;opzione &apos;%1&apos; non prende un valore.</source>
        <translation>the option &apos;%1&apos; takes no value.</translation>
    </message>
    <message>
        <source>manca il valore dopo &apos;%1&apos;.</source>
        <translation>missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: --palette vuole uno tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --palette wants one of %2, not &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>classici, il predefinito</source>
        <translation>classic, the default</translation>
    </message>
    <message>
        <source>per il proiettore</source>
        <translation>for the projector</translation>
    </message>
    <message>
        <source>per chi confonde i colori</source>
        <translation>for those who confuse colours</translation>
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
    <message>
        <source>%1 su 10</source>
        <translation>%1 of 10</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×1</source>
        <translation>Trace gain: ×1</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×2</source>
        <translation>Trace gain: ×2</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×10</source>
        <translation>Trace gain: ×10</translation>
    </message>
    <message>
        <source>bloccato da &quot;Hold&quot;</source>
        <translation>locked by &quot;Hold&quot;</translation>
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
    <message>
        <source>%1: il bus di sessione non risponde; la finestra si apre senza accessibilità per i lettori di schermo.</source>
        <translation>%1: the session bus does not answer; the window opens without accessibility for screen readers.</translation>
    </message>
    <message>
        <source>%1: per aprire la finestra su Wayland manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o avviare una sessione X11</source>
        <translation>%1: to open the window on Wayland the package qt6-wayland is missing; install it (sudo apt install qt6-wayland) or start an X11 session</translation>
    </message>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM): manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o togliere QT_QPA_PLATFORM</source>
        <translation>%1: Qt has no platform &apos;%2&apos; (QT_QPA_PLATFORM): the package qt6-wayland is missing; install it (sudo apt install qt6-wayland) or unset QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>%1: QT_QPA_PLATFORM=&apos;%2&apos; non nomina una piattaforma; quelle installate: %3</source>
        <translation>%1: QT_QPA_PLATFORM=&apos;%2&apos; names no platform; those installed: %3</translation>
    </message>
    <message>
        <source>%1: la piattaforma &apos;%2&apos; di Qt non è partita; avviarlo da una sessione grafica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)</source>
        <translation>%1: Qt&apos;s platform &apos;%2&apos; did not start; start it from an X11 or Wayland desktop session (QT_QPA_PLATFORM=xcb or wayland)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Salva immagine</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Esporta tracce</source>
        <translation>Export traces</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>L1 (div)</source>
        <translation>L1 (div)</translation>
    </message>
    <message>
        <source>L2 (div)</source>
        <translation>L2 (div)</translation>
    </message>
    <message>
        <source>L3 (div)</source>
        <translation>L3 (div)</translation>
    </message>
    <message>
        <source>Avvolgimento</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Coupling</translation>
    </message>
    <message>
        <source>Tracce</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>altezza sopra l&apos;asse, in divisioni dello schermo</source>
        <translation>height above the axis, in divisions of the screen</translation>
    </message>
    <message>
        <source>tempo (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» non si può scrivere.</source>
        <translation>The file “%1” was not saved: the folder “%2” cannot be written to.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il disco è pieno.</source>
        <translation>The file “%1” was not saved: the disk is full.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato (%2).</source>
        <translation>The file “%1” was not saved (%2).</translation>
    </message>
    <message>
        <source>Un file con lo stesso nome, se c&apos;era, è rimasto com&apos;era. Scegliere un&apos;altra cartella o liberare spazio e riprovare.</source>
        <translation>A file of the same name, if there was one, is left as it was. Choose another folder or free some space and try again.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» quel nome è un dispositivo, una FIFO, un socket o una cartella, non un file ordinario.</source>
        <translation>The file “%1” was not saved: in the folder “%2” that name is a device, a FIFO, a socket or a folder, not a regular file.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il nome è troppo lungo.</source>
        <translation>The file “%1” was not saved: the name is too long.</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Time base</translation>
    </message>
    <message>
        <source>L1 flusso concatenato (u·s)</source>
        <translation>L1 flux linkage (u·s)</translation>
    </message>
    <message>
        <source>L2 flusso concatenato (u·s)</source>
        <translation>L2 flux linkage (u·s)</translation>
    </message>
    <message>
        <source>L3 flusso concatenato (u·s)</source>
        <translation>L3 flux linkage (u·s)</translation>
    </message>
    <message>
        <source>L1 (u)</source>
        <translation>L1 (u)</translation>
    </message>
    <message>
        <source>L2 (u)</source>
        <translation>L2 (u)</translation>
    </message>
    <message>
        <source>L3 (u)</source>
        <translation>L3 (u)</translation>
    </message>
    <message>
        <source>Guadagno</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)</source>
        <translation>rectified: the absolute value of the voltage (the flux linkage is not rectified)</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>Passo della spira (passi polari)</source>
        <translation>Pitch of the turn (pole pitches)</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>la tensione che l&apos;ago indica, in mV</source>
        <translation>the voltage the needle shows, in mV</translation>
    </message>
    <message>
        <source>tensione (mV)</source>
        <translation>voltage (mV)</translation>
    </message>
    <message>
        <source>flusso concatenato (mV·s)</source>
        <translation>flux linkage (mV·s)</translation>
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
    <message>
        <source>Lettura dello strumento</source>
        <translation>Meter reading</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Classici</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Per il proiettore</source>
        <translation>For a projector</translation>
    </message>
    <message>
        <source>Per chi confonde i colori</source>
        <translation>For colour-blind eyes</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Avvolgimento</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Oscilloscopio</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Guadagno</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Coupling</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Passo della spira</source>
        <translation>Pitch of the turn</translation>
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
        <source>Restringi la spira</source>
        <translation>Narrow the turn</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Widen the turn</translation>
    </message>
    <message>
        <source>Per 1</source>
        <translation>Times 1</translation>
    </message>
    <message>
        <source>Per 2</source>
        <translation>Times 2</translation>
    </message>
    <message>
        <source>Per 10</source>
        <translation>Times 10</translation>
    </message>
    <message>
        <source>Corrente alternata</source>
        <translation>Alternating current</translation>
    </message>
    <message>
        <source>Corrente continua, raddrizzata</source>
        <translation>Direct current, rectified</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un conduttore</source>
        <translation>The field of an 8-pole rotor moves past one conductor</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori</source>
        <translation>The field of an 8-pole rotor moves past a turn of two conductors</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine</source>
        <translation>The field of an 8-pole rotor moves past a single-phase winding of %1 coils</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per fase, fasi L1 e L2</source>
        <translation>The field of an 8-pole rotor moves past a two-phase winding of %1 coils, %2 per phase, phases L1 and L2</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per fase, fasi L1, L2 e L3</source>
        <translation>The field of an 8-pole rotor moves past a three-phase winding of %1 coils, %2 per phase, phases L1, L2 and L3</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, %2 per fase</source>
        <translation>The field of an 8-pole rotor moves past a three-phase winding of %1 wide coils, %2 per phase</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase; tre bobine di una fase in serie tra due morsetti</source>
        <translation>The field of a 10-pole rotor moves past the HUB winding of %1 coils, %2 per phase; three coils of one phase in series between two terminals</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase, con le lettere dei poli di un motore</source>
        <translation>The field of a 10-pole rotor moves past the HUB winding of %1 coils, %2 per phase, with the pole letters of a motor</translation>
    </message>
    <message>
        <source>%1, flusso concatenato</source>
        <translation>%1, flux linkage</translation>
    </message>
    <message>
        <source>Scala dell&apos;oscilloscopio</source>
        <translation>Oscilloscope scale</translation>
    </message>
    <message>
        <source>Traccia</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Fasi tra le tracce</source>
        <translation>Phase differences between the traces</translation>
    </message>
    <message>
        <source>Scala del flusso concatenato</source>
        <translation>Flux linkage scale</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Tasti</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>
Tasto: %1, a turno</source>
        <translation>
Key: %1, in turn</translation>
    </message>
    <message>
        <source>
Tasto: %1; con &quot;Hold&quot;, %2 fa un passo avanti</source>
        <translation>
Key: %1; with &quot;Hold&quot;, %2 steps forward</translation>
    </message>
    <message>
        <source>
Tasto: %1</source>
        <translation>
Key: %1</translation>
    </message>
    <message>
        <source>P o Pausa</source>
        <translation>P or Pause</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Menu o Maiusc+F10</source>
        <translation>Menu or Shift+F10</translation>
    </message>
    <message>
        <source>1 … 8</source>
        <translation>1 … 8</translation>
    </message>
    <message>
        <source>sceglie l&apos;avvolgimento, da &quot;Conduttore&quot; a &quot;HUB -MOTORE&quot;</source>
        <translation>chooses the winding, from &quot;Conductor&quot; to &quot;HUB -MOTOR&quot;</translation>
    </message>
    <message>
        <source>più veloce, più lento</source>
        <translation>faster, slower</translation>
    </message>
    <message>
        <source>allarga, restringe la spira (&quot;Spira&quot;)</source>
        <translation>widens, narrows the turn (&quot;Turn&quot;)</translation>
    </message>
    <message>
        <source>accoppiamento c.a. o c.c., a turno</source>
        <translation>coupling AC or DC, in turn</translation>
    </message>
    <message>
        <source>&quot;Hold&quot;: ferma tutto, di nuovo per ripartire</source>
        <translation>&quot;Hold&quot;: stops everything, again to go on</translation>
    </message>
    <message>
        <source>. (punto)</source>
        <translation>. (full stop)</translation>
    </message>
    <message>
        <source>con &quot;Hold&quot;: un passo avanti di 20 ms</source>
        <translation>with &quot;Hold&quot;: one step of 20 ms</translation>
    </message>
    <message>
        <source>Tab / Maiusc+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>passa al comando seguente, al precedente</source>
        <translation>moves to the next, the previous control</translation>
    </message>
    <message>
        <source>Spazio / Invio</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>aziona il comando che ha il fuoco</source>
        <translation>works the control that has the focus</translation>
    </message>
    <message>
        <source>copia l&apos;immagine</source>
        <translation>copies the picture</translation>
    </message>
    <message>
        <source>salva l&apos;immagine (PNG)</source>
        <translation>saves the picture (PNG)</translation>
    </message>
    <message>
        <source>Ctrl++ / Ctrl+- / Ctrl+0</source>
        <translation>Ctrl++ / Ctrl+- / Ctrl+0</translation>
    </message>
    <message>
        <source>ingrandisce, riduce, torna al 100 %</source>
        <translation>zooms in, zooms out, back to 100 %</translation>
    </message>
    <message>
        <source>schermo intero, di nuovo per uscire</source>
        <translation>full screen, again to leave it</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>esce dallo schermo intero; chiude questo pannello</source>
        <translation>leaves full screen; closes this panel</translation>
    </message>
    <message>
        <source>questo pannello</source>
        <translation>this panel</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>the menu</translation>
    </message>
    <message>
        <source>clic</source>
        <translation>click</translation>
    </message>
    <message>
        <source>aziona pulsanti e opzioni</source>
        <translation>works buttons and options</translation>
    </message>
    <message>
        <source>tasto destro</source>
        <translation>right button</translation>
    </message>
    <message>
        <source>il menu (nella descrizione, il menu del testo)</source>
        <translation>the menu (in the description, the text&apos;s menu)</translation>
    </message>
    <message>
        <source>nella descrizione</source>
        <translation>in the description</translation>
    </message>
    <message>
        <source>i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F</source>
        <translation>keys type text; only Ctrl, Alt and the F keys act</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>il diagramma dei fasori, di nuovo per chiuderlo</source>
        <translation>the phasor diagram, again to close it</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>il flusso concatenato accanto alla tensione, di nuovo per toglierlo</source>
        <translation>the flux linkage beside the voltage, again to remove it</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>base dei tempi %1 per divisione, a turno</source>
        <translation>time base %1 per division, in turn</translation>
    </message>
    <message>
        <source>guadagno X 1, X 2, X 10, a turno</source>
        <translation>gain X 1, X 2, X 10, in turn</translation>
    </message>
    <message>
        <source>esporta le tracce dell&apos;oscilloscopio o le letture dello strumento (CSV)</source>
        <translation>exports the oscilloscope&apos;s traces or the meter&apos;s readings (CSV)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Passo avanti</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Esporta tracce…</source>
        <translation>Export traces…</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Tasti…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>L&apos;induzione elettromagnetica nelle piccole macchine elettriche: generatori a magneti permanenti, per la classe.</source>
        <translation>Electromagnetic induction in small electrical machines: permanent-magnet generators, for the classroom.</translation>
    </message>
    <message>
        <source>Licenza MIT.</source>
        <translation>MIT licence.</translation>
    </message>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Flusso concatenato</source>
        <translation>Flux linkage</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Time base</translation>
    </message>
    <message>
        <source>non a schermo intero</source>
        <translation>not in full screen</translation>
    </message>
    <message>
        <source>già al 100 %</source>
        <translation>already at 100 %</translation>
    </message>
    <message>
        <source>solo con &quot;Hold&quot;</source>
        <translation>only with &quot;Hold&quot;</translation>
    </message>
    <message>
        <source>lo schermo non ha posto per di più</source>
        <translation>the screen has no room for more</translation>
    </message>
</context>
<context>
    <name>PhasorView</name>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>verticale: lettura dello strumento</source>
        <translation>vertical: the meter&apos;s reading</translation>
    </message>
    <message>
        <source>verticale: valore delle tracce</source>
        <translation>vertical: the traces&apos; value</translation>
    </message>
    <message>
        <source>angolo elettrico %1°</source>
        <translation>electrical angle %1°</translation>
    </message>
    <message>
        <source>sin θ, sin(θ ± 120°), sin(θ + 90°)</source>
        <translation>sin θ, sin(θ ± 120°), sin(θ + 90°)</translation>
    </message>
    <message>
        <source>Le bobine sono disegnate come uno schema; le tracce sono %1: in un&apos;immagine ferma il posto di una bobina non ne dà la fase.</source>
        <translation>The coils are drawn as a schematic; the traces are %1: in a still picture a coil&apos;s place does not give its phase.</translation>
    </message>
    <message>
        <source>%1, angolo elettrico %2: </source>
        <translation>%1, electrical angle %2: </translation>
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
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/div   %2 u/div</source>
        <translation>%1/div   %2 u/div</translation>
    </message>
    <message>
        <source>%1 u·s/div</source>
        <translation>%1 u·s/div</translation>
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
