<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Просмотр результата</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат имени</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Параметры %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F: Имя файла
%E: Расширение
%N: Номер
%D: Дата
%T: Время</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Цифр</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Копирую: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Перемещаю: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Описание программы:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Без гарантий: храните резервные копии файлов.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Эл. почта: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>отказано в доступе</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>файл или папка не найдены</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>папка не найдена</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>папка с таким именем уже существует</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>нет места на диске</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Не удалось скопировать %1 из %Ln файла:
</numerusform>
            <numerusform>Не удалось скопировать %1 из %Ln файлов:
</numerusform>
            <numerusform>Не удалось скопировать %1 из %Ln файлов:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Не удалось переместить %1 из %Ln файла:
</numerusform>
            <numerusform>Не удалось переместить %1 из %Ln файлов:
</numerusform>
            <numerusform>Не удалось переместить %1 из %Ln файлов:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> при сохранении атрибутов</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> при записи на диск</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> при удалении оригинала</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>исходная папка: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>папка назначения: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>в этой позиции нет исходного файла</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>имя исходного файла %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>недопустимое имя файла: новое имя %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>имя, недопустимое в этой файловой системе</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>канал, сокет или устройство с таким именем уже существует</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>заменил бы один из исходных файлов</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>заменил бы файл, записанный ранее в ходе этой операции</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>изменился во время перемещения</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>изменился во время копирования</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пустое</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>не может быть именем файла</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>длиннее 255 байт</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>содержит символ, недопустимый в именах файлов</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>оканчивается точкой или пробелом</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>является зарезервированным именем устройства</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; не удалось удалить его незавершённую копию (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln файл: %1</numerusform>
            <numerusform>
%Ln файла: %1</numerusform>
            <numerusform>
%Ln файлов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... и ещё %Ln файл (полный список — в подробностях).</numerusform>
            <numerusform>
... и ещё %Ln файла (полный список — в подробностях).</numerusform>
            <numerusform>
... и ещё %Ln файлов (полный список — в подробностях).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln файл будет заменён</numerusform>
            <numerusform>%Ln файла будут заменены</numerusform>
            <numerusform>%Ln файлов будут заменены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln файл без изменений</numerusform>
            <numerusform>%Ln файла без изменений</numerusform>
            <numerusform>%Ln файлов без изменений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln файл может завершить прерванное перемещение</numerusform>
            <numerusform>%Ln файла могут завершить прерванное перемещение</numerusform>
            <numerusform>%Ln файлов могут завершить прерванное перемещение</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln файл не будет скопирован: %1</numerusform>
            <numerusform>%Ln файла не будут скопированы: %1</numerusform>
            <numerusform>%Ln файлов не будут скопированы: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln файл не будет перемещён: %1</numerusform>
            <numerusform>%Ln файла не будут перемещены: %1</numerusform>
            <numerusform>%Ln файлов не будут перемещены: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln файл скопирован в %1</numerusform>
            <numerusform>%Ln файла скопированы в %1</numerusform>
            <numerusform>%Ln файлов скопировано в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln файл перемещён в %1</numerusform>
            <numerusform>%Ln файла перемещены в %1</numerusform>
            <numerusform>%Ln файлов перемещено в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln файл не скопирован (см. сообщение)</numerusform>
            <numerusform>%Ln файла не скопированы (см. сообщение)</numerusform>
            <numerusform>%Ln файлов не скопировано (см. сообщение)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln файл не перемещён (см. сообщение)</numerusform>
            <numerusform>%Ln файла не перемещены (см. сообщение)</numerusform>
            <numerusform>%Ln файлов не перемещено (см. сообщение)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Копирование в папку назначения</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Перемещение в папку назначения</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>запись в папку назначения невозможна: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Отменено после %1 из %2: %3</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Значок программы</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Исходная папка</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Список исходных файлов</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Выбрать исходную папку</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Просмотр новых имён</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Новые имена</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Формат имени</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Справка по подстановкам</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Нумерация</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Число цифр</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Комбинация клавиш: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Копировать файлы</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Переместить файлы</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>не заполнено</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>не содержит числа</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>содержит число вне диапазона от -32768 до 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Нумерация...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>Поле «%1» %2.
Введите целое число от -32768 до 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Ошибка...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Путь назначения не является допустимой папкой</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Предупреждение...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Некоторые новые имена файлов повторяются</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Не переименовано...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Другой файл получает то же новое имя</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Новое имя %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Остаётся без изменений</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Заменяет файл в папке назначения</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Может быть копией после прерванного перемещения: если содержимое совпадает побайтно, перемещение будет завершено</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Не будет скопирован: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Не будет перемещён: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Копирование файлов... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Перемещение файлов... </translation>
    </message>
</context>
</TS>
