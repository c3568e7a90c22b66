<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Commands</name>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>A, south</source>
        <translation>A, unten</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, rechts</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, links</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, oben</translation>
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
        <translation>linke Schultertaste</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>Stick, Trigger</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>Endlos ein oder aus</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>Pause und weiter</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>Ton aus oder ein</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>bestätigen, Meldung beantworten</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>Meldung schließen</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>Gas geben, bremsen</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>lenken</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>dein Name:
  hoch, runter: A–Z, a–z, 0–9, Leerzeichen
  rechts, links: nächste oder vorige Stelle
  B (rechts): löschen; A (unten): speichern</translation>
    </message>
</context>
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
        <source>New Game (%1)</source>
        <translation>Neues Spiel (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Bestenliste (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Endlos (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Ton (%1)</translation>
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
        <translation>Tasten, in Klammern die Knöpfe des Gamepads:</translation>
    </message>
</context>
</TS>
