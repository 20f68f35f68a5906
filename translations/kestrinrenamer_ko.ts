<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>입력 파일</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>출력 파일 미리 보기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N 설정</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : 파일 이름
%E : 확장자
%N : 번호
%D : 날짜
%T : 시간</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>자릿수</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>복사 중 : </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>이동 중 : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>버전 : %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>프로그램 설명 :
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>보증 없음: 파일의 사본을 보관해 두세요.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>이메일 : </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>같은 이름의 파일이 있음</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부됨</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>파일이나 폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>같은 이름의 폴더가 있음</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>읽기 전용 파일 시스템</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>이름이 너무 김</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>입출력 오류</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>파일 %Ln개 중 %1개를 복사하지 못했습니다:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>파일 %Ln개 중 %1개를 이동하지 못했습니다:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> (속성을 유지하는 중)</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> (디스크에 쓰는 중)</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> (원본을 삭제하는 중)</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>입력 폴더: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>출력 폴더: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>이 위치에 입력 파일이 없음</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>입력 파일 이름%1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>사용할 수 없는 파일 이름: 새 이름%1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>이 파일 시스템에서 허용하지 않는 이름</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>폴더임</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>같은 이름의 파이프, 소켓 또는 장치가 있음</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>입력 파일 중 하나를 덮어쓰게 됨</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>이번 작업에서 앞서 쓴 파일을 덮어쓰게 됨</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>이동하는 동안 파일이 변경됨</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>복사하는 동안 파일이 변경됨</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>이 비어 있음</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>은 파일 이름으로 쓸 수 없음</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>이 255바이트를 넘음</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>에 파일 이름에 쓸 수 없는 문자가 있음</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>이 점이나 공백으로 끝남</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>이 예약된 장치 이름임</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; 완료되지 않은 사본을 삭제하지 못함 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
파일 %Ln개: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... 외 %Ln개 (모든 파일은 자세한 정보에 있습니다).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln개는 기존 파일을 덮어씀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln개는 그대로 유지됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln개는 중단된 이동을 마무리할 수 있음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln개는 복사하지 않음: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln개는 이동하지 않음: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>파일 %Ln개를 %1 폴더에 복사함</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>파일 %Ln개를 %1 폴더로 이동함</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln개는 복사하지 못함 (메시지 참조)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln개는 이동하지 못함 (메시지 참조)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>출력 폴더에 복사</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>출력 폴더로 이동</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>출력 폴더에 쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>%2개 중 %1개를 처리한 뒤 취소됨: %3</translation>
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
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>프로그램 그림</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>입력 파일</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>입력 폴더</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>입력 파일 목록</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>입력 폴더 찾아보기</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>새 이름 미리 보기</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>새 이름</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>출력 폴더 찾아보기</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>이름 형식</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>자리 표시자 도움말</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>번호 매기기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>자릿수</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>단축키: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>파일 복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>파일 이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>값이 비어 있습니다</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>값이 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>값이 -32768~32767 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>번호 매기기...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>‘%1’ %2.
-32768부터 32767까지의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>오류...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>출력 경로가 올바른 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>경고...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>출력 파일 이름이 중복됩니다</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>이름을 바꾸지 못함...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>다른 파일과 새 이름이 같음</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>새 이름%1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>그대로 유지됨</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>출력 폴더에 있는 파일을 덮어씀</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>중단된 이동으로 남은 사본일 수 있음: 내용이 같으면 이동을 마무리함</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>복사하지 않음: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>이동하지 않음: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>진행률 표시줄</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>파일 복사 중... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>파일 이동 중... </translation>
    </message>
</context>
</TS>
