<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>No se encuentra una carpeta para las tablas de récords: ni XDG_DATA_HOME ni HOME contienen una ruta absoluta</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>No se pueden guardar las tablas de récords en %1: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Archivo de puntuaciones en uso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>puntos: %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>vidas: %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>nivel: %1</translation>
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
        <translation>Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Tienes un récord</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Récord no añadido</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>New Game (F2)</source>
        <translation>Nuevo juego (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Ver récords (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Sin fin (F4)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Sin fin</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Récord: 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>récord: %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Juego en pausa</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Fin del juego<byte value="xd"/>Tu puntuación: %1</translation>
    </message>
    <message>
        <source>Sound (M)</source>
        <translation>Sonido (M)</translation>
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
        <translation>Teclas, y entre paréntesis los botones del mando:
↑ ↓ (cruceta, palanca, gatillos): acelerar, frenar
← → (cruceta, palanca): girar
F1 (Guide): esta ayuda
F2 (Back): nuevo juego
F3 (Y, arriba): récords
F4 (X, izquierda): activar o quitar Sin fin
P (Start): pausar y seguir
M: quitar o poner el sonido
F11, Ctrl+Mayús+F (hombro derecho): pantalla completa
Intro (A, abajo): confirmar, responder a un mensaje
Esc (B, derecha): cerrar un mensaje</translation>
    </message>
</context>
</TS>
