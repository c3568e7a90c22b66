<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>A, нижняя</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, правая</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, левая</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, верхняя</translation>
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
        <translation>левый бампер</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>правый бампер</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>крестовина</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>стик, курки</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>эта справка</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>рекорды</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>режим «Без конца» вкл./выкл.</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>пауза и продолжение</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>звук выкл./вкл.</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>полный экран</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>подтвердить, ответ на сообщение</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>закрыть сообщение</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>стик</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>газ, тормоз</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>поворот</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>ваше имя:
  вверх, вниз: A–Z, a–z, 0–9, пробел
  вправо, влево: следующее или предыдущее место
  B (правая): удалить; A (нижняя): сохранить</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Не найдена папка для таблиц рекордов: ни XDG_DATA_HOME, ни HOME не задают абсолютный путь</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Невозможно хранить таблицы рекордов в %1: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Файл рекордов занят</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>очки: %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>жиз.: %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>уровень: %1</translation>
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
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>У вас рекорд</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Рекорд не добавлен</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Без конца</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Жизни</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Рекорд: 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>рекорд: %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Игра окончена<byte value="xd"/>Ваш счёт: %1</translation>
    </message>
    <message>
        <source>New Game (%1)</source>
        <translation>Новая игра (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Рекорды (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Без конца (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Звук (%1)</translation>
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
        <translation>Клавиши, в скобках — кнопки геймпада:</translation>
    </message>
</context>
</TS>
