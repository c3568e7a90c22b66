<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Não foi possível encontrar uma pasta para as tabelas de recordes: nem XDG_DATA_HOME nem HOME são um caminho absoluto</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Não é possível guardar as tabelas de recordes em %1: %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Arquivo de recordes em uso</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>pontos: %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>vidas: %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>nível: %1</translation>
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
        <translation>Recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Você fez um recorde</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Recorde não adicionado</translation>
    </message>
</context>
<context>
    <name>TFrmmain</name>
    <message>
        <source>New Game (F2)</source>
        <translation>Novo jogo (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Recordes (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Sem parar (F4)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Non Stop</source>
        <translation>Sem parar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vidas</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Recorde: 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>recorde: %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Jogo pausado</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Fim de jogo<byte value="xd"/>Sua pontuação: %1</translation>
    </message>
    <message>
        <source>Sound (M)</source>
        <translation>Som (M)</translation>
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
        <translation>Teclas, e entre parênteses os botões do controle:
↑ ↓ (direcional, alavanca, gatilhos): acelerar, frear
← → (direcional, alavanca): virar
F1 (Guide): esta ajuda
F2 (Back): novo jogo
F3 (Y, em cima): recordes
F4 (X, à esquerda): ligar ou desligar Sem parar
P (Start): pausar e continuar
M: desligar ou ligar o som
F11, Ctrl+Shift+F (botão superior direito): tela cheia
Enter (A, embaixo): confirmar, responder a mensagem
Esc (B, à direita): fechar uma mensagem</translation>
    </message>
</context>
</TS>
