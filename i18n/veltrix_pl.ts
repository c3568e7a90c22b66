<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>A, dolny</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, prawy</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, lewy</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, górny</translation>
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
        <translation>lewy bumper</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>prawy bumper</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>krzyżak</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>gałka, spusty</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>ta pomoc</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>najlepsze wyniki</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>tryb Bez przerwy wł./wył.</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pauza i wznowienie</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>dźwięk wył./wł.</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>pełny ekran</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>zatwierdzenie, odpowiedź na komunikat</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>zamknięcie komunikatu</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>gałka</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>gaz, hamulec</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>skręt</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>twoje imię:
  góra, dół: A–Z, a–z, 0–9, spacja
  prawo, lewo: następne lub poprzednie miejsce
  B (prawy): usunięcie; A (dolny): zapis</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Nie można znaleźć folderu na tabele wyników: ani XDG_DATA_HOME, ani HOME nie jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Nie można przechowywać tabel wyników w %1: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd we/wy %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Plik wyników jest używany</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>punkty: %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>życia: %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>poziom: %1</translation>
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
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Masz rekord</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Rekord nie został dodany</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Bez przerwy</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Życia</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Rekord: 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>rekord: %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Koniec gry<byte value="xd"/>Twój wynik: %1</translation>
    </message>
    <message>
        <source>New Game (%1)</source>
        <translation>Nowa gra (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Najlepsze wyniki (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Bez przerwy (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Dźwięk (%1)</translation>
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
        <translation>Klawisze, a w nawiasach przyciski pada:</translation>
    </message>
</context>
</TS>
