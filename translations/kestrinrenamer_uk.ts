<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Вхідні файли</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Перегляд результату</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат назви</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Параметри %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Назва файлу
%E: Розширення
%N: Номер
%D: Дата
%T: Час</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Цифр</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Копіюю: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Переміщую: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Опис програми:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Без гарантій: зберігайте резервні копії файлів.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Ел. пошта: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>файл із такою назвою вже існує</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>файл або теку не знайдено</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>теку не знайдено</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>тека з такою назвою вже існує</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>на диску немає місця</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файлова система лише для читання</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>задовга назва</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>помилка введення-виведення</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>скасовано</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Не вдалося скопіювати %1 з %Ln файлу:
</numerusform>
            <numerusform>Не вдалося скопіювати %1 з %Ln файлів:
</numerusform>
            <numerusform>Не вдалося скопіювати %1 з %Ln файлів:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Не вдалося перемістити %1 з %Ln файлу:
</numerusform>
            <numerusform>Не вдалося перемістити %1 з %Ln файлів:
</numerusform>
            <numerusform>Не вдалося перемістити %1 з %Ln файлів:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> під час збереження атрибутів</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> під час запису на диск</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> під час вилучення оригіналу</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>вхідна тека: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>тека призначення: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>на цій позиції немає вхідного файлу</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>назва вхідного файлу %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>непридатна назва файлу: нова назва %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>назва, неприпустима в цій файловій системі</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не є звичайним файлом</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>канал, сокет або пристрій із такою назвою вже існує</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>замінив би один із вхідних файлів</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>замінив би файл, записаний раніше під час цієї операції</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>змінився під час переміщення</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>змінився під час копіювання</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>порожня</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>непридатна як назва файлу</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>довша за 255 байтів</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>містить символ, неприпустимий у назвах файлів</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>закінчується крапкою або пробілом</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>є зарезервованою назвою пристрою</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; не вдалося вилучити його незавершену копію (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln файл: %1</numerusform>
            <numerusform>
%Ln файли: %1</numerusform>
            <numerusform>
%Ln файлів: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... і ще %Ln файл (повний список — у подробицях).</numerusform>
            <numerusform>
... і ще %Ln файли (повний список — у подробицях).</numerusform>
            <numerusform>
... і ще %Ln файлів (повний список — у подробицях).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln файл буде замінено</numerusform>
            <numerusform>%Ln файли буде замінено</numerusform>
            <numerusform>%Ln файлів буде замінено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln файл без змін</numerusform>
            <numerusform>%Ln файли без змін</numerusform>
            <numerusform>%Ln файлів без змін</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln файл може завершити перерване переміщення</numerusform>
            <numerusform>%Ln файли можуть завершити перерване переміщення</numerusform>
            <numerusform>%Ln файлів можуть завершити перерване переміщення</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln файл не буде скопійовано: %1</numerusform>
            <numerusform>%Ln файли не буде скопійовано: %1</numerusform>
            <numerusform>%Ln файлів не буде скопійовано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln файл не буде переміщено: %1</numerusform>
            <numerusform>%Ln файли не буде переміщено: %1</numerusform>
            <numerusform>%Ln файлів не буде переміщено: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln файл скопійовано до %1</numerusform>
            <numerusform>%Ln файли скопійовано до %1</numerusform>
            <numerusform>%Ln файлів скопійовано до %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln файл переміщено до %1</numerusform>
            <numerusform>%Ln файли переміщено до %1</numerusform>
            <numerusform>%Ln файлів переміщено до %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln файл не скопійовано (див. повідомлення)</numerusform>
            <numerusform>%Ln файли не скопійовано (див. повідомлення)</numerusform>
            <numerusform>%Ln файлів не скопійовано (див. повідомлення)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln файл не переміщено (див. повідомлення)</numerusform>
            <numerusform>%Ln файли не переміщено (див. повідомлення)</numerusform>
            <numerusform>%Ln файлів не переміщено (див. повідомлення)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Копіювання до теки призначення</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Переміщення до теки призначення</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>неможливо записати до теки призначення: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Скасовано після %1 з %2: %3</translation>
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
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Піктограма програми</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Вхідні файли</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Вхідна тека</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Список вхідних файлів</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Вибрати вхідну теку</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Перегляд нових назв</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Тека призначення</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Нові назви</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Вибрати теку призначення</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Формат назви</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Довідка щодо замінників</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Нумерація</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Кількість цифр</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Клавіатурне скорочення: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Копіювати файли</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Перемістити файли</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Пр&amp;о програму</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>порожнє</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>не містить числа</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>містить число поза межами від -32768 до 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Нумерація...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Поле «%1» %2.
Введіть ціле число від -32768 до 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Помилка...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Шлях призначення не є коректною текою</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Попередження...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Деякі нові назви файлів повторюються</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Не перейменовано...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Інший файл отримує ту саму нову назву</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Нова назва %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Залишається без змін</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Замінює файл у теці призначення</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Може бути копією після перерваного переміщення: якщо вміст збігається побайтово, переміщення буде завершено</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Не буде скопійовано: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Не буде переміщено: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Смужка поступу</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Копіювання файлів... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Переміщення файлів... </translation>
    </message>
</context>
</TS>
