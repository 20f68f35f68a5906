<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>入力ファイル</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>出力のプレビュー</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N の設定</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : ファイル名
%E : 拡張子
%N : 番号
%D : 日付
%T : 時刻</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>名前変更</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>コピー中 : </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>移動中 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>バージョン : %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>アプリの説明 :
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>無保証: ファイルの控えを残してください。</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>メール : </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>同名のファイルが既にあります</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>ファイルまたはフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>同名のフォルダーが既にあります</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>%Ln 件中 %1 件のファイルをコピーできませんでした:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>%Ln 件中 %1 件のファイルを移動できませんでした:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> (属性の保持中)</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> (ディスクへの書き込み中)</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> (元のファイルの削除中)</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>入力フォルダー: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>出力フォルダー: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>この位置に入力ファイルがありません</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>入力ファイルの名前%1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>使えないファイル名: 新しい名前%1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>このファイルシステムでは使えない名前です</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>同名のパイプ、ソケットまたはデバイスが既にあります</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>入力ファイルのいずれかを置き換えてしまいます</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>今回の処理で先に書き込んだファイルを置き換えてしまいます</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>移動中にファイルが変更されました</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>コピー中にファイルが変更されました</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>が空です</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>はファイル名として使えません</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>が 255 バイトを超えています</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>にファイル名に使えない文字が含まれています</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>の末尾がドットまたは空白です</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>が予約済みのデバイス名です</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; 未完成のコピーを削除できませんでした (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln 件のファイル: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... ほか %Ln 件 (すべてのファイルは詳細に表示されます)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln 件は既存のファイルを置き換えます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln 件は変更されません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln 件は中断された移動を完了する可能性があります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln 件はコピーされません: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln 件は移動されません: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln 件のファイルを %1 にコピーしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln 件のファイルを %1 に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln 件はコピーできませんでした (メッセージを参照)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln 件は移動できませんでした (メッセージを参照)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>出力フォルダーにコピー</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>出力フォルダーに移動</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>出力フォルダーに書き込めません: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>%2 件中 %1 件を処理した時点でキャンセルしました: %3</translation>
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
        <translation>このアプリケーションについて</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>プログラムの画像</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>入力ファイル</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>入力フォルダー</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>入力ファイルの一覧</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>入力フォルダーを選択</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>新しい名前のプレビュー</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>名前の書式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>プレースホルダーの説明</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前変更</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>ショートカットキー: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>ファイルをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>ファイルを移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>が空です</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>が数値ではありません</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>が -32768 から 32767 の範囲外です</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>連番...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>「%1」%2。
-32768 から 32767 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>エラー...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>出力先のパスは有効なフォルダーではありません</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>警告...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>出力ファイル名が重複しています</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>名前を変更できませんでした...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>別のファイルにも同じ新しい名前が付きます</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>新しい名前%1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>変更されません</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>出力フォルダー内のファイルを置き換えます</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>中断された移動で残ったコピーの可能性があります: 内容が同一であれば移動を完了します</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>コピーされません: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>移動されません: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>進行状況バー</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>ファイルをコピー中... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>ファイルを移動中... </translation>
    </message>
</context>
</TS>
