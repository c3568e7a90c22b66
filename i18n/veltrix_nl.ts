<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Geen map gevonden voor de topscorelijsten: XDG_DATA_HOME noch HOME is een absoluut pad</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>De topscorelijsten kunnen niet in %1 worden bewaard: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Scorebestand in gebruik</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>punten %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>levens %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>level %1</translation>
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
        <translation>Topscores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Je hebt een topscore</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Topscore niet toegevoegd</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>New Game (F2)</source>
        <translation>Nieuw spel (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Topscores (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Non-stop (F4)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Non-stop</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Levens</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Topscore 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>topscore %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Spel voorbij<byte value="xd"/>Je score: %1</translation>
    </message>
    <message>
        <source>Sound (M)</source>
        <translation>Geluid (M)</translation>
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
        <translation>Toetsen, en tussen haakjes de knoppen van de gamepad:
↑ ↓ (kruistoets, stick, triggers): gas geven, remmen
← → (kruistoets, stick): sturen
F1 (Guide): deze hulp
F2 (Back): nieuw spel
F3 (Y, boven): topscores
F4 (X, links): Non-stop aan of uit
P (Start): pauzeren en verder
M: geluid uit of aan
F11, Ctrl+Shift+F (rechterschouderknop): volledig scherm
Enter (A, onder): bevestigen, een melding beantwoorden
Esc (B, rechts): een melding sluiten</translation>
    </message>
</context>
</TS>
