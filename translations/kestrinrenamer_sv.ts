<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Källfiler</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N-räknare</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisa</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Filnamn
%E: Filändelse
%N: Nummer
%D: Datum
%T: Tid</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopierar: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Flyttar: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Beskrivning:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Ingen garanti: spara kopior av dina filer.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-post: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>en fil med det namnet finns redan</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>åtkomst nekad</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>filen eller mappen hittades inte</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>mappen hittades inte</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>en mapp med det namnet finns redan</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>namnet är för långt</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>in-/utmatningsfel</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutet</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>%1 av %Ln fil kunde inte kopieras:
</numerusform>
            <numerusform>%1 av %Ln filer kunde inte kopieras:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>%1 av %Ln fil kunde inte flyttas:
</numerusform>
            <numerusform>%1 av %Ln filer kunde inte flyttas:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> när filens attribut skulle bevaras</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> vid skrivning till disken</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> när originalet skulle tas bort</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>källmapp: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>målmapp: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>ingen källfil på den här positionen</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>källfilens namn %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>inget användbart filnamn: det nya namnet %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>ett namn som det här filsystemet inte tillåter</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>är en mapp</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>ett rör, uttag eller en enhet med det namnet finns redan</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>skulle ersätta en av källfilerna</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>skulle ersätta en fil som skrevs tidigare under den här körningen</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>ändrades medan den flyttades</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>ändrades medan den kopierades</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>är tomt</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>är inte ett användbart filnamn</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>är längre än 255 byte</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>innehåller ett tecken som inte får förekomma i filnamn</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>slutar med en punkt eller ett blanksteg</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>är ett reserverat enhetsnamn</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; den ofullständiga kopian kunde inte tas bort (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln fil: %1</numerusform>
            <numerusform>
%Ln filer: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... och %Ln till (alla filer finns i detaljerna).</numerusform>
            <numerusform>
... och %Ln till (alla filer finns i detaljerna).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln ersätter en befintlig fil där</numerusform>
            <numerusform>%Ln ersätter befintliga filer där</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln förblir oförändrad</numerusform>
            <numerusform>%Ln förblir oförändrade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln kan slutföra en avbruten flytt</numerusform>
            <numerusform>%Ln kan slutföra en avbruten flytt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln kopieras inte: %1</numerusform>
            <numerusform>%Ln kopieras inte: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln flyttas inte: %1</numerusform>
            <numerusform>%Ln flyttas inte: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln fil kopierad till %1</numerusform>
            <numerusform>%Ln filer kopierade till %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln fil flyttad till %1</numerusform>
            <numerusform>%Ln filer flyttade till %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln kopierades inte (se meddelandet)</numerusform>
            <numerusform>%Ln kopierades inte (se meddelandet)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln flyttades inte (se meddelandet)</numerusform>
            <numerusform>%Ln flyttades inte (se meddelandet)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Kopiera till målmappen</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Flytta till målmappen</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>det går inte att skriva till målmappen: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Avbrutet efter %1 av %2: %3</translation>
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
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Programbild</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Källfiler</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Källmapp</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Lista över källfiler</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Bläddra efter källmapp</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Förhandsvisning av de nya namnen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Målmapp</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nya namn</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Bläddra efter målmapp</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Namnformat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisa</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Hjälp om platshållare</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numrering</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Siffror</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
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
        <translation>Snabbtangent: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Kopiera filer</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Flytta filer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>är tomt</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>är inte ett tal</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>ligger utanför intervallet -32768 till 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numrering...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Fältet ”%1” %2.
Ange ett heltal från -32768 till 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Fel...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Sökvägen till målmappen är inte en giltig mapp</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Varning...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Flera målfiler har samma namn</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Inte omdöpt...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>En annan fil får samma nya namn</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Det nya namnet %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Förblir oförändrad</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Ersätter en fil i målmappen</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Kan vara kopian från en avbruten flytt: flytten slutförs om innehållet är identiskt</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Kopieras inte: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Flyttas inte: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Förloppsindikator</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Kopierar filer ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Flyttar filer ... </translation>
    </message>
</context>
</TS>
