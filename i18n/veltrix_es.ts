<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Commands</name>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>A, south</source>
        <translation>A, abajo</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, derecha</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, izquierda</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, arriba</translation>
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
        <translation>hombro izquierdo</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>hombro derecho</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>cruceta</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>palanca, gatillos</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuevo juego</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>récords</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>activar o quitar Sin fin</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pausar y seguir</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>quitar o poner el sonido</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>pantalla completa</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>confirmar, responder a un mensaje</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>cerrar un mensaje</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>palanca</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>acelerar, frenar</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>girar</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>tu nombre:
  arriba, abajo: A–Z, a–z, 0–9, espacio
  derecha, izquierda: otra posición
  B (derecha): borrar; A (abajo): guardar</translation>
    </message>
</context>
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
        <source>New Game (%1)</source>
        <translation>Nuevo juego (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Ver récords (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Sin fin (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Sonido (%1)</translation>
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
        <translation>Teclas, y entre paréntesis los botones del mando:</translation>
    </message>
</context>
</TS>
