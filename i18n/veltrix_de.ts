<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Kein Ordner für die Bestenlisten zu finden: weder XDG_DATA_HOME noch HOME ist ein absoluter Pfad</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Die Bestenlisten können nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Punktedatei wird gerade verwendet</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>Leben %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>Level %1</translation>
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
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Du bist in der Bestenliste</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Rekord nicht eingetragen</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>New Game (F2)</source>
        <translation>Neues Spiel (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Bestenliste (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Endlos (F4)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Leben</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Rekord 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Spiel vorbei<byte value="xd"/>Deine Punktzahl: %1</translation>
    </message>
    <message>
        <source>Sound (M)</source>
        <translation>Ton (M)</translation>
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
        <translation>Tasten, in Klammern die Knöpfe des Gamepads:
↑ ↓ (Steuerkreuz, Stick, Trigger): Gas geben, bremsen
← → (Steuerkreuz, Stick): lenken
F1 (Guide): diese Hilfe
F2 (Back): neues Spiel
F3 (Y, oben): Bestenliste
F4 (X, links): Endlos ein oder aus
P (Start): Pause und weiter
M: Ton aus oder ein
F11, Strg+Umschalt+F (rechte Schultertaste): Vollbild
Eingabe (A, unten): bestätigen, Meldung beantworten
Esc (B, rechts): Meldung schließen</translation>
    </message>
</context>
</TS>
