<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <source>New Game (F2)</source>
        <translation>Новая игра (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Рекорды (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Без конца (F4)</translation>
    </message>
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
        <source>Sound (M)</source>
        <translation>Звук (M)</translation>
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
        <translation>Клавиши, в скобках — кнопки геймпада:
↑ ↓ (крестовина, стик, курки): газ, тормоз
← → (крестовина, стик): поворот
F1 (Guide): эта справка
F2 (Back): новая игра
F3 (Y, верхняя): рекорды
F4 (X, левая): режим «Без конца» вкл./выкл.
P (Start): пауза и продолжение
M: звук выкл./вкл.
F11, Ctrl+Shift+F (правый бампер): полный экран
Enter (A, нижняя): подтвердить, ответ на сообщение
Esc (B, правая): закрыть сообщение</translation>
    </message>
</context>
</TS>
