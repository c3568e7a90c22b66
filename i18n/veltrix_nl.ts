<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Commands</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>A, south</source>
        <translation>A, onder</translation>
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
        <translation>Y, boven</translation>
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
        <translation>linkerschouderknop</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>rechterschouderknop</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>kruistoets</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>stick, triggers</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>deze hulp</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nieuw spel</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>topscores</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>Non-stop aan of uit</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pauzeren en verder</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>geluid uit of aan</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>volledig scherm</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>bevestigen, een melding beantwoorden</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>een melding sluiten</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>stick</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>gas geven, remmen</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>sturen</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>je naam:
  omhoog, omlaag: A–Z, a–z, 0–9, spatie
  rechts, links: volgende of vorige plaats
  B (rechts): wissen; A (onder): opslaan</translation>
    </message>
</context>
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
        <source>New Game (%1)</source>
        <translation>Nieuw spel (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Topscores (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Non-stop (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Geluid (%1)</translation>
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
        <translation>Toetsen, en tussen haakjes de knoppen van de gamepad:</translation>
    </message>
</context>
</TS>
