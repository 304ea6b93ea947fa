<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero (F11 alterna, Esc esce).</source>
        <translation>Öffnet das Fenster im Vollbild (F11 schaltet um, Esc verlässt es).</translation>
    </message>
    <message>
        <source>Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano).</source>
        <translation>Vergrößerung des Fensters, von %1 bis %2 (Strg + und Strg - ändern sie).</translation>
    </message>
    <message>
        <source>percento</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Lingua dei testi: %1 (senza l&apos;opzione: %2).</source>
        <translation>Sprache der Texte: %1 (ohne die Option: %2).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Colori della scena: %1.</source>
        <translation>Farben der Szene: %1.</translation>
    </message>
    <message>
        <source>colori</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Animazione dell&apos;induzione elettromagnetica nelle piccole macchine elettriche.</source>
        <translation>Animation der elektromagnetischen Induktion in kleinen elektrischen Maschinen.</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1&apos;.</source>
        <translation>unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>opzioni sconosciute: %1.</source>
        <translation>unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>l&apos;opzione &apos;%1&apos; non prende un valore.</source>
        <translation>die Option &apos;%1&apos; nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>manca il valore dopo &apos;%1&apos;.</source>
        <translation>nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>argomento non previsto &apos;%1&apos; (il programma non ne prende)</source>
        <translation>unerwartetes Argument &apos;%1&apos; (das Programm nimmt keine)</translation>
    </message>
    <message>
        <source>%1: --language vuole una lingua tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --language erwartet eine der Sprachen %2, nicht &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>%1: --zoom vuole un numero intero da %2 a %3, non &apos;%4&apos;.
</source>
        <translation>%1: --zoom erwartet eine ganze Zahl von %2 bis %3, nicht &apos;%4&apos;.
</translation>
    </message>
    <message>
        <source>%1: --palette vuole uno tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --palette erwartet eine von %2, nicht &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>classici, il predefinito</source>
        <translation>klassisch, die Voreinstellung</translation>
    </message>
    <message>
        <source>per il proiettore</source>
        <translation>für den Projektor</translation>
    </message>
    <message>
        <source>per chi confonde i colori</source>
        <translation>bei Farbfehlsichtigkeit</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Un conduttore solo: lo strumento ne mostra la tensione indotta</source>
        <translation>Ein einzelner Leiter: Das Messgerät zeigt die in ihm induzierte Spannung</translation>
    </message>
    <message>
        <source>Una spira: due conduttori; &gt;---&lt; e &lt;---&gt; ne cambiano la larghezza</source>
        <translation>Eine Windung: zwei Leiter; &gt;---&lt; und &lt;---&gt; ändern ihre Weite</translation>
    </message>
    <message>
        <source>Avvolgimento monofase, tensione sull&apos;oscilloscopio</source>
        <translation>Einphasenwicklung, Spannung auf dem Oszilloskop</translation>
    </message>
    <message>
        <source>Avvolgimento bifase: due fasi sull&apos;oscilloscopio</source>
        <translation>Zweiphasenwicklung: zwei Phasen auf dem Oszilloskop</translation>
    </message>
    <message>
        <source>Avvolgimento trifase: tre fasi sull&apos;oscilloscopio</source>
        <translation>Drehstromwicklung: drei Phasen auf dem Oszilloskop</translation>
    </message>
    <message>
        <source>Avvolgimento trifase con poche bobine larghe</source>
        <translation>Drehstromwicklung aus wenigen breiten Spulen</translation>
    </message>
    <message>
        <source>Avvolgimento a 10 poli: i collegamenti in serie di una fase</source>
        <translation>10-polige Wicklung: die Reihenschaltung einer Phase</translation>
    </message>
    <message>
        <source>Lo stesso avvolgimento, con i poli che servirebbero a un motore</source>
        <translation>Dieselbe Wicklung, mit den Polen, die ein Motor bräuchte</translation>
    </message>
    <message>
        <source>c.a.: corrente alternata, la traccia com&apos;è</source>
        <translation>AC: Wechselstrom, die Kurve unverändert</translation>
    </message>
    <message>
        <source>c.c.: raddrizzata</source>
        <translation>DC: gleichgerichtet</translation>
    </message>
    <message>
        <source>Ferma tutto e blocca i comandi; di nuovo per ripartire</source>
        <translation>Hält alles an und sperrt die Bedienelemente; erneut zum Weiterlaufen</translation>
    </message>
    <message>
        <source>Descrizione dell&apos;avvolgimento</source>
        <translation>Beschreibung der Wicklung</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Velocità %1 su 10</source>
        <translation>Drehzahl %1 von 10</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Verbreitert die Windung</translation>
    </message>
    <message>
        <source>Restringe la spira</source>
        <translation>Verengt die Windung</translation>
    </message>
    <message>
        <source>Ora %1 passo polare</source>
        <translation>Jetzt %1 Polteilung</translation>
    </message>
    <message>
        <source>Ora %1 passi polari</source>
        <translation>Jetzt %1 Polteilungen</translation>
    </message>
    <message>
        <source>%1 su 10</source>
        <translation>%1 von 10</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×1</source>
        <translation>Verstärkung der Kurve: ×1</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×2</source>
        <translation>Verstärkung der Kurve: ×2</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×10</source>
        <translation>Verstärkung der Kurve: ×10</translation>
    </message>
    <message>
        <source>bloccato da &quot;Hold&quot;</source>
        <translation>gesperrt durch &quot;Hold&quot;</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM); quelle installate: %3</source>
        <translation>%1: Qt hat keine Plattform &apos;%2&apos; (QT_QPA_PLATFORM); installiert sind: %3</translation>
    </message>
    <message>
        <source>%1: nessuno schermo su cui aprire la finestra (DISPLAY non è impostato); avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY ist nicht gesetzt); aus einer grafischen Sitzung starten oder ohne Bildschirm mit: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: lo schermo &apos;%2&apos; non risponde; avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: der Bildschirm &apos;%2&apos; antwortet nicht; aus einer grafischen Sitzung starten oder ohne Bildschirm mit: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: il bus di sessione non risponde; la finestra si apre senza accessibilità per i lettori di schermo.</source>
        <translation>%1: der Sitzungsbus antwortet nicht; das Fenster öffnet sich ohne Barrierefreiheit für Bildschirmleser.</translation>
    </message>
    <message>
        <source>%1: per aprire la finestra su Wayland manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o avviare una sessione X11</source>
        <translation>%1: um das Fenster unter Wayland zu öffnen, fehlt das Paket qt6-wayland; es installieren (sudo apt install qt6-wayland) oder eine X11-Sitzung starten</translation>
    </message>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM): manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o togliere QT_QPA_PLATFORM</source>
        <translation>%1: Qt hat keine Plattform &apos;%2&apos; (QT_QPA_PLATFORM): das Paket qt6-wayland fehlt; es installieren (sudo apt install qt6-wayland) oder QT_QPA_PLATFORM entfernen</translation>
    </message>
    <message>
        <source>%1: QT_QPA_PLATFORM=&apos;%2&apos; non nomina una piattaforma; quelle installate: %3</source>
        <translation>%1: QT_QPA_PLATFORM=&apos;%2&apos; nennt keine Plattform; installiert sind: %3</translation>
    </message>
    <message>
        <source>%1: la piattaforma &apos;%2&apos; di Qt non è partita; avviarlo da una sessione grafica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)</source>
        <translation>%1: die Qt-Plattform &apos;%2&apos; ist nicht gestartet; aus einer grafischen X11- oder Wayland-Sitzung starten (QT_QPA_PLATFORM=xcb oder wayland)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» quel nome è un dispositivo, una FIFO, un socket o una cartella, non un file ordinario.</source>
        <translation>Die Datei „%1“ wurde nicht gespeichert: Im Ordner „%2“ ist dieser Name ein Gerät, ein FIFO, ein Socket oder ein Ordner, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il nome è troppo lungo.</source>
        <translation>Die Datei „%1“ wurde nicht gespeichert: Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» non si può scrivere.</source>
        <translation>Die Datei „%1“ wurde nicht gespeichert: In den Ordner „%2“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il disco è pieno.</source>
        <translation>Die Datei „%1“ wurde nicht gespeichert: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato (%2).</source>
        <translation>Die Datei „%1“ wurde nicht gespeichert (%2).</translation>
    </message>
    <message>
        <source>Un file con lo stesso nome, se c&apos;era, è rimasto com&apos;era. Scegliere un&apos;altra cartella o liberare spazio e riprovare.</source>
        <translation>Eine Datei gleichen Namens, falls es eine gab, ist unverändert geblieben. Einen anderen Ordner wählen oder Platz freigeben und es erneut versuchen.</translation>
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
        <translation>Wicklung</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Tracce</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>altezza sopra l&apos;asse, in divisioni dello schermo</source>
        <translation>Höhe über der Achse, in Skalenteilen des Schirms</translation>
    </message>
    <message>
        <source>tempo (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Esporta tracce</source>
        <translation>Kurven exportieren</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Zeitbasis</translation>
    </message>
    <message>
        <source>L1 flusso concatenato (u·s)</source>
        <translation>L1 verketteter Fluss (u·s)</translation>
    </message>
    <message>
        <source>L2 flusso concatenato (u·s)</source>
        <translation>L2 verketteter Fluss (u·s)</translation>
    </message>
    <message>
        <source>L3 flusso concatenato (u·s)</source>
        <translation>L3 verketteter Fluss (u·s)</translation>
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
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)</source>
        <translation>gleichgerichtet: der Betrag der Spannung (der verkettete Fluss ist nicht gleichgerichtet)</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Passo della spira (passi polari)</source>
        <translation>Spulenweite (Polteilungen)</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>la tensione che l&apos;ago indica, in mV</source>
        <translation>die Spannung, die der Zeiger anzeigt, in mV</translation>
    </message>
    <message>
        <source>tensione (mV)</source>
        <translation>Spannung (mV)</translation>
    </message>
    <message>
        <source>flusso concatenato (mV·s)</source>
        <translation>verketteter Fluss (mV·s)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Più veloce</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Windung verbreitern</translation>
    </message>
    <message>
        <source>Restringi la spira</source>
        <translation>Windung verengen</translation>
    </message>
    <message>
        <source>Per 1</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Per 2</source>
        <translation>Zweifach</translation>
    </message>
    <message>
        <source>Per 10</source>
        <translation>Zehnfach</translation>
    </message>
    <message>
        <source>Corrente alternata</source>
        <translation>Wechselstrom</translation>
    </message>
    <message>
        <source>Corrente continua, raddrizzata</source>
        <translation>Gleichstrom, gleichgerichtet</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Classici</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Per il proiettore</source>
        <translation>Für den Projektor</translation>
    </message>
    <message>
        <source>Per chi confonde i colori</source>
        <translation>Bei Farbfehlsichtigkeit</translation>
    </message>
    <message>
        <source>c.c.</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>c.a.</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Avvolgimento</source>
        <translation>Wicklung</translation>
    </message>
    <message>
        <source>Oscilloscopio</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Guadagno</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Passo della spira</source>
        <translation>Spulenweite</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Conduttore</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un conduttore</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einem Leiter vorbei</translation>
    </message>
    <message>
        <source>Spira</source>
        <translation>Windung</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einer Windung aus zwei Leitern vorbei</translation>
    </message>
    <message>
        <source>Monofase</source>
        <translation>Einphasig</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einer Einphasenwicklung aus %1 Spulen vorbei</translation>
    </message>
    <message>
        <source>Bifase</source>
        <translation>Zweiphasig</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per fase, fasi L1 e L2</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einer Zweiphasenwicklung aus %1 Spulen vorbei, %2 je Phase, Phasen L1 und L2</translation>
    </message>
    <message>
        <source>Trifase</source>
        <translation>Dreiphasig</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per fase, fasi L1, L2 e L3</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einer Drehstromwicklung aus %1 Spulen vorbei, %2 je Phase, Phasen L1, L2 und L3</translation>
    </message>
    <message>
        <source>PIGGOT</source>
        <translation>PIGGOT</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, %2 per fase</source>
        <translation>Das Feld eines 8-poligen Rotors läuft an einer Drehstromwicklung aus %1 breiten Spulen vorbei, %2 je Phase</translation>
    </message>
    <message>
        <source>HUB</source>
        <translation>HUB</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase; tre bobine di una fase in serie tra due morsetti</source>
        <translation>Das Feld eines 10-poligen Rotors läuft an der HUB-Wicklung aus %1 Spulen vorbei, %2 je Phase; drei Spulen einer Phase in Reihe zwischen zwei Klemmen</translation>
    </message>
    <message>
        <source>HUB -MOTORE</source>
        <translation>HUB -MOTOR</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase, con le lettere dei poli di un motore</source>
        <translation>Das Feld eines 10-poligen Rotors läuft an der HUB-Wicklung aus %1 Spulen vorbei, %2 je Phase, mit den Polbuchstaben eines Motors</translation>
    </message>
    <message>
        <source>Induzione</source>
        <translation>Induktion</translation>
    </message>
    <message>
        <source>Generatori a magneti permanenti</source>
        <translation>Generatoren mit Dauermagneten</translation>
    </message>
    <message>
        <source>Lettura dello strumento</source>
        <translation>Anzeige des Messgeräts</translation>
    </message>
    <message>
        <source>PASSO =</source>
        <translation>Spulenweite =</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>%1, flusso concatenato</source>
        <translation>%1, verketteter Fluss</translation>
    </message>
    <message>
        <source>Scala dell&apos;oscilloscopio</source>
        <translation>Skala des Oszilloskops</translation>
    </message>
    <message>
        <source>Traccia</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Fasi tra le tracce</source>
        <translation>Phasenverschiebung zwischen den Spuren</translation>
    </message>
    <message>
        <source>Scala del flusso concatenato</source>
        <translation>Skala des verketteten Flusses</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>
Tasto: %1</source>
        <translation>
Taste: %1</translation>
    </message>
    <message>
        <source>
Tasto: %1, a turno</source>
        <translation>
Taste: %1, reihum</translation>
    </message>
    <message>
        <source>sceglie l&apos;avvolgimento, da &quot;Conduttore&quot; a &quot;HUB -MOTORE&quot;</source>
        <translation>wählt die Wicklung, von &quot;Leiter&quot; bis &quot;HUB -MOTOR&quot;</translation>
    </message>
    <message>
        <source>1 … 8</source>
        <translation>1 … 8</translation>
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
        <source>più veloce, più lento</source>
        <translation>schneller, langsamer</translation>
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
        <source>allarga, restringe la spira (&quot;Spira&quot;)</source>
        <translation>verbreitert, verengt die Windung (&quot;Windung&quot;)</translation>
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
        <source>accoppiamento c.a. o c.c., a turno</source>
        <translation>Kopplung AC oder DC, reihum</translation>
    </message>
    <message>
        <source>P o Pausa</source>
        <translation>P oder Pause</translation>
    </message>
    <message>
        <source>&quot;Hold&quot;: ferma tutto, di nuovo per ripartire</source>
        <translation>&quot;Hold&quot;: hält alles an, erneut zum Weiterlaufen</translation>
    </message>
    <message>
        <source>
Tasto: %1; con &quot;Hold&quot;, %2 fa un passo avanti</source>
        <translation>
Taste: %1; mit &quot;Hold&quot; geht %2 einen Schritt weiter</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>con &quot;Hold&quot;: un passo avanti di 20 ms</source>
        <translation>mit &quot;Hold&quot;: ein Schritt von 20 ms weiter</translation>
    </message>
    <message>
        <source>. (punto)</source>
        <translation>. (Punkt)</translation>
    </message>
    <message>
        <source>Tab / Maiusc+Tab</source>
        <translation>Tab / Umschalt+Tab</translation>
    </message>
    <message>
        <source>passa al comando seguente, al precedente</source>
        <translation>springt zum nächsten, zum vorigen Bedienelement</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>aziona il comando che ha il fuoco</source>
        <translation>betätigt das Bedienelement mit dem Fokus</translation>
    </message>
    <message>
        <source>Spazio / Invio</source>
        <translation>Leertaste / Enter</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>copia l&apos;immagine</source>
        <translation>kopiert das Bild</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>salva l&apos;immagine (PNG)</source>
        <translation>speichert das Bild (PNG)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Strg++</translation>
    </message>
    <message>
        <source>ingrandisce, riduce, torna al 100 %</source>
        <translation>vergrößert, verkleinert, zurück auf 100 %</translation>
    </message>
    <message>
        <source>Ctrl++ / Ctrl+- / Ctrl+0</source>
        <translation>Strg++ / Strg+- / Strg+0</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Strg+-</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>schermo intero, di nuovo per uscire</source>
        <translation>Vollbild, erneut zum Verlassen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>esce dallo schermo intero; chiude questo pannello</source>
        <translation>verlässt das Vollbild; schließt diese Übersicht</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>questo pannello</source>
        <translation>diese Übersicht</translation>
    </message>
    <message>
        <source>Menu o Maiusc+F10</source>
        <translation>Menü oder Umschalt+F10</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>das Menü</translation>
    </message>
    <message>
        <source>clic</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>aziona pulsanti e opzioni</source>
        <translation>betätigt Schaltflächen und Optionen</translation>
    </message>
    <message>
        <source>tasto destro</source>
        <translation>rechte Maustaste</translation>
    </message>
    <message>
        <source>il menu (nella descrizione, il menu del testo)</source>
        <translation>das Menü (in der Beschreibung das Textmenü)</translation>
    </message>
    <message>
        <source>nella descrizione</source>
        <translation>in der Beschreibung</translation>
    </message>
    <message>
        <source>i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F</source>
        <translation>die Tasten schreiben Text; nur Strg, Alt und die F-Tasten wirken</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>il diagramma dei fasori, di nuovo per chiuderlo</source>
        <translation>das Zeigerdiagramm, erneut zum Schließen</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>il flusso concatenato accanto alla tensione, di nuovo per toglierlo</source>
        <translation>der verkettete Fluss neben der Spannung, erneut zum Entfernen</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>base dei tempi %1 per divisione, a turno</source>
        <translation>Zeitbasis %1 pro Teilung, reihum</translation>
    </message>
    <message>
        <source>guadagno X 1, X 2, X 10, a turno</source>
        <translation>Verstärkung X 1, X 2, X 10, reihum</translation>
    </message>
    <message>
        <source>esporta le tracce dell&apos;oscilloscopio o le letture dello strumento (CSV)</source>
        <translation>exportiert die Kurven des Oszilloskops oder die Anzeigen des Messgeräts (CSV)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Passo avanti</source>
        <translation>Schritt vorwärts</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Esporta tracce…</source>
        <translation>Kurven exportieren…</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Tasti…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>L&apos;induzione elettromagnetica nelle piccole macchine elettriche: generatori a magneti permanenti, per la classe.</source>
        <translation>Elektromagnetische Induktion in kleinen elektrischen Maschinen: Generatoren mit Dauermagneten, für den Unterricht.</translation>
    </message>
    <message>
        <source>Licenza MIT.</source>
        <translation>MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Zeigerdiagramm</translation>
    </message>
    <message>
        <source>Flusso concatenato</source>
        <translation>Verketteter Fluss</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Zeitbasis</translation>
    </message>
    <message>
        <source>non a schermo intero</source>
        <translation>nicht im Vollbild</translation>
    </message>
    <message>
        <source>già al 100 %</source>
        <translation>schon bei 100 %</translation>
    </message>
    <message>
        <source>solo con &quot;Hold&quot;</source>
        <translation>nur mit &quot;Hold&quot;</translation>
    </message>
    <message>
        <source>lo schermo non ha posto per di più</source>
        <translation>der Bildschirm hat keinen Platz für mehr</translation>
    </message>
</context>
<context>
    <name>PhasorView</name>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Zeigerdiagramm</translation>
    </message>
    <message>
        <source>verticale: lettura dello strumento</source>
        <translation>senkrecht: Anzeige des Messgeräts</translation>
    </message>
    <message>
        <source>verticale: valore delle tracce</source>
        <translation>senkrecht: Wert der Kurven</translation>
    </message>
    <message>
        <source>angolo elettrico %1°</source>
        <translation>elektrischer Winkel %1°</translation>
    </message>
    <message>
        <source>sin θ, sin(θ ± 120°), sin(θ + 90°)</source>
        <translation>sin θ, sin(θ ± 120°), sin(θ + 90°)</translation>
    </message>
    <message>
        <source>Le bobine sono disegnate come uno schema; le tracce sono %1: in un&apos;immagine ferma il posto di una bobina non ne dà la fase.</source>
        <translation>Die Spulen sind schematisch gezeichnet; die Kurven sind %1: In einem Standbild zeigt die Lage einer Spule nicht ihre Phase.</translation>
    </message>
    <message>
        <source>%1, angolo elettrico %2: </source>
        <translation>%1, elektrischer Winkel %2: </translation>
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
        <translation>Spulen</translation>
    </message>
    <message>
        <source>Magneti</source>
        <translation>Magnete</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Albero</source>
        <translation>Welle</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>velmorin: scala complessiva %1 non valida; uso %2 (ammessi da %3 a %4)
</source>
        <translation>velmorin: Gesamtskalierung %1 ungültig; verwende %2 (erlaubt von %3 bis %4)
</translation>
    </message>
</context>
<context>
    <name>Scope</name>
    <message>
        <source>fuori scala</source>
        <translation>übersteuert</translation>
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
        <translation>Einphasenwicklung</translation>
    </message>
    <message>
        <source>Avvolgimento bifase </source>
        <translation>Zweiphasenwicklung</translation>
    </message>
    <message>
        <source>Avvolgimento trifase </source>
        <translation>Drehstromwicklung</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;PIGGOT&apos;</source>
        <translation>&apos;PIGGOT&apos;-Wicklung</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;HUB&apos;</source>
        <translation>&apos;HUB&apos;-Wicklung</translation>
    </message>
    <message>
        <source>8 poli</source>
        <translation>8 Pole</translation>
    </message>
    <message>
        <source>10 poli</source>
        <translation>10 Pole</translation>
    </message>
    <message>
        <source>8 bobine </source>
        <translation>8 Spulen</translation>
    </message>
    <message>
        <source>8 bobine per fase</source>
        <translation>8 Spulen je Phase</translation>
    </message>
    <message>
        <source>2 bobine per fase</source>
        <translation>2 Spulen je Phase</translation>
    </message>
    <message>
        <source>3 bobine per fase</source>
        <translation>3 Spulen je Phase</translation>
    </message>
    <message>
        <source>10 spire</source>
        <translation>10 Windungen</translation>
    </message>
</context>
</TS>
