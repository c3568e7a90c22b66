<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Commands</name>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>A, south</source>
        <translation>A, in basso</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, a destra</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, a sinistra</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, in alto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>left shoulder</source>
        <translation>dorsale sinistro</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>dorsale destro</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>croce</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>levetta, grilletti</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>questo aiuto</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuovo gioco</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>classifica</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>attivare o togliere Senza fine</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pausa e ripresa</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>togliere o rimettere il suono</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>schermo intero</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>confermare, rispondere a un messaggio</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>chiudere un messaggio</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>levetta</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>accelerare, frenare</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>sterzare</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>il tuo nome:
  su, giù: A–Z, a–z, 0–9, spazio
  destra, sinistra: posto seguente o precedente
  B (a destra): cancellare; A (in basso): salvare</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Impossibile trovare una cartella per le classifiche: né XDG_DATA_HOME né HOME indicano un percorso assoluto</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Impossibile conservare le classifiche in %1: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>File dei punteggi in uso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>punti: %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>vite: %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Livello: %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>livello: %1</translation>
    </message>
</context>
<context>
    <name>ModalMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrmhigh</name>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Hai un nuovo record</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Record non aggiunto</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Senza fine</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Record: 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>record: %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Gioco in pausa</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Partita finita<byte value="xd"/>Il tuo punteggio: %1</translation>
    </message>
    <message>
        <source>New Game (%1)</source>
        <translation>Nuovo gioco (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Classifica (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Senza fine (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Suono (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Keys, with the game pad&apos;s buttons in brackets:</source>
        <translation>Tasti, e tra parentesi i pulsanti del gamepad:</translation>
    </message>
</context>
</TS>
