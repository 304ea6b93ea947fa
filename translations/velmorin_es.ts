<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Apre la finestra a schermo intero (F11 alterna, Esc esce).</source>
        <translation>Abre la ventana a pantalla completa (F11 alterna, Esc sale).</translation>
    </message>
    <message>
        <source>Ingrandimento della finestra, da %1 a %2 (Ctrl + e Ctrl - lo cambiano).</source>
        <translation>Ampliación de la ventana, de %1 a %2 (Control + y Control - la cambian).</translation>
    </message>
    <message>
        <source>percento</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Lingua dei testi: %1 (senza l&apos;opzione: %2).</source>
        <translation>Idioma de los textos: %1 (sin la opción: %2).</translation>
    </message>
    <message>
        <source>lingua</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Colori della scena: %1.</source>
        <translation>Colores de la escena: %1.</translation>
    </message>
    <message>
        <source>colori</source>
        <translation>colores</translation>
    </message>
    <message>
        <source>Animazione dell&apos;induzione elettromagnetica nelle piccole macchine elettriche.</source>
        <translation>Animación de la inducción electromagnética en las pequeñas máquinas eléctricas.</translation>
    </message>
    <message>
        <source>Uso: %1 [opzioni]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Opzioni:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>opzione sconosciuta &apos;%1&apos;.</source>
        <translation>opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>opzioni sconosciute: %1.</source>
        <translation>opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>l&apos;opzione &apos;%1&apos; non prende un valore.</source>
        <translation>la opción &apos;%1&apos; no admite ningún valor.</translation>
    </message>
    <message>
        <source>manca il valore dopo &apos;%1&apos;.</source>
        <translation>falta el valor después de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>argomento non previsto &apos;%1&apos; (il programma non ne prende)</source>
        <translation>argumento inesperado &apos;%1&apos; (el programa no admite ninguno)</translation>
    </message>
    <message>
        <source>%1: --language vuole una lingua tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --language espera un idioma entre %2, no &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>%1: --zoom vuole un numero intero da %2 a %3, non &apos;%4&apos;.
</source>
        <translation>%1: --zoom espera un número entero de %2 a %3, no &apos;%4&apos;.
</translation>
    </message>
    <message>
        <source>%1: --palette vuole uno tra %2, non &apos;%3&apos;.
</source>
        <translation>%1: --palette espera uno entre %2, no &apos;%3&apos;.
</translation>
    </message>
    <message>
        <source>classici, il predefinito</source>
        <translation>clásicos, los predeterminados</translation>
    </message>
    <message>
        <source>per il proiettore</source>
        <translation>para el proyector</translation>
    </message>
    <message>
        <source>per chi confonde i colori</source>
        <translation>para quien confunde los colores</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Un conduttore solo: lo strumento ne mostra la tensione indotta</source>
        <translation>Un solo conductor: el instrumento muestra la tensión inducida en él</translation>
    </message>
    <message>
        <source>Una spira: due conduttori; &gt;---&lt; e &lt;---&gt; ne cambiano la larghezza</source>
        <translation>Una espira: dos conductores; &gt;---&lt; y &lt;---&gt; cambian su anchura</translation>
    </message>
    <message>
        <source>Avvolgimento monofase, tensione sull&apos;oscilloscopio</source>
        <translation>Devanado monofásico, tensión en el osciloscopio</translation>
    </message>
    <message>
        <source>Avvolgimento bifase: due fasi sull&apos;oscilloscopio</source>
        <translation>Devanado bifásico: dos fases en el osciloscopio</translation>
    </message>
    <message>
        <source>Avvolgimento trifase: tre fasi sull&apos;oscilloscopio</source>
        <translation>Devanado trifásico: tres fases en el osciloscopio</translation>
    </message>
    <message>
        <source>Avvolgimento trifase con poche bobine larghe</source>
        <translation>Devanado trifásico de pocas bobinas anchas</translation>
    </message>
    <message>
        <source>Avvolgimento a 10 poli: i collegamenti in serie di una fase</source>
        <translation>Devanado de 10 polos: las conexiones en serie de una fase</translation>
    </message>
    <message>
        <source>Lo stesso avvolgimento, con i poli che servirebbero a un motore</source>
        <translation>El mismo devanado, con los polos que necesitaría un motor</translation>
    </message>
    <message>
        <source>c.a.: corrente alternata, la traccia com&apos;è</source>
        <translation>c.a.: corriente alterna, la traza tal cual</translation>
    </message>
    <message>
        <source>c.c.: raddrizzata</source>
        <translation>c.c.: rectificada</translation>
    </message>
    <message>
        <source>Ferma tutto e blocca i comandi; di nuovo per ripartire</source>
        <translation>Detiene todo y bloquea los controles; de nuevo para reanudar</translation>
    </message>
    <message>
        <source>Descrizione dell&apos;avvolgimento</source>
        <translation>Descripción del devanado</translation>
    </message>
    <message>
        <source>Più veloce</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Velocità %1 su 10</source>
        <translation>Velocidad %1 de 10</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Ensancha la espira</translation>
    </message>
    <message>
        <source>Restringe la spira</source>
        <translation>Estrecha la espira</translation>
    </message>
    <message>
        <source>Ora %1 passo polare</source>
        <translation>Ahora %1 paso polar</translation>
    </message>
    <message>
        <source>Ora %1 passi polari</source>
        <translation>Ahora %1 pasos polares</translation>
    </message>
    <message>
        <source>%1 su 10</source>
        <translation>%1 de 10</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×1</source>
        <translation>Ganancia de la traza: ×1</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×2</source>
        <translation>Ganancia de la traza: ×2</translation>
    </message>
    <message>
        <source>Guadagno della traccia: ×10</source>
        <translation>Ganancia de la traza: ×10</translation>
    </message>
    <message>
        <source>bloccato da &quot;Hold&quot;</source>
        <translation>bloqueado por &quot;Hold&quot;</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM); quelle installate: %3</source>
        <translation>%1: Qt no tiene la plataforma &apos;%2&apos; (QT_QPA_PLATFORM); las instaladas: %3</translation>
    </message>
    <message>
        <source>%1: nessuno schermo su cui aprire la finestra (DISPLAY non è impostato); avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: no hay pantalla en la que abrir la ventana (DISPLAY no está definido); inícielo desde una sesión gráfica, o sin pantalla con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: lo schermo &apos;%2&apos; non risponde; avviarlo da una sessione grafica, o senza schermo con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</source>
        <translation>%1: la pantalla &apos;%2&apos; no responde; inícielo desde una sesión gráfica, o sin pantalla con: xvfb-run -s &apos;-screen 0 1280x800x24&apos; %1</translation>
    </message>
    <message>
        <source>%1: il bus di sessione non risponde; la finestra si apre senza accessibilità per i lettori di schermo.</source>
        <translation>%1: el bus de sesión no responde; la ventana se abre sin accesibilidad para los lectores de pantalla.</translation>
    </message>
    <message>
        <source>%1: per aprire la finestra su Wayland manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o avviare una sessione X11</source>
        <translation>%1: para abrir la ventana en Wayland falta el paquete qt6-wayland; instálelo (sudo apt install qt6-wayland) o inicie una sesión X11</translation>
    </message>
    <message>
        <source>%1: Qt non ha la piattaforma &apos;%2&apos; (QT_QPA_PLATFORM): manca il pacchetto qt6-wayland; installarlo (sudo apt install qt6-wayland) o togliere QT_QPA_PLATFORM</source>
        <translation>%1: Qt no tiene la plataforma &apos;%2&apos; (QT_QPA_PLATFORM): falta el paquete qt6-wayland; instálelo (sudo apt install qt6-wayland) o quite QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>%1: QT_QPA_PLATFORM=&apos;%2&apos; non nomina una piattaforma; quelle installate: %3</source>
        <translation>%1: QT_QPA_PLATFORM=&apos;%2&apos; no nombra ninguna plataforma; las instaladas: %3</translation>
    </message>
    <message>
        <source>%1: la piattaforma &apos;%2&apos; di Qt non è partita; avviarlo da una sessione grafica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)</source>
        <translation>%1: la plataforma &apos;%2&apos; de Qt no arrancó; inícielo desde una sesión gráfica X11 o Wayland (QT_QPA_PLATFORM=xcb o wayland)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» quel nome è un dispositivo, una FIFO, un socket o una cartella, non un file ordinario.</source>
        <translation>El archivo «%1» no se ha guardado: en la carpeta «%2» ese nombre es un dispositivo, una FIFO, un socket o una carpeta, no un archivo normal.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il nome è troppo lungo.</source>
        <translation>El archivo «%1» no se ha guardado: el nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: nella cartella «%2» non si può scrivere.</source>
        <translation>El archivo «%1» no se ha guardado: en la carpeta «%2» no se puede escribir.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato: il disco è pieno.</source>
        <translation>El archivo «%1» no se ha guardado: el disco está lleno.</translation>
    </message>
    <message>
        <source>Il file «%1» non è stato salvato (%2).</source>
        <translation>El archivo «%1» no se ha guardado (%2).</translation>
    </message>
    <message>
        <source>Un file con lo stesso nome, se c&apos;era, è rimasto com&apos;era. Scegliere un&apos;altra cartella o liberare spazio e riprovare.</source>
        <translation>Un archivo con el mismo nombre, si lo había, ha quedado como estaba. Elija otra carpeta o libere espacio y vuelva a intentarlo.</translation>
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
        <translation>Devanado</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Acoplamiento</translation>
    </message>
    <message>
        <source>Tracce</source>
        <translation>Trazas</translation>
    </message>
    <message>
        <source>altezza sopra l&apos;asse, in divisioni dello schermo</source>
        <translation>altura sobre el eje, en divisiones de la pantalla</translation>
    </message>
    <message>
        <source>tempo (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>Salva immagine</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Esporta tracce</source>
        <translation>Exportar trazas</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Base de tiempos</translation>
    </message>
    <message>
        <source>L1 flusso concatenato (u·s)</source>
        <translation>L1 flujo concatenado (u·s)</translation>
    </message>
    <message>
        <source>L2 flusso concatenato (u·s)</source>
        <translation>L2 flujo concatenado (u·s)</translation>
    </message>
    <message>
        <source>L3 flusso concatenato (u·s)</source>
        <translation>L3 flujo concatenado (u·s)</translation>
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
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Tensione</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>raddrizzata: il valore assoluto della tensione (il flusso concatenato non è raddrizzato)</source>
        <translation>rectificada: el valor absoluto de la tensión (el flujo concatenado no está rectificado)</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>Passo della spira (passi polari)</source>
        <translation>Paso de la espira (pasos polares)</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>la tensione che l&apos;ago indica, in mV</source>
        <translation>la tensión que indica la aguja, en mV</translation>
    </message>
    <message>
        <source>tensione (mV)</source>
        <translation>tensión (mV)</translation>
    </message>
    <message>
        <source>flusso concatenato (mV·s)</source>
        <translation>flujo concatenado (mV·s)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Più veloce</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Più lento</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Allarga la spira</source>
        <translation>Ensanchar la espira</translation>
    </message>
    <message>
        <source>Restringi la spira</source>
        <translation>Estrechar la espira</translation>
    </message>
    <message>
        <source>Per 1</source>
        <translation>Por 1</translation>
    </message>
    <message>
        <source>Per 2</source>
        <translation>Por 2</translation>
    </message>
    <message>
        <source>Per 10</source>
        <translation>Por 10</translation>
    </message>
    <message>
        <source>Corrente alternata</source>
        <translation>Corriente alterna</translation>
    </message>
    <message>
        <source>Corrente continua, raddrizzata</source>
        <translation>Corriente continua, rectificada</translation>
    </message>
    <message>
        <source>Colori</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Classici</source>
        <translation>Clásicos</translation>
    </message>
    <message>
        <source>Per il proiettore</source>
        <translation>Para el proyector</translation>
    </message>
    <message>
        <source>Per chi confonde i colori</source>
        <translation>Para quien confunde los colores</translation>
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
        <translation>Devanado</translation>
    </message>
    <message>
        <source>Oscilloscopio</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Guadagno</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Accoppiamento</source>
        <translation>Acoplamiento</translation>
    </message>
    <message>
        <source>Strumento</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Passo della spira</source>
        <translation>Paso de la espira</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <translation>%1 mV</translation>
    </message>
    <message>
        <source>Conduttore</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un conduttore</source>
        <translation>El campo de un rotor de 8 polos pasa frente a un conductor</translation>
    </message>
    <message>
        <source>Spira</source>
        <translation>Espira</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a una spira di due conduttori</source>
        <translation>El campo de un rotor de 8 polos pasa frente a una espira de dos conductores</translation>
    </message>
    <message>
        <source>Monofase</source>
        <translation>Monofásico</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento monofase di %1 bobine</source>
        <translation>El campo de un rotor de 8 polos pasa frente a un devanado monofásico de %1 bobinas</translation>
    </message>
    <message>
        <source>Bifase</source>
        <translation>Bifásico</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento bifase di %1 bobine, %2 per fase, fasi L1 e L2</source>
        <translation>El campo de un rotor de 8 polos pasa frente a un devanado bifásico de %1 bobinas, %2 por fase, fases L1 y L2</translation>
    </message>
    <message>
        <source>Trifase</source>
        <translation>Trifásico</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine, %2 per fase, fasi L1, L2 e L3</source>
        <translation>El campo de un rotor de 8 polos pasa frente a un devanado trifásico de %1 bobinas, %2 por fase, fases L1, L2 y L3</translation>
    </message>
    <message>
        <source>PIGGOT</source>
        <translation>PIGGOT</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 8 poli scorre davanti a un avvolgimento trifase di %1 bobine larghe, %2 per fase</source>
        <translation>El campo de un rotor de 8 polos pasa frente a un devanado trifásico de %1 bobinas anchas, %2 por fase</translation>
    </message>
    <message>
        <source>HUB</source>
        <translation>HUB</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase; tre bobine di una fase in serie tra due morsetti</source>
        <translation>El campo de un rotor de 10 polos pasa frente al devanado HUB de %1 bobinas, %2 por fase; tres bobinas de una fase en serie entre dos bornes</translation>
    </message>
    <message>
        <source>HUB -MOTORE</source>
        <translation>HUB -MOTOR</translation>
    </message>
    <message>
        <source>Il campo di un rotore a 10 poli scorre davanti all&apos;avvolgimento HUB di %1 bobine, %2 per fase, con le lettere dei poli di un motore</source>
        <translation>El campo de un rotor de 10 polos pasa frente al devanado HUB de %1 bobinas, %2 por fase, con las letras de los polos de un motor</translation>
    </message>
    <message>
        <source>Induzione</source>
        <translation>Inducción</translation>
    </message>
    <message>
        <source>Generatori a magneti permanenti</source>
        <translation>Generadores de imanes permanentes</translation>
    </message>
    <message>
        <source>Lettura dello strumento</source>
        <translation>Lectura del instrumento</translation>
    </message>
    <message>
        <source>PASSO =</source>
        <translation>PASO =</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>%1, flusso concatenato</source>
        <translation>%1, flujo concatenado</translation>
    </message>
    <message>
        <source>Scala dell&apos;oscilloscopio</source>
        <translation>Escala del osciloscopio</translation>
    </message>
    <message>
        <source>Traccia</source>
        <translation>Traza</translation>
    </message>
    <message>
        <source>Fasi tra le tracce</source>
        <translation>Desfases entre las trazas</translation>
    </message>
    <message>
        <source>Scala del flusso concatenato</source>
        <translation>Escala del flujo concatenado</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>
Tasto: %1</source>
        <translation>
Tecla: %1</translation>
    </message>
    <message>
        <source>
Tasto: %1, a turno</source>
        <translation>
Tecla: %1, por turnos</translation>
    </message>
    <message>
        <source>sceglie l&apos;avvolgimento, da &quot;Conduttore&quot; a &quot;HUB -MOTORE&quot;</source>
        <translation>elige el devanado, de &quot;Conductor&quot; a &quot;HUB -MOTOR&quot;</translation>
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
        <translation>más rápido, más lento</translation>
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
        <translation>ensancha, estrecha la espira (&quot;Espira&quot;)</translation>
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
        <translation>acoplamiento c.a. o c.c., por turnos</translation>
    </message>
    <message>
        <source>P o Pausa</source>
        <translation>P o Pausa</translation>
    </message>
    <message>
        <source>&quot;Hold&quot;: ferma tutto, di nuovo per ripartire</source>
        <translation>&quot;Hold&quot;: detiene todo, de nuevo para reanudar</translation>
    </message>
    <message>
        <source>
Tasto: %1; con &quot;Hold&quot;, %2 fa un passo avanti</source>
        <translation>
Tecla: %1; con &quot;Hold&quot;, %2 avanza un paso</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>con &quot;Hold&quot;: un passo avanti di 20 ms</source>
        <translation>con &quot;Hold&quot;: un paso adelante de 20 ms</translation>
    </message>
    <message>
        <source>. (punto)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>Tab / Maiusc+Tab</source>
        <translation>Tab / Mayús+Tab</translation>
    </message>
    <message>
        <source>passa al comando seguente, al precedente</source>
        <translation>pasa al control siguiente, al anterior</translation>
    </message>
    <message>
        <source>Invio</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>aziona il comando che ha il fuoco</source>
        <translation>acciona el control que tiene el foco</translation>
    </message>
    <message>
        <source>Spazio / Invio</source>
        <translation>Espacio / Intro</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Control+C</translation>
    </message>
    <message>
        <source>copia l&apos;immagine</source>
        <translation>copia la imagen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Control+S</translation>
    </message>
    <message>
        <source>salva l&apos;immagine (PNG)</source>
        <translation>guarda la imagen (PNG)</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Control+E</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Control++</translation>
    </message>
    <message>
        <source>ingrandisce, riduce, torna al 100 %</source>
        <translation>amplía, reduce, vuelve al 100 %</translation>
    </message>
    <message>
        <source>Ctrl++ / Ctrl+- / Ctrl+0</source>
        <translation>Control++ / Control+- / Control+0</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Control+-</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Control+0</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>schermo intero, di nuovo per uscire</source>
        <translation>pantalla completa, otra vez para salir</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>esce dallo schermo intero; chiude questo pannello</source>
        <translation>sale de la pantalla completa; cierra este panel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>questo pannello</source>
        <translation>este panel</translation>
    </message>
    <message>
        <source>Menu o Maiusc+F10</source>
        <translation>Menú o Mayús+F10</translation>
    </message>
    <message>
        <source>il menu</source>
        <translation>el menú</translation>
    </message>
    <message>
        <source>clic</source>
        <translation>clic</translation>
    </message>
    <message>
        <source>aziona pulsanti e opzioni</source>
        <translation>acciona botones y opciones</translation>
    </message>
    <message>
        <source>tasto destro</source>
        <translation>botón derecho</translation>
    </message>
    <message>
        <source>il menu (nella descrizione, il menu del testo)</source>
        <translation>el menú (en la descripción, el menú del texto)</translation>
    </message>
    <message>
        <source>nella descrizione</source>
        <translation>en la descripción</translation>
    </message>
    <message>
        <source>i tasti scrivono il testo; agiscono solo Ctrl, Alt e i tasti F</source>
        <translation>las teclas escriben el texto; solo actúan Control, Alt y las teclas F</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>il diagramma dei fasori, di nuovo per chiuderlo</source>
        <translation>el diagrama fasorial, otra vez para cerrarlo</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>il flusso concatenato accanto alla tensione, di nuovo per toglierlo</source>
        <translation>el flujo concatenado junto a la tensión, otra vez para quitarlo</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>base dei tempi %1 per divisione, a turno</source>
        <translation>base de tiempos %1 por división, por turnos</translation>
    </message>
    <message>
        <source>guadagno X 1, X 2, X 10, a turno</source>
        <translation>ganancia X 1, X 2, X 10, por turnos</translation>
    </message>
    <message>
        <source>esporta le tracce dell&apos;oscilloscopio o le letture dello strumento (CSV)</source>
        <translation>exporta las trazas del osciloscopio o las lecturas del instrumento (CSV)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Passo avanti</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <source>Copia immagine</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Salva immagine…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Esporta tracce…</source>
        <translation>Exportar trazas…</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Schermo intero</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Tasti…</source>
        <translation>Teclas…</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>L&apos;induzione elettromagnetica nelle piccole macchine elettriche: generatori a magneti permanenti, per la classe.</source>
        <translation>La inducción electromagnética en las pequeñas máquinas eléctricas: generadores de imanes permanentes, para el aula.</translation>
    </message>
    <message>
        <source>Licenza MIT.</source>
        <translation>Licencia MIT.</translation>
    </message>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Diagrama fasorial</translation>
    </message>
    <message>
        <source>Flusso concatenato</source>
        <translation>Flujo concatenado</translation>
    </message>
    <message>
        <source>Base dei tempi</source>
        <translation>Base de tiempos</translation>
    </message>
    <message>
        <source>non a schermo intero</source>
        <translation>no en pantalla completa</translation>
    </message>
    <message>
        <source>già al 100 %</source>
        <translation>ya al 100 %</translation>
    </message>
    <message>
        <source>solo con &quot;Hold&quot;</source>
        <translation>solo con &quot;Hold&quot;</translation>
    </message>
    <message>
        <source>lo schermo non ha posto per di più</source>
        <translation>la pantalla no tiene sitio para más</translation>
    </message>
</context>
<context>
    <name>PhasorView</name>
    <message>
        <source>Diagramma dei fasori</source>
        <translation>Diagrama fasorial</translation>
    </message>
    <message>
        <source>verticale: lettura dello strumento</source>
        <translation>vertical: lectura del instrumento</translation>
    </message>
    <message>
        <source>verticale: valore delle tracce</source>
        <translation>vertical: valor de las trazas</translation>
    </message>
    <message>
        <source>angolo elettrico %1°</source>
        <translation>ángulo eléctrico %1°</translation>
    </message>
    <message>
        <source>sin θ, sin(θ ± 120°), sin(θ + 90°)</source>
        <translation>sen θ, sen(θ ± 120°), sen(θ + 90°)</translation>
    </message>
    <message>
        <source>Le bobine sono disegnate come uno schema; le tracce sono %1: in un&apos;immagine ferma il posto di una bobina non ne dà la fase.</source>
        <translation>Las bobinas se dibujan como un esquema; las trazas son %1: en una imagen fija, la posición de una bobina no indica su fase.</translation>
    </message>
    <message>
        <source>%1, angolo elettrico %2: </source>
        <translation>%1, ángulo eléctrico %2: </translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Statore</source>
        <translation>Estátor</translation>
    </message>
    <message>
        <source>Bobine</source>
        <translation>Bobinas</translation>
    </message>
    <message>
        <source>Magneti</source>
        <translation>Imanes</translation>
    </message>
    <message>
        <source>Rotore</source>
        <translation>Rotor</translation>
    </message>
    <message>
        <source>Albero</source>
        <translation>Eje</translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>velmorin: scala complessiva %1 non valida; uso %2 (ammessi da %3 a %4)
</source>
        <translation>velmorin: escala global %1 no válida; se usa %2 (se admite de %3 a %4)
</translation>
    </message>
</context>
<context>
    <name>Scope</name>
    <message>
        <source>fuori scala</source>
        <translation>fuera de escala</translation>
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
        <translation>Devanado monofásico</translation>
    </message>
    <message>
        <source>Avvolgimento bifase </source>
        <translation>Devanado bifásico</translation>
    </message>
    <message>
        <source>Avvolgimento trifase </source>
        <translation>Devanado trifásico</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;PIGGOT&apos;</source>
        <translation>Devanado &apos;PIGGOT&apos;</translation>
    </message>
    <message>
        <source>Avvolgimento &apos;HUB&apos;</source>
        <translation>Devanado &apos;HUB&apos;</translation>
    </message>
    <message>
        <source>8 poli</source>
        <translation>8 polos</translation>
    </message>
    <message>
        <source>10 poli</source>
        <translation>10 polos</translation>
    </message>
    <message>
        <source>8 bobine </source>
        <translation>8 bobinas</translation>
    </message>
    <message>
        <source>8 bobine per fase</source>
        <translation>8 bobinas por fase</translation>
    </message>
    <message>
        <source>2 bobine per fase</source>
        <translation>2 bobinas por fase</translation>
    </message>
    <message>
        <source>3 bobine per fase</source>
        <translation>3 bobinas por fase</translation>
    </message>
    <message>
        <source>10 spire</source>
        <translation>10 espiras</translation>
    </message>
</context>
</TS>
