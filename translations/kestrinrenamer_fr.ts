<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Aperçu de la sortie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Réglages %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F&#xa0;: Nom du fichier
%E&#xa0;: Extension
%N&#xa0;: Numéro
%D&#xa0;: Date
%T&#xa0;: Heure</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Copier&#xa0;: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Déplacer&#xa0;: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Description&#xa0;:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Sans garantie&#xa0;: gardez des copies de vos fichiers.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Courriel&#xa0;: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>un dossier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>La copie a échoué pour %1 fichier sur %Ln&#xa0;:
</numerusform>
            <numerusform>La copie a échoué pour %1 des %Ln fichiers&#xa0;:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Le déplacement a échoué pour %1 fichier sur %Ln&#xa0;:
</numerusform>
            <numerusform>Le déplacement a échoué pour %1 des %Ln fichiers&#xa0;:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> lors de la conservation de ses attributs</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> lors de l’écriture sur le disque</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> lors de la suppression de l’original</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>dossier d’entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>aucun fichier d’entrée à cette position</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>le nom du fichier d’entrée %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nom de fichier inutilisable&#xa0;: le nouveau nom %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>un nom que ce système de fichiers n’autorise pas</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>un tube, un socket ou un périphérique de ce nom existe déjà</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>remplacerait l’un des fichiers d’entrée</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>remplacerait un fichier déjà écrit au cours de cette opération</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>modifié pendant son déplacement</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>modifié pendant sa copie</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>n’est pas un nom de fichier utilisable</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>dépasse 255 octets</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>contient un caractère interdit dans les noms de fichiers</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>se termine par un point ou une espace</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>est un nom de périphérique réservé</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1&#xa0;; sa copie inachevée n’a pas pu être supprimée (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln fichier&#xa0;: %1</numerusform>
            <numerusform>
%Ln fichiers&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... et %Ln autre (tous les fichiers figurent dans les détails).</numerusform>
            <numerusform>
... et %Ln autres (tous les fichiers figurent dans les détails).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln y remplace un fichier existant</numerusform>
            <numerusform>%Ln y remplacent des fichiers existants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln reste inchangé</numerusform>
            <numerusform>%Ln restent inchangés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln peut achever un déplacement interrompu</numerusform>
            <numerusform>%Ln peuvent achever un déplacement interrompu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln ne sera pas copié&#xa0;: %1</numerusform>
            <numerusform>%Ln ne seront pas copiés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln ne sera pas déplacé&#xa0;: %1</numerusform>
            <numerusform>%Ln ne seront pas déplacés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln fichier copié dans %1</numerusform>
            <numerusform>%Ln fichiers copiés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln fichier déplacé dans %1</numerusform>
            <numerusform>%Ln fichiers déplacés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln non copié (voir le message)</numerusform>
            <numerusform>%Ln non copiés (voir le message)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln non déplacé (voir le message)</numerusform>
            <numerusform>%Ln non déplacés (voir le message)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Copier dans le dossier de sortie</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Déplacer dans le dossier de sortie</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>impossible d’écrire dans le dossier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Annulé après %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>kestrin::AboutWindow</name>
    <message>
        <source>About Application</source>
        <translation>À propos de l’application</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Image du programme</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Fichiers d’entrée</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Dossier d’entrée</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Liste des fichiers d’entrée</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Parcourir pour choisir le dossier d’entrée</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Aperçu des nouveaux noms</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nouveaux noms</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Parcourir pour choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Format du nom</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Aide sur les variables</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Copier les fichiers</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Déplacer les fichiers</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n’est pas un nombre</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>n’est pas compris entre -32768 et 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numérotation...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Le champ «&#xa0;%1&#xa0;» %2.
Saisissez un nombre entier compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Erreur...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Le chemin de sortie n’est pas un dossier valide</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Avertissement...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Plusieurs fichiers de sortie portent le même nom</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Fichiers non renommés...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Un autre fichier reçoit le même nouveau nom</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Le nouveau nom %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Reste inchangé</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Remplace un fichier du dossier de sortie</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Peut-être la copie d’un déplacement interrompu&#xa0;: le déplacement est achevé si elle contient exactement les mêmes octets</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Ne sera pas copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Ne sera pas déplacé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Copie des fichiers... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Déplacement des fichiers... </translation>
    </message>
</context>
</TS>
