<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Voorbeeld uitvoer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N-opties</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Bestandsnaam
%E: Extensie
%N: Nummer
%D: Datum
%T: Tijd</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopiëren: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Verplaatsen: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Beschrijving:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Geen garantie: bewaar kopieën van uw bestanden.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-mail: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>er bestaat al een bestand met die naam</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>bestand of map niet gevonden</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>map niet gevonden</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>er bestaat al een map met die naam</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>schijf vol</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>naam te lang</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Bij %1 van %Ln bestand is het kopiëren mislukt:
</numerusform>
            <numerusform>Bij %1 van %Ln bestanden is het kopiëren mislukt:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Bij %1 van %Ln bestand is het verplaatsen mislukt:
</numerusform>
            <numerusform>Bij %1 van %Ln bestanden is het verplaatsen mislukt:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> bij het behouden van de bestandskenmerken</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> bij het wegschrijven naar de schijf</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> bij het verwijderen van het origineel</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>invoermap: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>uitvoermap: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>geen invoerbestand op deze positie</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>de naam van het invoerbestand %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>geen bruikbare bestandsnaam: de nieuwe naam %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>een naam die dit bestandssysteem niet toestaat</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>is een map</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>er bestaat al een pipe, socket of apparaat met die naam</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>zou een van de invoerbestanden vervangen</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>zou een bestand vervangen dat eerder in deze bewerking is geschreven</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>is gewijzigd tijdens het verplaatsen</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>is gewijzigd tijdens het kopiëren</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>is geen bruikbare bestandsnaam</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>is langer dan 255 bytes</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>bevat een teken dat niet in bestandsnamen mag voorkomen</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>eindigt op een punt of een spatie</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>is een gereserveerde apparaatnaam</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; de onvoltooide kopie kon niet worden verwijderd (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln bestand: %1</numerusform>
            <numerusform>
%Ln bestanden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... en nog %Ln (alle bestanden staan in de details).</numerusform>
            <numerusform>
... en nog %Ln (alle bestanden staan in de details).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln vervangt daar een bestaand bestand</numerusform>
            <numerusform>%Ln vervangen daar bestaande bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln blijft ongewijzigd</numerusform>
            <numerusform>%Ln blijven ongewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln kan een onderbroken verplaatsing voltooien</numerusform>
            <numerusform>%Ln kunnen een onderbroken verplaatsing voltooien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln wordt niet gekopieerd: %1</numerusform>
            <numerusform>%Ln worden niet gekopieerd: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln wordt niet verplaatst: %1</numerusform>
            <numerusform>%Ln worden niet verplaatst: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln bestand gekopieerd naar %1</numerusform>
            <numerusform>%Ln bestanden gekopieerd naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln bestand verplaatst naar %1</numerusform>
            <numerusform>%Ln bestanden verplaatst naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln niet gekopieerd (zie de melding)</numerusform>
            <numerusform>%Ln niet gekopieerd (zie de melding)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln niet verplaatst (zie de melding)</numerusform>
            <numerusform>%Ln niet verplaatst (zie de melding)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Kopiëren naar de uitvoermap</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Verplaatsen naar de uitvoermap</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>er kan niet naar de uitvoermap worden geschreven: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Geannuleerd na %1 van %2: %3</translation>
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
        <translation>Over de toepassing</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Programma-afbeelding</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Invoerbestanden</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Invoermap</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Lijst met invoerbestanden</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Bladeren naar de invoermap</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Voorbeeld van de nieuwe namen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nieuwe namen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Bladeren naar de uitvoermap</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Naamformaat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Hulp bij plaatshouders</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummering</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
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
        <translation>Sneltoets: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>Bestanden &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>Bestanden &amp;verplaatsen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O&amp;ver</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>is geen getal</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>ligt niet tussen -32768 en 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Nummering...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Het veld ‘%1’ %2.
Voer een geheel getal van -32768 tot en met 32767 in.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Fout...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Het pad van de uitvoermap is geen geldige map</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Waarschuwing...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Meerdere uitvoerbestanden hebben dezelfde naam</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Niet hernoemd...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Een ander bestand krijgt dezelfde nieuwe naam</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>De nieuwe naam %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Blijft ongewijzigd</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Vervangt een bestand in de uitvoermap</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Mogelijk de kopie van een onderbroken verplaatsing: de verplaatsing wordt voltooid als deze dezelfde bytes bevat</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Wordt niet gekopieerd: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Wordt niet verplaatst: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Voortgangsbalk</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Bestanden kopiëren... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Bestanden verplaatsen... </translation>
    </message>
</context>
</TS>
