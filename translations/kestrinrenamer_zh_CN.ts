<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>输入文件</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>输出文件预览</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N 设置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : 文件名
%E : 扩展名
%N : 编号
%D : 日期
%T : 时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>正在复制 : </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>正在移动 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>版本 : %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>程序说明 :
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>不提供任何担保: 请备份您的文件。</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>电子邮件 : </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>已存在同名文件</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>找不到文件或文件夹</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>已存在同名文件夹</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>%Ln 个文件中有 %1 个无法复制:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>%Ln 个文件中有 %1 个无法移动:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> (保留属性时)</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> (写入磁盘时)</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> (删除原文件时)</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>输入文件夹: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>输出文件夹: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>此位置没有输入文件</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>输入文件名%1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>文件名不可用: 新名称%1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>此文件系统不允许该名称</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>已存在同名的管道、套接字或设备</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>会替换某个输入文件</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>会替换本次操作中先前写入的文件</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>文件在移动过程中发生了变化</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>文件在复制过程中发生了变化</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>不是可用的文件名</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>超过 255 字节</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>包含文件名中不允许使用的字符</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>以点或空格结尾</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>是保留的设备名</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; 无法删除未完成的副本 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln 个文件: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... 另有 %Ln 个 (详细信息中列出了全部文件)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln 个将替换已有文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln 个保持不变</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln 个可能完成一次中断的移动</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln 个不会被复制: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln 个不会被移动: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>已将 %Ln 个文件复制到 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>已将 %Ln 个文件移动到 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln 个未能复制 (请查看消息)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln 个未能移动 (请查看消息)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>复制到输出文件夹</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>移动到输出文件夹</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>无法写入输出文件夹: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>已在处理 %2 个中的 %1 个后取消: %3</translation>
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
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>程序图片</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>输入文件</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>输入文件夹</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>输入文件列表</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>浏览输入文件夹</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>新名称预览</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>浏览输出文件夹</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>名称格式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>占位符说明</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>快捷键: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>复制文件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>移动文件(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>超出了 -32768 到 32767 的范围</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>编号...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>“%1”%2。
请输入 -32768 到 32767 之间的整数。</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>错误...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>输出路径不是有效的文件夹</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>警告...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>输出文件名有重复</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>未能重命名...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>另一个文件也会得到相同的新名称</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>新名称%1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>将替换输出文件夹中的文件</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>可能是中断的移动留下的副本: 若内容完全相同，将完成该移动</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>不会被复制: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>不会被移动: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>正在复制文件... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>正在移动文件... </translation>
    </message>
</context>
</TS>
