<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Pliki źródłowe</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format nazwy</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Ustawienia %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Nazwa pliku
%E: Rozszerzenie
%N: Numer
%D: Data
%T: Godzina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopiuję: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Przenoszę: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Opis programu:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Brak gwarancji: twórz kopie zapasowe plików.</translation>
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
        <translation>istnieje już plik o tej nazwie</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>nie znaleziono pliku ani katalogu</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>istnieje już katalog o tej nazwie</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>system plików tylko do odczytu</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>za długa nazwa</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Nie udało się skopiować %1 z %Ln pliku:
</numerusform>
            <numerusform>Nie udało się skopiować %1 z %Ln plików:
</numerusform>
            <numerusform>Nie udało się skopiować %1 z %Ln plików:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Nie udało się przenieść %1 z %Ln pliku:
</numerusform>
            <numerusform>Nie udało się przenieść %1 z %Ln plików:
</numerusform>
            <numerusform>Nie udało się przenieść %1 z %Ln plików:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> podczas zachowywania atrybutów</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> podczas zapisywania na dysk</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> podczas usuwania oryginału</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>katalog źródłowy: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>katalog docelowy: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>brak pliku źródłowego na tej pozycji</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>nazwa pliku źródłowego %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nieprawidłowa nazwa pliku: nowa nazwa %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>nazwa niedozwolona w tym systemie plików</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>jest katalogiem</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>istnieje już potok, gniazdo lub urządzenie o tej nazwie</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>zastąpiłby jeden z plików źródłowych</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>zastąpiłby plik zapisany wcześniej podczas tej operacji</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>zmienił się podczas przenoszenia</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>zmienił się podczas kopiowania</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusta</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>nie nadaje się na nazwę pliku</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>jest dłuższa niż 255 bajtów</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>zawiera znak niedozwolony w nazwach plików</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>kończy się kropką lub spacją</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>jest zarezerwowaną nazwą urządzenia</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; nie udało się usunąć jego niedokończonej kopii (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln plik: %1</numerusform>
            <numerusform>
%Ln pliki: %1</numerusform>
            <numerusform>
%Ln plików: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... i jeszcze %Ln plik (wszystkie są w szczegółach).</numerusform>
            <numerusform>
... i jeszcze %Ln pliki (wszystkie są w szczegółach).</numerusform>
            <numerusform>
... i jeszcze %Ln plików (wszystkie są w szczegółach).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln plik zostanie zastąpiony</numerusform>
            <numerusform>%Ln pliki zostaną zastąpione</numerusform>
            <numerusform>%Ln plików zostanie zastąpionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln plik bez zmian</numerusform>
            <numerusform>%Ln pliki bez zmian</numerusform>
            <numerusform>%Ln plików bez zmian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln plik może dokończyć przerwane przenoszenie</numerusform>
            <numerusform>%Ln pliki mogą dokończyć przerwane przenoszenie</numerusform>
            <numerusform>%Ln plików może dokończyć przerwane przenoszenie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln plik nie zostanie skopiowany: %1</numerusform>
            <numerusform>%Ln pliki nie zostaną skopiowane: %1</numerusform>
            <numerusform>%Ln plików nie zostanie skopiowanych: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln plik nie zostanie przeniesiony: %1</numerusform>
            <numerusform>%Ln pliki nie zostaną przeniesione: %1</numerusform>
            <numerusform>%Ln plików nie zostanie przeniesionych: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln plik skopiowano do %1</numerusform>
            <numerusform>%Ln pliki skopiowano do %1</numerusform>
            <numerusform>%Ln plików skopiowano do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln plik przeniesiono do %1</numerusform>
            <numerusform>%Ln pliki przeniesiono do %1</numerusform>
            <numerusform>%Ln plików przeniesiono do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln plik nie został skopiowany (zob. komunikat)</numerusform>
            <numerusform>%Ln pliki nie zostały skopiowane (zob. komunikat)</numerusform>
            <numerusform>%Ln plików nie zostało skopiowanych (zob. komunikat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln plik nie został przeniesiony (zob. komunikat)</numerusform>
            <numerusform>%Ln pliki nie zostały przeniesione (zob. komunikat)</numerusform>
            <numerusform>%Ln plików nie zostało przeniesionych (zob. komunikat)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Kopiowanie do katalogu docelowego</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Przenoszenie do katalogu docelowego</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>nie można zapisywać w katalogu docelowym: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Anulowano po %1 z %2: %3</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Ikona programu</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Pliki źródłowe</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Katalog źródłowy</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Lista plików źródłowych</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Wybierz katalog źródłowy</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Podgląd nowych nazw</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nowe nazwy</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wybierz katalog docelowy</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Format nazwy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Objaśnienie symboli formatu</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeracja</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Liczba cyfr</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Skrót: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Kopiuj pliki</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Przenieś pliki</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;programie</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest puste</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>nie zawiera liczby</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>ma wartość spoza zakresu od -32768 do 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numeracja...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Pole „%1” %2.
Podaj liczbę całkowitą od -32768 do 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Błąd...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Ścieżka docelowa nie jest prawidłowym katalogiem</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Ostrzeżenie...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Niektóre nowe nazwy plików się powtarzają</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Nie zmieniono nazw...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Inny plik otrzymuje tę samą nową nazwę</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Nowa nazwa %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Zastępuje plik w katalogu docelowym</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Może to być kopia z przerwanego przenoszenia: jeśli zawiera te same bajty, przenoszenie zostanie dokończone</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Nie zostanie skopiowany: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Nie zostanie przeniesiony: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Kopiowanie plików... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Przenoszenie plików... </translation>
    </message>
</context>
</TS>
