<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <source>New Game (F2)</source>
        <translation>Nowa gra (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Najlepsze wyniki (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Bez przerwy (F4)</translation>
    </message>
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
        <source>Sound (M)</source>
        <translation>Dźwięk (M)</translation>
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
        <translation>Klawisze, a w nawiasach przyciski pada:
↑ ↓ (krzyżak, gałka, spusty): gaz, hamulec
← → (krzyżak, gałka): skręt
F1 (Guide): ta pomoc
F2 (Back): nowa gra
F3 (Y, górny): najlepsze wyniki
F4 (X, lewy): tryb Bez przerwy wł./wył.
P (Start): pauza i wznowienie
M: dźwięk wył./wł.
F11, Ctrl+Shift+F (prawy bumper): pełny ekran
Enter (A, dolny): zatwierdzenie, odpowiedź na komunikat
Esc (B, prawy): zamknięcie komunikatu</translation>
    </message>
</context>
</TS>
