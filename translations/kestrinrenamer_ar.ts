<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>ملفات الدخل</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>معاينة ملفات الخرج</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>إعدادات ‎%N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>‎%F : اسم الملف
‎%E : امتداد الملف
‎%N : الرقم
‎%D : التاريخ
‎%T : الوقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بداية</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>طول الرقم</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>أعد التسمية</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>جارٍ النسخ : </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>جارٍ النقل : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>الإصدار : %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>وصف التطبيق :
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>بلا أي ضمان: احتفظ بنسخ من ملفاتك.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>البريد الإلكتروني : </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>الملف أو المجلد غير موجود</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملف:
</numerusform>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملف:
</numerusform>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملفين:
</numerusform>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملفات:
</numerusform>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملفًا:
</numerusform>
            <numerusform>تعذّر نسخ %1 من أصل %Ln ملف:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملف:
</numerusform>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملف:
</numerusform>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملفين:
</numerusform>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملفات:
</numerusform>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملفًا:
</numerusform>
            <numerusform>تعذّر نقل %1 من أصل %Ln ملف:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> أثناء الحفاظ على خصائصه</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> أثناء كتابته على القرص</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> أثناء حذف الملف الأصلي</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>مجلد الدخل: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>مجلد الخرج: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>لا يوجد ملف دخل في هذا الموضع</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>اسم ملف الدخل %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>اسم ملف غير صالح: الاسم الجديد %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>اسم لا يسمح به نظام الملفات هذا</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>يوجد أنبوب أو مقبس أو جهاز بهذا الاسم</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>سيحل محل أحد ملفات الدخل</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>سيحل محل ملف كُتب في وقت سابق من هذه العملية</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>تغيّر أثناء نقله</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>تغيّر أثناء نسخه</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>ليس اسم ملف صالحًا</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>أطول من 255 بايت</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>يحوي محرفًا لا يجوز في أسماء الملفات</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>ينتهي بنقطة أو مسافة</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>اسم جهاز محجوز</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1؛ وتعذّر حذف نسخته غير المكتملة (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln ملف: %1</numerusform>
            <numerusform>
%Ln ملف: %1</numerusform>
            <numerusform>
%Ln ملفان: %1</numerusform>
            <numerusform>
%Ln ملفات: %1</numerusform>
            <numerusform>
%Ln ملفًا: %1</numerusform>
            <numerusform>
%Ln ملف: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... و%Ln ملف آخر (جميع الملفات مذكورة في التفاصيل).</numerusform>
            <numerusform>
... و%Ln ملف آخر (جميع الملفات مذكورة في التفاصيل).</numerusform>
            <numerusform>
... و%Ln ملفان آخران (جميع الملفات مذكورة في التفاصيل).</numerusform>
            <numerusform>
... و%Ln ملفات أخرى (جميع الملفات مذكورة في التفاصيل).</numerusform>
            <numerusform>
... و%Ln ملفًا آخر (جميع الملفات مذكورة في التفاصيل).</numerusform>
            <numerusform>
... و%Ln ملف آخر (جميع الملفات مذكورة في التفاصيل).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>سيحل %Ln ملف محل ملف موجود هناك</numerusform>
            <numerusform>سيحل %Ln ملف محل ملف موجود هناك</numerusform>
            <numerusform>سيحل %Ln ملفان محل ملفين موجودين هناك</numerusform>
            <numerusform>سيحل %Ln ملفات محل ملفات موجودة هناك</numerusform>
            <numerusform>سيحل %Ln ملفًا محل ملفات موجودة هناك</numerusform>
            <numerusform>سيحل %Ln ملف محل ملفات موجودة هناك</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>يبقى %Ln ملف كما هو</numerusform>
            <numerusform>يبقى %Ln ملف كما هو</numerusform>
            <numerusform>يبقى %Ln ملفان كما هما</numerusform>
            <numerusform>يبقى %Ln ملفات كما هي</numerusform>
            <numerusform>يبقى %Ln ملفًا كما هي</numerusform>
            <numerusform>يبقى %Ln ملف كما هي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>قد يُكمل %Ln ملف نقلًا انقطع</numerusform>
            <numerusform>قد يُكمل %Ln ملف نقلًا انقطع</numerusform>
            <numerusform>قد يُكمل %Ln ملفان نقلًا انقطع</numerusform>
            <numerusform>قد يُكمل %Ln ملفات نقلًا انقطع</numerusform>
            <numerusform>قد يُكمل %Ln ملفًا نقلًا انقطع</numerusform>
            <numerusform>قد يُكمل %Ln ملف نقلًا انقطع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>لن يُنسخ %Ln ملف: %1</numerusform>
            <numerusform>لن يُنسخ %Ln ملف: %1</numerusform>
            <numerusform>لن يُنسخ %Ln ملفان: %1</numerusform>
            <numerusform>لن يُنسخ %Ln ملفات: %1</numerusform>
            <numerusform>لن يُنسخ %Ln ملفًا: %1</numerusform>
            <numerusform>لن يُنسخ %Ln ملف: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>لن يُنقل %Ln ملف: %1</numerusform>
            <numerusform>لن يُنقل %Ln ملف: %1</numerusform>
            <numerusform>لن يُنقل %Ln ملفان: %1</numerusform>
            <numerusform>لن يُنقل %Ln ملفات: %1</numerusform>
            <numerusform>لن يُنقل %Ln ملفًا: %1</numerusform>
            <numerusform>لن يُنقل %Ln ملف: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>نُسخ %Ln ملف إلى %1</numerusform>
            <numerusform>نُسخ %Ln ملف إلى %1</numerusform>
            <numerusform>نُسخ %Ln ملفان إلى %1</numerusform>
            <numerusform>نُسخ %Ln ملفات إلى %1</numerusform>
            <numerusform>نُسخ %Ln ملفًا إلى %1</numerusform>
            <numerusform>نُسخ %Ln ملف إلى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>نُقل %Ln ملف إلى %1</numerusform>
            <numerusform>نُقل %Ln ملف إلى %1</numerusform>
            <numerusform>نُقل %Ln ملفان إلى %1</numerusform>
            <numerusform>نُقل %Ln ملفات إلى %1</numerusform>
            <numerusform>نُقل %Ln ملفًا إلى %1</numerusform>
            <numerusform>نُقل %Ln ملف إلى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>لم يُنسخ %Ln ملف (انظر الرسالة)</numerusform>
            <numerusform>لم يُنسخ %Ln ملف (انظر الرسالة)</numerusform>
            <numerusform>لم يُنسخ %Ln ملفان (انظر الرسالة)</numerusform>
            <numerusform>لم يُنسخ %Ln ملفات (انظر الرسالة)</numerusform>
            <numerusform>لم يُنسخ %Ln ملفًا (انظر الرسالة)</numerusform>
            <numerusform>لم يُنسخ %Ln ملف (انظر الرسالة)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>لم يُنقل %Ln ملف (انظر الرسالة)</numerusform>
            <numerusform>لم يُنقل %Ln ملف (انظر الرسالة)</numerusform>
            <numerusform>لم يُنقل %Ln ملفان (انظر الرسالة)</numerusform>
            <numerusform>لم يُنقل %Ln ملفات (انظر الرسالة)</numerusform>
            <numerusform>لم يُنقل %Ln ملفًا (انظر الرسالة)</numerusform>
            <numerusform>لم يُنقل %Ln ملف (انظر الرسالة)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>النسخ إلى مجلد الخرج</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>النقل إلى مجلد الخرج</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>تتعذّر الكتابة في مجلد الخرج: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>أُلغي بعد %1 من %2: %3</translation>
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
        <translation>عن التطبيق</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>صورة البرنامج</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>ملفات الدخل</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>مجلد الدخل</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>قائمة ملفات الدخل</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>تصفّح لاختيار مجلد الدخل</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>معاينة الأسماء الجديدة</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الخرج</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>الأسماء الجديدة</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>تصفّح لاختيار مجلد الخرج</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>صيغة الاسم</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>شرح رموز الصيغة</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>الترقيم</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بداية</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>طول الرقم</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>أعد التسمية</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>المفتاح: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;نسخ الملفات</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>ن&amp;قل الملفات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ليس عددًا</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>خارج المدى من ‎-32768 إلى 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>الترقيم...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>الحقل «%1» %2.
أدخل عددًا صحيحًا من ‎-32768 إلى 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>خطأ...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>مسار الخرج ليس مجلدًا صالحًا</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>تحذير...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>توجد أسماء مكررة بين ملفات الخرج</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>لم تتم إعادة التسمية...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>يأخذ ملف آخر الاسم الجديد نفسه</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>الاسم الجديد %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>يبقى كما هو</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>يحل محل ملف في مجلد الخرج</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>قد يكون نسخةً من نقل انقطع: يُستكمل النقل إن كان يحوي البايتات نفسها</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>لن يُنسخ: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>لن يُنقل: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>شريط التقدم</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>جارٍ نسخ الملفات ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>جارٍ نقل الملفات ... </translation>
    </message>
</context>
</TS>
