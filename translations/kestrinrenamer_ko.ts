<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrin::AboutWindow</name>
    <message>
        <source>About Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
