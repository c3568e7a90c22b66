<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <source>New Game (F2)</source>
        <translation>Nuovo gioco (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Classifica (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Senza fine (F4)</translation>
    </message>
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
        <source>Sound (M)</source>
        <translation>Suono (M)</translation>
    </message>
    <message>
        <source>Keys, with the game pad&apos;s buttons in brackets:
↑ ↓ (D-pad, stick, triggers): accelerate, brake
← → (D-pad, stick): turn
F1 (Guide): this help
F2 (Back): new game
F3 (Y, north): high scores
F4 (X, west): Non Stop on or off
P (Start): pause and resume
M: sound off or on
F11, Ctrl+Shift+F (right shoulder): full screen
Enter (A, south): confirm, answer a message
Esc (B, east): close a message</source>
        <translation>Tasti, e tra parentesi i pulsanti del gamepad:
↑ ↓ (croce, levetta, grilletti): accelerare, frenare
← → (croce, levetta): sterzare
F1 (Guide): questo aiuto
F2 (Back): nuovo gioco
F3 (Y, in alto): classifica
F4 (X, a sinistra): attivare o togliere Senza fine
P (Start): pausa e ripresa
M: togliere o rimettere il suono
F11, Ctrl+Maiusc+F (dorsale destro): schermo intero
Invio (A, in basso): confermare, rispondere a un messaggio
Esc (B, a destra): chiudere un messaggio</translation>
    </message>
</context>
</TS>
