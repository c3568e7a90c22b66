<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>New Game (F2)</source>
        <translation>Nouveau jeu (F2)</translation>
    </message>
    <message>
        <source>View high scores (F3)</source>
        <translation>Meilleurs scores (F3)</translation>
    </message>
    <message>
        <source>Non Stop (F4)</source>
        <translation>Sans fin (F4)</translation>
    </message>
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
        <source>Sound (M)</source>
        <translation>Son (M)</translation>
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
        <translation>Touches, et entre parenthèses les boutons de la manette :
↑ ↓ (croix, stick, gâchettes) : accélérer, freiner
← → (croix, stick) : tourner
F1 (Guide) : cette aide
F2 (Back) : nouveau jeu
F3 (Y, en haut) : meilleurs scores
F4 (X, à gauche) : Sans fin activé ou non
P (Start) : pause et reprise
M : son coupé ou remis
F11, Ctrl+Maj+F (bouton d&apos;épaule droit) : plein écran
Entrée (A, en bas) : valider, répondre à un message
Échap (B, à droite) : fermer un message</translation>
    </message>
</context>
</TS>
