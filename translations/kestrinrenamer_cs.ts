<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Vstupní soubory</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Náhled výstupu</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát názvu</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Nastavení %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Název souboru
%E: Přípona
%N: Číslo
%D: Datum
%T: Čas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Číslic</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopíruji: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Přesouvám: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Popis aplikace:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Bez záruky: uchovávejte si záložní kopie souborů.</translation>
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
        <translation>soubor s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>složka neexistuje</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>složka s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>příliš dlouhý název</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Nepodařilo se zkopírovat %1 z %Ln souboru:
</numerusform>
            <numerusform>Nepodařilo se zkopírovat %1 z %Ln souborů:
</numerusform>
            <numerusform>Nepodařilo se zkopírovat %1 z %Ln souborů:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Nepodařilo se přesunout %1 z %Ln souboru:
</numerusform>
            <numerusform>Nepodařilo se přesunout %1 z %Ln souborů:
</numerusform>
            <numerusform>Nepodařilo se přesunout %1 z %Ln souborů:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> při zachovávání atributů</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> při zápisu na disk</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> při odstraňování originálu</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>vstupní složka: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>výstupní složka: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>na této pozici není žádný vstupní soubor</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>název vstupního souboru %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nepoužitelný název souboru: nový název %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>název, který tento systém souborů nepovoluje</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>není obyčejný soubor</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>roura, soket nebo zařízení s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>nahradil by jeden ze vstupních souborů</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>nahradil by soubor zapsaný dříve během této operace</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>během přesouvání se změnil</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>během kopírování se změnil</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>je prázdný</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>nelze použít jako název souboru</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>je delší než 255 bajtů</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>obsahuje znak, který názvy souborů nesmí obsahovat</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>končí tečkou nebo mezerou</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>je vyhrazený název zařízení</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; jeho nedokončenou kopii nebylo možné odstranit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln soubor: %1</numerusform>
            <numerusform>
%Ln soubory: %1</numerusform>
            <numerusform>
%Ln souborů: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... a ještě %Ln soubor (všechny jsou v podrobnostech).</numerusform>
            <numerusform>
... a ještě %Ln soubory (všechny jsou v podrobnostech).</numerusform>
            <numerusform>
... a ještě %Ln souborů (všechny jsou v podrobnostech).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln soubor bude nahrazen</numerusform>
            <numerusform>%Ln soubory budou nahrazeny</numerusform>
            <numerusform>%Ln souborů bude nahrazeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln soubor beze změny</numerusform>
            <numerusform>%Ln soubory beze změny</numerusform>
            <numerusform>%Ln souborů beze změny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln soubor může dokončit přerušený přesun</numerusform>
            <numerusform>%Ln soubory mohou dokončit přerušený přesun</numerusform>
            <numerusform>%Ln souborů může dokončit přerušený přesun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln soubor nebude zkopírován: %1</numerusform>
            <numerusform>%Ln soubory nebudou zkopírovány: %1</numerusform>
            <numerusform>%Ln souborů nebude zkopírováno: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln soubor nebude přesunut: %1</numerusform>
            <numerusform>%Ln soubory nebudou přesunuty: %1</numerusform>
            <numerusform>%Ln souborů nebude přesunuto: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln soubor zkopírován do %1</numerusform>
            <numerusform>%Ln soubory zkopírovány do %1</numerusform>
            <numerusform>%Ln souborů zkopírováno do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln soubor přesunut do %1</numerusform>
            <numerusform>%Ln soubory přesunuty do %1</numerusform>
            <numerusform>%Ln souborů přesunuto do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln soubor nezkopírován (viz zpráva)</numerusform>
            <numerusform>%Ln soubory nezkopírovány (viz zpráva)</numerusform>
            <numerusform>%Ln souborů nezkopírováno (viz zpráva)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln soubor nepřesunut (viz zpráva)</numerusform>
            <numerusform>%Ln soubory nepřesunuty (viz zpráva)</numerusform>
            <numerusform>%Ln souborů nepřesunuto (viz zpráva)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Kopírování do výstupní složky</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Přesun do výstupní složky</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>do výstupní složky nelze zapisovat: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Zrušeno po %1 z %2: %3</translation>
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
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Ikona aplikace</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Vstupní soubory</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Vstupní složka</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Seznam vstupních souborů</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Vybrat vstupní složku</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Náhled nových názvů</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Výstupní složka</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nové názvy</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Vybrat výstupní složku</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formát názvu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Nápověda k zástupným symbolům</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Číslování</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začít od</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Počet číslic</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Klávesová zkratka: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Kopírovat soubory</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Přesunout soubory</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;aplikaci</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>je prázdné</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>neobsahuje číslo</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>obsahuje číslo mimo rozsah -32768 až 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Číslování...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Pole „%1“ %2.
Zadejte celé číslo od -32768 do 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Chyba...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Výstupní cesta není platná složka</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Varování...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Některé nové názvy souborů se opakují</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Nepřejmenováno...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Jiný soubor dostane stejný nový název</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Nový název %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Zůstane beze změny</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Nahradí soubor ve výstupní složce</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Může jít o kopii z přerušeného přesunu: pokud obsahuje stejné bajty, přesun se dokončí</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Nebude zkopírován: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Nebude přesunut: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Ukazatel průběhu</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Kopírování souborů... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Přesouvání souborů... </translation>
    </message>
</context>
</TS>
