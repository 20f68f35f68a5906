<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>קבצי קלט</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>תצוגה מקדימה של הפלט</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>הגדרות ‎%N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>‎%F : שם הקובץ
‎%E : סיומת הקובץ
‎%N : מספר
‎%D : תאריך
‎%T : שעה</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>צעד</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>אורך המספר</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>העתקה : </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>העברה : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>גרסה : %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>תיאור היישום :
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>ללא אחריות: כדאי לשמור עותקים של הקבצים שלך.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>דוא״ל : </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>כבר קיים קובץ בשם הזה</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>הקובץ או התיקייה לא נמצאו</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>התיקייה לא נמצאה</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>כבר קיימת תיקייה בשם הזה</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>מערכת קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>השם ארוך מדי</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>שגיאת קלט/פלט</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>בוטל</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>לא ניתן היה להעתיק %1 מתוך %Ln קובץ:
</numerusform>
            <numerusform>לא ניתן היה להעתיק %1 מתוך %Ln קבצים:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>לא ניתן היה להעביר %1 מתוך %Ln קובץ:
</numerusform>
            <numerusform>לא ניתן היה להעביר %1 מתוך %Ln קבצים:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> בעת שמירת המאפיינים שלו</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> בעת כתיבתו לדיסק</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> בעת הסרת המקור</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>תיקיית הקלט: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>תיקיית הפלט: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>אין קובץ קלט במיקום הזה</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>שם קובץ הקלט %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>שם קובץ לא תקין: השם החדש %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>שם שמערכת הקבצים הזו אינה מתירה</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>כבר קיים צינור, שקע או התקן בשם הזה</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>יחליף את אחד מקבצי הקלט</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>יחליף קובץ שנכתב קודם לכן בהרצה הזו</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>השתנה בזמן ההעברה</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>השתנה בזמן ההעתקה</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>אינו שם קובץ תקין</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>ארוך מ־255 בתים</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>מכיל תו שאסור בשמות קבצים</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>מסתיים בנקודה או ברווח</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>הוא שם התקן שמור</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; לא ניתן היה להסיר את העותק החלקי שלו (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln קובץ: %1</numerusform>
            <numerusform>
%Ln קבצים: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... ועוד %Ln (כל הקבצים מופיעים בפרטים).</numerusform>
            <numerusform>
... ועוד %Ln קבצים (כל הקבצים מופיעים בפרטים).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln קובץ יחליף קובץ קיים שם</numerusform>
            <numerusform>%Ln קבצים יחליפו קבצים קיימים שם</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln קובץ נשאר כפי שהוא</numerusform>
            <numerusform>%Ln קבצים נשארים כפי שהם</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln קובץ עשוי להשלים העברה שנקטעה</numerusform>
            <numerusform>%Ln קבצים עשויים להשלים העברה שנקטעה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln קובץ לא יועתק: %1</numerusform>
            <numerusform>%Ln קבצים לא יועתקו: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln קובץ לא יועבר: %1</numerusform>
            <numerusform>%Ln קבצים לא יועברו: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln קובץ הועתק אל %1</numerusform>
            <numerusform>%Ln קבצים הועתקו אל %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln קובץ הועבר אל %1</numerusform>
            <numerusform>%Ln קבצים הועברו אל %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln קובץ לא הועתק (הפרטים בהודעה)</numerusform>
            <numerusform>%Ln קבצים לא הועתקו (הפרטים בהודעה)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln קובץ לא הועבר (הפרטים בהודעה)</numerusform>
            <numerusform>%Ln קבצים לא הועברו (הפרטים בהודעה)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>העתקה לתיקיית הפלט</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>העברה לתיקיית הפלט</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>לא ניתן לכתוב לתיקיית הפלט: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>בוטל לאחר %1 מתוך %2: %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>kestrin::AboutWindow</name>
    <message>
        <source>About Application</source>
        <translation>על אודות היישום</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>תמונת התוכנית</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>קבצי קלט</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>תיקיית קלט</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>רשימת קבצי הקלט</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>עיון אחר תיקיית הקלט</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>תצוגה מקדימה של השמות החדשים</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>תיקיית פלט</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>שמות חדשים</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>עיון אחר תיקיית הפלט</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>תבנית השם</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>הסבר על ממלאי המקום</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>מספור</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>צעד</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>אורך המספר</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>מקש: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;העתקת קבצים</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>הע&amp;ברת קבצים</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על אודות</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>אינו מספר</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>מחוץ לטווח שבין ‎-32768 ל־32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>מספור...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>השדה &quot;%1&quot; %2.
יש להזין מספר שלם בין ‎-32768 ל־32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>שגיאה...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>נתיב הפלט אינו תיקייה תקינה</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>אזהרה...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>יש כפילויות בשמות קבצי הפלט</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>השם לא שונה...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>קובץ אחר מקבל את אותו השם החדש</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>השם החדש %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>נשאר כפי שהוא</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>מחליף קובץ בתיקיית הפלט</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>ייתכן שזהו העותק מהעברה שנקטעה: ההעברה תושלם אם הוא מכיל בדיוק אותם בתים</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>לא יועתק: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>לא יועבר: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>פס התקדמות</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>העתקת קבצים ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>העברת קבצים ... </translation>
    </message>
</context>
</TS>
