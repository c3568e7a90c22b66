<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>A, embaixo</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, à direita</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, à esquerda</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, em cima</translation>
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
        <translation>botão superior esquerdo</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>botão superior direito</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>direcional</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>alavanca, gatilhos</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>recordes</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>ligar ou desligar Sem parar</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pausar e continuar</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>desligar ou ligar o som</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>tela cheia</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>confirmar, responder a mensagem</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>fechar uma mensagem</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>alavanca</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>acelerar, frear</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>virar</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>seu nome:
  cima, baixo: A–Z, a–z, 0–9, espaço
  direita, esquerda: outra posição
  B (à direita): apagar; A (embaixo): salvar</translation>
    </message>
</context>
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
        <source>New Game (%1)</source>
        <translation>Novo jogo (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Recordes (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Sem parar (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Som (%1)</translation>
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
        <translation>Teclas, e entre parênteses os botões do controle:</translation>
    </message>
</context>
</TS>
