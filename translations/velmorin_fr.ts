<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero (F11 alterna, Esc esce).</source>
        <translation>Ouvre la fenêtre en plein écran (F11 bascule, Échap en sort).</translation>
    </message>
    <message>
        <source>Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano).</source>
        <translation>Zoom de la fenêtre, de %1 à %2 (Ctrl + et Ctrl - le changent).</translation>
    </message>
    <message>
        <source>percento</source>
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>Lingua dei testi: %1 (senza l&apos;opzione: %2).</source>
        <translation>Langue des textes&#xa0;: %1 (sans l&apos;option&#xa0;: %2).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>Colori della scena: %1.</source>
        <translation>Couleurs de la scène&#xa0;: %1.</translation>
    </message>
    <message>
        <source>colori</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>Animazione dell&apos;induzione elettromagnetica nelle piccole macchine elettriche.</source>
        <translation>Animation de l&apos;induction électromagnétique dans les petites machines électriques.</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1&apos;.</source>
        <translation>option inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>opzioni sconosciute: %1.</source>
        <translation>options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>l&apos;opzione &apos;%1&apos; non prende un valore.</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur.</translation>
    </message>
    <message>
        <source>manca il valore dopo &apos;%1&apos;.</source>
        <translation>valeur manquante après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>argomento non previsto &apos;%1&apos; (il programma non ne prende)</source>
        <translation>argument inattendu &apos;%1&apos; (le programme n&apos;en prend aucun)</translation>
    </message>
    <message>
        <source>%1: --language vuole una lingua tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --language attend une langue parmi %2, et non &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>%1: --zoom vuole un numero intero da %2 a %3, non &apos;%4&apos;.
</source>
        <translation>%1: --zoom attend un nombre entier de %2 à %3, et non &apos;%4&apos;.
</translation>
    </message>
    <message>
        <source>%1: --palette vuole uno tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --palette attend une valeur parmi %2, et non &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>classici, il predefinito</source>
        <translation>classiques, par défaut</translation>
    </message>
    <message>
        <source>per il proiettore</source>
        <translation>pour le projecteur</translation>
    </message>
    <message>
        <source>per chi confonde i colori</source>
        <translation>pour qui confond les couleurs</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Un conduttore solo: lo strumento ne mostra la tensione indotta</source>
        <translation>Un seul conducteur&#xa0;: l&apos;appareil de mesure en affiche la tension induite</translation>
    </message>
    <message>
        <source>Una spira: due conduttori; &gt;---&lt; e &lt;---&gt; ne cambiano la larghezza</source>
        <translation>Une spire&#xa0;: deux conducteurs&#xa0;; &gt;---&lt; et &lt;---&gt; en changent la largeur</translation>
    </message>
    <message>
        <source>Avvolgimento monofase, tensione sull&apos;oscilloscopio</source>
        <translation>Bobinage monophasé, tension sur l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento bifase: due fasi sull&apos;oscilloscopio</source>
        <translation>Bobinage diphasé&#xa0;: deux phases sur l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento trifase: tre fasi sull&apos;oscilloscopio</source>
        <translation>Bobinage triphasé&#xa0;: trois phases sur l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>Avvolgimento trifase con poche bobine larghe</source>
        <translation>Bobinage triphasé à quelques bobines larges</translation>
    </message>
    <message>
        <source>Avvolgimento a 10 poli: i collegamenti in serie di una fase</source>
        <translation>Bobinage à 10 pôles&#xa0;: les connexions en série d&apos;une phase</translation>
    </message>
    <message>
        <source>Lo stesso avvolgimento, con i poli che servirebbero a un motore</source>
        <translation>Le même bobinage, avec les pôles qu&apos;il faudrait à un moteur</translation>
    </message>
    <message>
        <source>c.a.: corrente alternata, la traccia com&apos;è</source>
        <translation>c.a.&#xa0;: courant alternatif, la trace telle quelle</translation>
    </message>
    <message>
        <source>c.c.: raddrizzata</source>
        <translation>c.c.&#xa0;: redressée</translation>
    </message>
    <message>
        <source>Ferma tutto e blocca i comandi; di nuovo per ripartire</source>
        <translation>Arrête tout et bloque les commandes&#xa0;; à nouveau pour repartir</translation>
    </message>
    <message>
        <source>Descrizione dell&apos;avvolgimento</source>
        <translation>Description du bobinage</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Velocità %1 su 10</source>
        <translation>Vitesse %1 sur 10</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Élargit la spire</translation>
    </message>
    <message>
        <source>Restringe la spira</source>
        <translation>Rétrécit la spire</translation>
    </message>
    <message>
        <source>Ora %1 passo polare</source>
        <translation>Maintenant %1 pas polaire</translation>
    </message>
    <message>
        <source>Ora %1 passi polari</source>
        <translation>Maintenant %1 pas polaires</translation>
    </message>
    <message>
        <source>%1 su 10</source>
        <translation>%1 sur 10</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×1</source>
        <translation>Gain de la trace&#xa0;: ×1</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×2</source>
        <translation>Gain de la trace&#xa0;: ×2</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×10</source>
        <translation>Gain de la trace&#xa0;: ×10</translation>
    </message>
    <message>
        <source>bloccato da &quot;Hold&quot;</source>
        <translation>bloqué par &quot;Hold&quot;</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM); quelle installate: %3</source>
        <translation>%1: Qt n&apos;a pas de plateforme &apos;%2&apos; (QT_QPA_PLATFORM)&#xa0;; plateformes installées&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: nessuno schermo su cui aprire la finestra (DISPLAY non è impostato); avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: aucun écran où ouvrir la fenêtre (DISPLAY n&apos;est pas défini)&#xa0;; le lancer depuis une session graphique, ou sans écran avec&#xa0;: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: lo schermo &apos;%2&apos; non risponde; avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: l&apos;écran &apos;%2&apos; ne répond pas&#xa0;; le lancer depuis une session graphique, ou sans écran avec&#xa0;: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: il bus di sessione non risponde; la finestra si apre senza accessibilità per i lettori di schermo.</source>
        <translation>%1: le bus de session ne répond pas&#xa0;; la fenêtre s&apos;ouvre sans accessibilité pour les lecteurs d&apos;écran.</translation>
    </message>
    <message>
        <source>%1: per aprire la finestra su Wayland manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o avviare una sessione X11</source>
        <translation>%1: pour ouvrir la fenêtre sous Wayland, il manque le paquet qt6-wayland&#xa0;; l&apos;installer (sudo apt install qt6-wayland) ou ouvrir une session X11</translation>
    </message>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM): manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o togliere QT_QPA_PLATFORM</source>
        <translation>%1: Qt n&apos;a pas de plateforme &apos;%2&apos; (QT_QPA_PLATFORM)&#xa0;: il manque le paquet qt6-wayland&#xa0;; l&apos;installer (sudo apt install qt6-wayland) ou retirer QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>%1: QT_QPA_PLATFORM=&apos;%2&apos; non nomina una piattaforma; quelle installate: %3</source>
        <translation>%1: QT_QPA_PLATFORM=&apos;%2&apos; ne nomme aucune plateforme&#xa0;; plateformes installées&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: la piattaforma &apos;%2&apos; di Qt non è partita; avviarlo da una sessione grafica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)</source>
        <translation>%1: la plateforme &apos;%2&apos; de Qt n&apos;a pas démarré&#xa0;; le lancer depuis une session graphique X11 ou Wayland (QT_QPA_PLATFORM=xcb ou wayland)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» quel nome è un dispositivo, una FIFO, un socket o una cartella, non un file ordinario.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été enregistré&#xa0;: dans le dossier «&#xa0;%2&#xa0;», ce nom est un périphérique, une FIFO, un socket ou un dossier, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il nome è troppo lungo.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été enregistré&#xa0;: le nom est trop long.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» non si può scrivere.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été enregistré&#xa0;: impossible d&apos;écrire dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il disco è pieno.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été enregistré&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato (%2).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas été enregistré (%2).</translation>
    </message>
    <message>
        <source>Un file con lo stesso nome, se c&apos;era, è rimasto com&apos;era. Scegliere un&apos;altra cartella o liberare spazio e riprovare.</source>
        <translation>Un fichier du même nom, s&apos;il y en avait un, est resté tel quel. Choisir un autre dossier ou libérer de la place et réessayer.</translation>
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
        <translation>Bobinage</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Couplage</translation>
    </message>
    <message>
        <source>Tracce</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>altezza sopra l&apos;asse, in divisioni dello schermo</source>
        <translation>hauteur au-dessus de l&apos;axe, en divisions de l&apos;écran</translation>
    </message>
    <message>
        <source>tempo (s)</source>
        <translation>temps (s)</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Esporta tracce</source>
        <translation>Exporter les traces</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Base de temps</translation>
    </message>
    <message>
        <source>L1 flusso concatenato (u·s)</source>
        <translation>L1 flux embrassé (u·s)</translation>
    </message>
    <message>
        <source>L2 flusso concatenato (u·s)</source>
        <translation>L2 flux embrassé (u·s)</translation>
    </message>
    <message>
        <source>L3 flusso concatenato (u·s)</source>
        <translation>L3 flux embrassé (u·s)</translation>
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
        <translation>Tension</translation>
    </message>
    <message>
        <source>raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)</source>
        <translation>redressée&#xa0;: la valeur absolue de la tension (le flux embrassé n&apos;est pas redressé)</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>Passo della spira (passi polari)</source>
        <translation>Pas de la spire (pas polaires)</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Appareil de mesure</translation>
    </message>
    <message>
        <source>la tensione che l&apos;ago indica, in mV</source>
        <translation>la tension qu&apos;indique l&apos;aiguille, en mV</translation>
    </message>
    <message>
        <source>tensione (mV)</source>
        <translation>tension (mV)</translation>
    </message>
    <message>
        <source>flusso concatenato (mV·s)</source>
        <translation>flux embrassé (mV·s)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Più veloce</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Élargir la spire</translation>
    </message>
    <message>
        <source>Restringi la spira</source>
        <translation>Rétrécir la spire</translation>
    </message>
    <message>
        <source>Per 1</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Per 2</source>
        <translation>Deux fois</translation>
    </message>
    <message>
        <source>Per 10</source>
        <translation>Dix fois</translation>
    </message>
    <message>
        <source>Corrente alternata</source>
        <translation>Courant alternatif</translation>
    </message>
    <message>
        <source>Corrente continua, raddrizzata</source>
        <translation>Courant continu, redressé</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Classici</source>
        <translation>Classiques</translation>
    </message>
    <message>
        <source>Per il proiettore</source>
        <translation>Pour le projecteur</translation>
    </message>
    <message>
        <source>Per chi confonde i colori</source>
        <translation>Pour qui confond les couleurs</translation>
    </message>
    <message>
        <source>c.c.</source>
        <translation>c.c.</translation>
    </message>
    <message>
        <source>c.a.</source>
        <translation>c.a.</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Avvolgimento</source>
        <translation>Bobinage</translation>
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
        <translation>Couplage</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Appareil de mesure</translation>
    </message>
    <message>
        <source>Passo della spira</source>
        <translation>Pas de la spire</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Conduttore</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un conduttore</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant un conducteur</translation>
    </message>
    <message>
        <source>Spira</source>
        <translation>Spire</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant une spire de deux conducteurs</translation>
    </message>
    <message>
        <source>Monofase</source>
        <translation>Monophasé</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant un bobinage monophasé de %1 bobines</translation>
    </message>
    <message>
        <source>Bifase</source>
        <translation>Diphasé</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per fase, fasi L1 e L2</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant un bobinage diphasé de %1 bobines, %2 par phase, phases L1 et L2</translation>
    </message>
    <message>
        <source>Trifase</source>
        <translation>Triphasé</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per fase, fasi L1, L2 e L3</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant un bobinage triphasé de %1 bobines, %2 par phase, phases L1, L2 et L3</translation>
    </message>
    <message>
        <source>PIGGOT</source>
        <translation>PIGGOT</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, %2 per fase</source>
        <translation>Le champ d&apos;un rotor à 8 pôles défile devant un bobinage triphasé de %1 bobines larges, %2 par phase</translation>
    </message>
    <message>
        <source>HUB</source>
        <translation>HUB</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase; tre bobine di una fase in serie tra due morsetti</source>
        <translation>Le champ d&apos;un rotor à 10 pôles défile devant le bobinage HUB de %1 bobines, %2 par phase&#xa0;; trois bobines d&apos;une phase en série entre deux bornes</translation>
    </message>
    <message>
        <source>HUB -MOTORE</source>
        <translation>HUB -MOTEUR</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase, con le lettere dei poli di un motore</source>
        <translation>Le champ d&apos;un rotor à 10 pôles défile devant le bobinage HUB de %1 bobines, %2 par phase, avec les lettres des pôles d&apos;un moteur</translation>
    </message>
    <message>
        <source>Induzione</source>
        <translation>Induction</translation>
    </message>
    <message>
        <source>Generatori a magneti permanenti</source>
        <translation>Générateurs à aimants permanents</translation>
    </message>
    <message>
        <source>Lettura dello strumento</source>
        <translation>Lecture de l&apos;appareil de mesure</translation>
    </message>
    <message>
        <source>PASSO =</source>
        <translation>PAS =</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>%1, flusso concatenato</source>
        <translation>%1, flux embrassé</translation>
    </message>
    <message>
        <source>Scala dell&apos;oscilloscopio</source>
        <translation>Échelle de l&apos;oscilloscope</translation>
    </message>
    <message>
        <source>Traccia</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Fasi tra le tracce</source>
        <translation>Déphasages entre les traces</translation>
    </message>
    <message>
        <source>Scala del flusso concatenato</source>
        <translation>Échelle du flux embrassé</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>
Tasto: %1</source>
        <translation>
Touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>
Tasto: %1, a turno</source>
        <translation>
Touche&#xa0;: %1, tour à tour</translation>
    </message>
    <message>
        <source>sceglie l&apos;avvolgimento, da &quot;Conduttore&quot; a &quot;HUB -MOTORE&quot;</source>
        <translation>choisit le bobinage, de &quot;Conducteur&quot; à &quot;HUB -MOTEUR&quot;</translation>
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
        <translation>plus vite, plus lent</translation>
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
        <translation>élargit, rétrécit la spire (&quot;Spire&quot;)</translation>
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
        <translation>couplage c.a. ou c.c., tour à tour</translation>
    </message>
    <message>
        <source>P o Pausa</source>
        <translation>P ou Pause</translation>
    </message>
    <message>
        <source>&quot;Hold&quot;: ferma tutto, di nuovo per ripartire</source>
        <translation>&quot;Hold&quot;&#xa0;: arrête tout, à nouveau pour repartir</translation>
    </message>
    <message>
        <source>
Tasto: %1; con &quot;Hold&quot;, %2 fa un passo avanti</source>
        <translation>
Touche&#xa0;: %1&#xa0;; avec &quot;Hold&quot;, %2 avance d&apos;un pas</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>con &quot;Hold&quot;: un passo avanti di 20 ms</source>
        <translation>avec &quot;Hold&quot;&#xa0;: un pas en avant de 20 ms</translation>
    </message>
    <message>
        <source>. (punto)</source>
        <translation>. (point)</translation>
    </message>
    <message>
        <source>Tab / Maiusc+Tab</source>
        <translation>Tab / Maj+Tab</translation>
    </message>
    <message>
        <source>passa al comando seguente, al precedente</source>
        <translation>passe à la commande suivante, à la précédente</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>aziona il comando che ha il fuoco</source>
        <translation>actionne la commande qui a le focus</translation>
    </message>
    <message>
        <source>Spazio / Invio</source>
        <translation>Espace / Entrée</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>copia l&apos;immagine</source>
        <translation>copie l&apos;image</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>salva l&apos;immagine (PNG)</source>
        <translation>enregistre l&apos;image (PNG)</translation>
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
        <source>ingrandisce, riduce, torna al 100 %</source>
        <translation>agrandit, réduit, revient à 100 %</translation>
    </message>
    <message>
        <source>Ctrl++ / Ctrl+- / Ctrl+0</source>
        <translation>Ctrl++ / Ctrl+- / Ctrl+0</translation>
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
        <source>schermo intero, di nuovo per uscire</source>
        <translation>plein écran, à nouveau pour en sortir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>esce dallo schermo intero; chiude questo pannello</source>
        <translation>quitte le plein écran&#xa0;; ferme ce panneau</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>questo pannello</source>
        <translation>ce panneau</translation>
    </message>
    <message>
        <source>Menu o Maiusc+F10</source>
        <translation>Menu ou Maj+F10</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>le menu</translation>
    </message>
    <message>
        <source>clic</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>aziona pulsanti e opzioni</source>
        <translation>actionne boutons et options</translation>
    </message>
    <message>
        <source>tasto destro</source>
        <translation>bouton droit</translation>
    </message>
    <message>
        <source>il menu (nella descrizione, il menu del testo)</source>
        <translation>le menu (dans la description, le menu du texte)</translation>
    </message>
    <message>
        <source>nella descrizione</source>
        <translation>dans la description</translation>
    </message>
    <message>
        <source>i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F</source>
        <translation>les touches écrivent le texte&#xa0;; seules Ctrl, Alt et les touches F agissent</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>il diagramma dei fasori, di nuovo per chiuderlo</source>
        <translation>le diagramme de Fresnel, à nouveau pour le fermer</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>il flusso concatenato accanto alla tensione, di nuovo per toglierlo</source>
        <translation>le flux embrassé à côté de la tension, à nouveau pour l&apos;enlever</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>base dei tempi %1 per divisione, a turno</source>
        <translation>base de temps %1 par division, tour à tour</translation>
    </message>
    <message>
        <source>guadagno X 1, X 2, X 10, a turno</source>
        <translation>gain X 1, X 2, X 10, tour à tour</translation>
    </message>
    <message>
        <source>esporta le tracce dell&apos;oscilloscopio o le letture dello strumento (CSV)</source>
        <translation>exporte les traces de l&apos;oscilloscope ou les lectures de l&apos;appareil de mesure (CSV)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Passo avanti</source>
        <translation>Pas en avant</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Esporta tracce…</source>
        <translation>Exporter les traces…</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Tasti…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>L&apos;induzione elettromagnetica nelle piccole macchine elettriche: generatori a magneti permanenti, per la classe.</source>
        <translation>L&apos;induction électromagnétique dans les petites machines électriques&#xa0;: générateurs à aimants permanents, pour la classe.</translation>
    </message>
    <message>
        <source>Licenza MIT.</source>
        <translation>Licence MIT.</translation>
    </message>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Diagramme de Fresnel</translation>
    </message>
    <message>
        <source>Flusso concatenato</source>
        <translation>Flux embrassé</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Base de temps</translation>
    </message>
    <message>
        <source>non a schermo intero</source>
        <translation>pas en plein écran</translation>
    </message>
    <message>
        <source>già al 100 %</source>
        <translation>déjà à 100 %</translation>
    </message>
    <message>
        <source>solo con &quot;Hold&quot;</source>
        <translation>seulement avec &quot;Hold&quot;</translation>
    </message>
    <message>
        <source>lo schermo non ha posto per di più</source>
        <translation>l&apos;écran n&apos;a pas de place pour plus</translation>
    </message>
</context>
<context>
    <name>PhasorView</name>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Diagramme de Fresnel</translation>
    </message>
    <message>
        <source>verticale: lettura dello strumento</source>
        <translation>verticale&#xa0;: lecture de l&apos;appareil de mesure</translation>
    </message>
    <message>
        <source>verticale: valore delle tracce</source>
        <translation>verticale&#xa0;: valeur des traces</translation>
    </message>
    <message>
        <source>angolo elettrico %1°</source>
        <translation>angle électrique %1°</translation>
    </message>
    <message>
        <source>sin θ, sin(θ ± 120°), sin(θ + 90°)</source>
        <translation>sin θ, sin(θ ± 120°), sin(θ + 90°)</translation>
    </message>
    <message>
        <source>Le bobine sono disegnate come uno schema; le tracce sono %1: in un&apos;immagine ferma il posto di una bobina non ne dà la fase.</source>
        <translation>Les bobines sont dessinées en schéma&#xa0;; les courbes sont %1&#xa0;: sur une image figée, la place d&apos;une bobine ne donne pas sa phase.</translation>
    </message>
    <message>
        <source>%1, angolo elettrico %2: </source>
        <translation>%1, angle électrique %2&#xa0;: </translation>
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
        <translation>Bobines</translation>
    </message>
    <message>
        <source>Magneti</source>
        <translation>Aimants</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Albero</source>
        <translation>Arbre</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>velmorin: scala complessiva %1 non valida; uso %2 (ammessi da %3 a %4)
</source>
        <translation>velmorin: échelle globale %1 non valide&#xa0;; utilisation de %2 (admis de %3 à %4)
</translation>
    </message>
</context>
<context>
    <name>Scope</name>
    <message>
        <source>fuori scala</source>
        <translation>hors échelle</translation>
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
        <translation>Bobinage monophasé</translation>
    </message>
    <message>
        <source>Avvolgimento bifase </source>
        <translation>Bobinage diphasé</translation>
    </message>
    <message>
        <source>Avvolgimento trifase </source>
        <translation>Bobinage triphasé</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;PIGGOT&apos;</source>
        <translation>Bobinage &apos;PIGGOT&apos;</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;HUB&apos;</source>
        <translation>Bobinage &apos;HUB&apos;</translation>
    </message>
    <message>
        <source>8 poli</source>
        <translation>8 pôles</translation>
    </message>
    <message>
        <source>10 poli</source>
        <translation>10 pôles</translation>
    </message>
    <message>
        <source>8 bobine </source>
        <translation>8 bobines</translation>
    </message>
    <message>
        <source>8 bobine per fase</source>
        <translation>8 bobines par phase</translation>
    </message>
    <message>
        <source>2 bobine per fase</source>
        <translation>2 bobines par phase</translation>
    </message>
    <message>
        <source>3 bobine per fase</source>
        <translation>3 bobines par phase</translation>
    </message>
    <message>
        <source>10 spire</source>
        <translation>10 spires</translation>
    </message>
</context>
</TS>
