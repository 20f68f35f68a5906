<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FailureText</name>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>%1 of %Ln file could not be copied:
</numerusform>
            <numerusform>%1 of %Ln files could not be copied:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>%1 of %Ln file could not be moved:
</numerusform>
            <numerusform>%1 of %Ln files could not be moved:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln file: %1</numerusform>
            <numerusform>
%Ln files: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... and %Ln more (every file is in the details).</numerusform>
            <numerusform>
... and %Ln more (every file is in the details).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln replaces a file there</numerusform>
            <numerusform>%Ln replace a file there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln stays as it is</numerusform>
            <numerusform>%Ln stay as they are</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln may finish an interrupted move</numerusform>
            <numerusform>%Ln may finish an interrupted move</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln will not be copied: %1</numerusform>
            <numerusform>%Ln will not be copied: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln will not be moved: %1</numerusform>
            <numerusform>%Ln will not be moved: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln file copied into %1</numerusform>
            <numerusform>%Ln files copied into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln file moved into %1</numerusform>
            <numerusform>%Ln files moved into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln not copied (see the message)</numerusform>
            <numerusform>%Ln not copied (see the message)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln not moved (see the message)</numerusform>
            <numerusform>%Ln not moved (see the message)</numerusform>
        </translation>
    </message>
</context>
</TS>
