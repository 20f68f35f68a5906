<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Ausgabevorschau</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N-Optionen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Dateiname
%E: Dateiendung
%N: Nummer
%D: Datum
%T: Uhrzeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopieren: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Verschieben: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Beschreibung:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Ohne Gewähr: Bewahren Sie Kopien Ihrer Dateien auf.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-Mail: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>eine Datei mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>ein Ordner mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Bei %1 von %Ln Datei ist das Kopieren fehlgeschlagen:
</numerusform>
            <numerusform>Bei %1 von %Ln Dateien ist das Kopieren fehlgeschlagen:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Bei %1 von %Ln Datei ist das Verschieben fehlgeschlagen:
</numerusform>
            <numerusform>Bei %1 von %Ln Dateien ist das Verschieben fehlgeschlagen:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> beim Übernehmen der Dateiattribute</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> beim Schreiben auf den Datenträger</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> beim Löschen des Originals</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>Eingabeordner: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>Ausgabeordner: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>keine Eingabedatei an dieser Position</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>der Name der Eingabedatei %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>kein verwendbarer Dateiname: der neue Name %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>ein Name, den dieses Dateisystem nicht zulässt</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>eine Pipe, ein Socket oder ein Gerät mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>würde eine der Eingabedateien ersetzen</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>würde eine Datei ersetzen, die in diesem Durchlauf bereits geschrieben wurde</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>wurde während des Verschiebens verändert</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>wurde während des Kopierens verändert</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>ist kein verwendbarer Dateiname</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>ist länger als 255 Byte</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>enthält ein Zeichen, das in Dateinamen nicht vorkommen darf</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>endet auf einen Punkt oder ein Leerzeichen</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>ist ein reservierter Gerätename</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; die unvollständige Kopie konnte nicht entfernt werden (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln Datei: %1</numerusform>
            <numerusform>
%Ln Dateien: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... und %Ln weitere (alle Dateien stehen in den Details).</numerusform>
            <numerusform>
... und %Ln weitere (alle Dateien stehen in den Details).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln ersetzt dort eine vorhandene Datei</numerusform>
            <numerusform>%Ln ersetzen dort vorhandene Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln bleibt unverändert</numerusform>
            <numerusform>%Ln bleiben unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln kann ein unterbrochenes Verschieben abschließen</numerusform>
            <numerusform>%Ln können ein unterbrochenes Verschieben abschließen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln wird nicht kopiert: %1</numerusform>
            <numerusform>%Ln werden nicht kopiert: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln wird nicht verschoben: %1</numerusform>
            <numerusform>%Ln werden nicht verschoben: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln Datei nach %1 kopiert</numerusform>
            <numerusform>%Ln Dateien nach %1 kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln Datei nach %1 verschoben</numerusform>
            <numerusform>%Ln Dateien nach %1 verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln nicht kopiert (siehe Meldung)</numerusform>
            <numerusform>%Ln nicht kopiert (siehe Meldung)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln nicht verschoben (siehe Meldung)</numerusform>
            <numerusform>%Ln nicht verschoben (siehe Meldung)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>In den Ausgabeordner kopieren</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>In den Ausgabeordner verschieben</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>in den Ausgabeordner kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Abgebrochen nach %1 von %2: %3</translation>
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
        <translation>Über die Anwendung</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Programmbild</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Eingabedateien</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Eingabeordner</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Liste der Eingabedateien</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Eingabeordner auswählen</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Vorschau der neuen Namen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Neue Namen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Namensformat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Hilfe zu den Platzhaltern</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>Dateien &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>Dateien &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>liegt nicht zwischen -32768 und 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Nummerierung...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Das Feld „%1“ %2.
Geben Sie eine ganze Zahl von -32768 bis 32767 ein.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Fehler...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Der Pfad des Ausgabeordners ist kein gültiger Ordner</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Warnung...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Mehrere Ausgabedateien haben denselben Namen</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Nicht umbenannt...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Eine andere Datei erhält denselben neuen Namen</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Der neue Name %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Bleibt unverändert</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Ersetzt eine Datei im Ausgabeordner</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Möglicherweise die Kopie eines unterbrochenen Verschiebens: Das Verschieben wird abgeschlossen, wenn sie dieselben Bytes enthält</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Wird nicht kopiert: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Wird nicht verschoben: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Dateien werden kopiert ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Dateien werden verschoben ... </translation>
    </message>
</context>
</TS>
