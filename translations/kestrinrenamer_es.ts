<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Vista previa de salida</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>Ajustes de %N</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : Nombre de archivo
%E : Extensión
%N : Número
%D : Fecha
%T : Hora</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Copiando: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Moviendo: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Descripción:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Sin garantía: conserve copias de sus archivos.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Correo: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>no se encontró el archivo o la carpeta</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>no se encontró la carpeta</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>ya existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>No fue posible copiar %1 de %Ln archivo:
</numerusform>
            <numerusform>No fue posible copiar %1 de %Ln archivos:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>No fue posible mover %1 de %Ln archivo:
</numerusform>
            <numerusform>No fue posible mover %1 de %Ln archivos:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> al conservar sus atributos</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> al escribirlo en el disco</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> al eliminar el original</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>carpeta de entrada: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>carpeta de salida: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>no hay ningún archivo de entrada en esta posición</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>el nombre de entrada %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>nombre de archivo no válido: el nombre nuevo %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>un nombre que este sistema de archivos no admite</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>ya existe una tubería, un socket o un dispositivo con ese nombre</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>reemplazaría uno de los archivos de entrada</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>reemplazaría un archivo escrito antes en esta misma operación</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>cambió mientras se movía</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>tiene más de 255 bytes</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>contiene un carácter no permitido en los nombres de archivo</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>termina en punto o en espacio</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>es un nombre de dispositivo reservado</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; no se pudo eliminar su copia incompleta (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln archivo: %1</numerusform>
            <numerusform>
%Ln archivos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... y %Ln más (todos los archivos figuran en los detalles).</numerusform>
            <numerusform>
... y %Ln más (todos los archivos figuran en los detalles).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln reemplaza un archivo existente</numerusform>
            <numerusform>%Ln reemplazan archivos existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln queda sin cambios</numerusform>
            <numerusform>%Ln quedan sin cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln puede completar un movimiento interrumpido</numerusform>
            <numerusform>%Ln pueden completar movimientos interrumpidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln no se copiará: %1</numerusform>
            <numerusform>%Ln no se copiarán: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln no se moverá: %1</numerusform>
            <numerusform>%Ln no se moverán: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln archivo copiado en %1</numerusform>
            <numerusform>%Ln archivos copiados en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln archivo movido a %1</numerusform>
            <numerusform>%Ln archivos movidos a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln sin copiar (vea el mensaje)</numerusform>
            <numerusform>%Ln sin copiar (vea el mensaje)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln sin mover (vea el mensaje)</numerusform>
            <numerusform>%Ln sin mover (vea el mensaje)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Copiar en la carpeta de salida</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Mover a la carpeta de salida</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>no se puede escribir en la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>Cancelado tras %1 de %2: %3</translation>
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
        <translation>Acerca de la aplicación</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Imagen del programa</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Archivos de entrada</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Carpeta de entrada</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Lista de archivos de entrada</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Examinar para elegir la carpeta de entrada</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Vista previa de los nombres nuevos</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Nombres nuevos</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Examinar para elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Ayuda de los marcadores</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Atajo: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>&amp;Copiar archivos</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>&amp;Mover archivos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>está fuera del intervalo de -32768 a 32767</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numeración...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>El valor de «%1» %2.
Introduzca un número entero de -32768 a 32767.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>La ruta de salida no es una carpeta válida</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Advertencia...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Hay archivos de salida con el mismo nombre</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Sin renombrar...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Otro archivo recibe el mismo nombre nuevo</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>El nombre nuevo %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Queda sin cambios</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Reemplaza un archivo de la carpeta de salida</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Puede ser la copia de un movimiento interrumpido: el movimiento se completa si contiene los mismos bytes</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>No se copiará: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>No se moverá: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Copiando archivos ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Moviendo archivos ... </translation>
    </message>
</context>
</TS>
