<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Anteprima destinazione</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Opzioni di %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : Nome del file
%E : Estensione
%N : Numero
%D : Data
%T : Ora</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Copiando: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Spostando: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Descrizione:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Nessuna garanzia: conservare copie dei propri file.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Email: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>esiste già un file con quel nome</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>file o cartella non trovati</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>cartella non trovata</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>esiste già una cartella con quel nome</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>file system in sola lettura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nome troppo lungo</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>errore di input/output</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Impossibile copiare %1 di %Ln file:
</numerusform>
            <numerusform>Impossibile copiare %1 di %Ln file:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Impossibile spostare %1 di %Ln file:
</numerusform>
            <numerusform>Impossibile spostare %1 di %Ln file:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> durante il mantenimento degli attributi</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> durante la scrittura su disco</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> durante la rimozione dell&apos;originale</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>cartella di origine: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>nessun file di origine in questa posizione</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>il nome di origine %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nome di file non valido: il nuovo nome %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>un nome non ammesso da questo file system</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>esiste già una pipe, un socket o un dispositivo con quel nome</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>sostituirebbe uno dei file di origine</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>sostituirebbe un file già scritto in questa operazione</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>è cambiato durante lo spostamento</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>è cambiato durante la copia</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>non è un nome di file valido</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>supera i 255 byte</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>contiene un carattere non ammesso nei nomi di file</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>termina con un punto o uno spazio</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>è un nome di dispositivo riservato</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; impossibile rimuoverne la copia incompleta (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln file: %1</numerusform>
            <numerusform>
%Ln file: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... e %Ln altro (tutti i file sono nei dettagli).</numerusform>
            <numerusform>
... e altri %Ln (tutti i file sono nei dettagli).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln sostituisce un file esistente</numerusform>
            <numerusform>%Ln sostituiscono file esistenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln resta invariato</numerusform>
            <numerusform>%Ln restano invariati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln può completare uno spostamento interrotto</numerusform>
            <numerusform>%Ln possono completare spostamenti interrotti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln non sarà copiato: %1</numerusform>
            <numerusform>%Ln non saranno copiati: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln non sarà spostato: %1</numerusform>
            <numerusform>%Ln non saranno spostati: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln file copiato in %1</numerusform>
            <numerusform>%Ln file copiati in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln file spostato in %1</numerusform>
            <numerusform>%Ln file spostati in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln non copiato (vedere il messaggio)</numerusform>
            <numerusform>%Ln non copiati (vedere il messaggio)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln non spostato (vedere il messaggio)</numerusform>
            <numerusform>%Ln non spostati (vedere il messaggio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Copia nella cartella di destinazione</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Sposta nella cartella di destinazione</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>impossibile scrivere nella cartella di destinazione: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Annullato dopo %1 di %2: %3</translation>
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
        <translation>Informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Immagine del programma</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Elenco dei file di origine</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Sfoglia per scegliere la cartella di origine</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Anteprima dei nuovi nomi</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nuovi nomi</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Sfoglia per scegliere la cartella di destinazione</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Guida ai segnaposto</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numerazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Scorciatoia: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Copia file</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Sposta file</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>è fuori dall&apos;intervallo da -32768 a 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numerazione...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Il valore di «%1» %2.
Inserire un numero intero da -32768 a 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Errore...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Il percorso di destinazione non è una cartella valida</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Avviso...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Alcuni file di destinazione hanno lo stesso nome</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Non rinominati...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Un altro file riceve lo stesso nuovo nome</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Il nuovo nome %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Resta invariato</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Sostituisce un file nella cartella di destinazione</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Potrebbe essere la copia di uno spostamento interrotto: lo spostamento viene completato se contiene gli stessi byte</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Non sarà copiato: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Non sarà spostato: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Copia dei file ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Spostamento dei file ... </translation>
    </message>
</context>
</TS>
