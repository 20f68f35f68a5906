<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Visualização da saída</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Opções de %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : Nome do arquivo
%E : Extensão
%N : Número
%D : Data
%T : Hora</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Copiando: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Movendo: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Descrição:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Sem garantia: mantenha cópias dos seus arquivos.</translation>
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
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>arquivo ou pasta não encontrado</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>pasta não encontrada</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco cheio</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nome longo demais</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erro de entrada/saída</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>Não foi possível copiar %1 de %Ln arquivo:
</numerusform>
            <numerusform>Não foi possível copiar %1 de %Ln arquivos:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>Não foi possível mover %1 de %Ln arquivo:
</numerusform>
            <numerusform>Não foi possível mover %1 de %Ln arquivos:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> ao manter seus atributos</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> ao gravá-lo no disco</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> ao remover o original</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>pasta de entrada: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>pasta de saída: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>nenhum arquivo de entrada nesta posição</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>o nome de entrada %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nome de arquivo inválido: o novo nome %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>um nome que este sistema de arquivos não permite</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>já existe um pipe, soquete ou dispositivo com esse nome</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>substituiria um dos arquivos de entrada</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>substituiria um arquivo gravado antes nesta mesma operação</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>foi alterado enquanto era movido</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>foi alterado enquanto era copiado</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>não é um nome de arquivo válido</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>tem mais de 255 bytes</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>contém um caractere não permitido em nomes de arquivo</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>termina em ponto ou espaço</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>é um nome de dispositivo reservado</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; não foi possível remover sua cópia incompleta (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln arquivo: %1</numerusform>
            <numerusform>
%Ln arquivos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... e mais %Ln (todos os arquivos estão nos detalhes).</numerusform>
            <numerusform>
... e mais %Ln (todos os arquivos estão nos detalhes).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln substitui um arquivo existente</numerusform>
            <numerusform>%Ln substituem arquivos existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln permanece como está</numerusform>
            <numerusform>%Ln permanecem como estão</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln pode concluir uma movimentação interrompida</numerusform>
            <numerusform>%Ln podem concluir movimentações interrompidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln não será copiado: %1</numerusform>
            <numerusform>%Ln não serão copiados: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln não será movido: %1</numerusform>
            <numerusform>%Ln não serão movidos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln arquivo copiado para %1</numerusform>
            <numerusform>%Ln arquivos copiados para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln arquivo movido para %1</numerusform>
            <numerusform>%Ln arquivos movidos para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln não copiado (veja a mensagem)</numerusform>
            <numerusform>%Ln não copiados (veja a mensagem)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln não movido (veja a mensagem)</numerusform>
            <numerusform>%Ln não movidos (veja a mensagem)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Copiar para a pasta de saída</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Mover para a pasta de saída</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>não é possível gravar na pasta de saída: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Cancelado após %1 de %2: %3</translation>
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
        <translation>Sobre o aplicativo</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Imagem do programa</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Arquivos de entrada</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Pasta de entrada</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Lista de arquivos de entrada</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Procurar a pasta de entrada</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Visualização dos novos nomes</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Novos nomes</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Procurar a pasta de saída</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Ajuda dos marcadores</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Atalho: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Copiar arquivos</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Mover arquivos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>não é um número</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>está fora do intervalo de -32768 a 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numeração...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>O valor de “%1” %2.
Digite um número inteiro de -32768 a 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Erro...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>O caminho de saída não é uma pasta válida</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Aviso...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Há arquivos de saída com o mesmo nome</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Não renomeados...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Outro arquivo recebe o mesmo novo nome</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>O novo nome %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Permanece como está</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Substitui um arquivo na pasta de saída</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Pode ser a cópia de uma movimentação interrompida: a movimentação é concluída se tiver os mesmos bytes</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Não será copiado: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Não será movido: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Copiando arquivos ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Movendo arquivos ... </translation>
    </message>
</context>
</TS>
