<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Commands</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>A, south</source>
        <translation>A, en bas</translation>
    </message>
    <message>
        <source>B, east</source>
        <translation>B, à droite</translation>
    </message>
    <message>
        <source>X, west</source>
        <translation>X, à gauche</translation>
    </message>
    <message>
        <source>Y, north</source>
        <translation>Y, en haut</translation>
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
        <translation>bouton d&apos;épaule gauche</translation>
    </message>
    <message>
        <source>right shoulder</source>
        <translation>bouton d&apos;épaule droit</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>stick, triggers</source>
        <translation>stick, gâchettes</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouveau jeu</translation>
    </message>
    <message>
        <source>high scores</source>
        <translation>meilleurs scores</translation>
    </message>
    <message>
        <source>Non Stop on or off</source>
        <translation>Sans fin activé ou non</translation>
    </message>
    <message>
        <source>pause and resume</source>
        <translation>pause et reprise</translation>
    </message>
    <message>
        <source>sound off or on</source>
        <translation>son coupé ou remis</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>plein écran</translation>
    </message>
    <message>
        <source>confirm, answer a message</source>
        <translation>valider, répondre à un message</translation>
    </message>
    <message>
        <source>close a message</source>
        <translation>fermer un message</translation>
    </message>
    <message>
        <source>stick</source>
        <translation>stick</translation>
    </message>
    <message>
        <source>accelerate, brake</source>
        <translation>accélérer, freiner</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tourner</translation>
    </message>
    <message>
        <source>your name:
  up, down: A–Z, a–z, 0–9, space
  right, left: the next or last place
  B (east): remove; A (south): store</source>
        <translation>votre nom :
  haut, bas : A–Z, a–z, 0–9, espace
  droite, gauche : place suivante ou précédente
  B (à droite) : effacer ; A (en bas) : valider</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME is set to an absolute path</source>
        <translation>Aucun dossier trouvé pour les tableaux des meilleurs scores : ni XDG_DATA_HOME ni HOME n&apos;est un chemin absolu</translation>
    </message>
    <message>
        <source>Cannot keep the high-score tables in %1: %2</source>
        <translation>Impossible de conserver les tableaux des meilleurs scores dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Score file in use</source>
        <translation>Fichier des scores en cours d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>score = %1</source>
        <translation>score : %1</translation>
    </message>
    <message>
        <source>lives = %1</source>
        <translation>vies : %1</translation>
    </message>
    <message>
        <source>Level = %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>level = %1</source>
        <translation>niveau : %1</translation>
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
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>you have a high score</source>
        <translation>Vous avez un meilleur score</translation>
    </message>
    <message>
        <source>highscore not added</source>
        <translation>Score non enregistré</translation>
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
        <translation>Sans fin</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lives</source>
        <translation>Vies</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>High Score = 0</source>
        <translation>Record : 0</translation>
    </message>
    <message>
        <source>high score = %1</source>
        <translation>record : %1</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Jeu en pause</translation>
    </message>
    <message>
        <source>game over<byte value="xd"/>your score was %1</source>
        <translation>Partie terminée<byte value="xd"/>Votre score : %1</translation>
    </message>
    <message>
        <source>New Game (%1)</source>
        <translation>Nouveau jeu (%1)</translation>
    </message>
    <message>
        <source>View high scores (%1)</source>
        <translation>Meilleurs scores (%1)</translation>
    </message>
    <message>
        <source>Non Stop (%1)</source>
        <translation>Sans fin (%1)</translation>
    </message>
    <message>
        <source>Sound (%1)</source>
        <translation>Son (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>Keys, with the game pad&apos;s buttons in brackets:</source>
        <translation>Touches, et entre parenthèses les boutons de la manette :</translation>
    </message>
</context>
</TS>
