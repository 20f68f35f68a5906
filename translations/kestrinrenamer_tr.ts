<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Captions</name>
    <message>
        <source>Files In</source>
        <translation>Girdi</translation>
    </message>
    <message>
        <source>Preview Files Out</source>
        <translation>Çıktı Önizlemesi</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>%N Setting</source>
        <translation>%N Ayarları</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>%F : File name
%E : File extension
%N : Num
%D : Date
%T : Time</source>
        <translation>%F : Dosya adı
%E : Dosya uzantısı
%N : Numara
%D : Tarih
%T : Saat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Basamak</translation>
    </message>
    <message>
        <source>Renname</source>
        <translation>Yeniden
Adlandır</translation>
    </message>
    <message>
        <source>Copying : </source>
        <translation>Kopyalanan: </translation>
    </message>
    <message>
        <source>Moving : </source>
        <translation>Taşınan: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Sürüm: %1</translation>
    </message>
    <message>
        <source>App Description :
</source>
        <translation>Açıklama:
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No warranty: keep copies of your files.</source>
        <translation>Garanti yoktur: dosyalarınızın kopyalarını saklayın.</translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>E-posta: </translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>a file of that name exists</source>
        <translation>bu adda bir dosya zaten var</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin reddedildi</translation>
    </message>
    <message>
        <source>file or folder not found</source>
        <translation>dosya ya da klasör bulunamadı</translation>
    </message>
    <message>
        <source>folder not found</source>
        <translation>klasör bulunamadı</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>bu adda bir klasör zaten var</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>ad çok uzun</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be copied:
</source>
        <translation>
            <numerusform>%Ln dosyadan %1 tanesi kopyalanamadı:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln files could not be moved:
</source>
        <translation>
            <numerusform>%Ln dosyadan %1 tanesi taşınamadı:
</numerusform>
        </translation>
    </message>
    <message>
        <source> while keeping its attributes</source>
        <translation> (öznitelikleri korunurken)</translation>
    </message>
    <message>
        <source> while writing it to disk</source>
        <translation> (diske yazılırken)</translation>
    </message>
    <message>
        <source> while removing the original</source>
        <translation> (özgün dosya silinirken)</translation>
    </message>
    <message>
        <source>input folder: %1</source>
        <translation>girdi klasörü: %1</translation>
    </message>
    <message>
        <source>output folder: %1</source>
        <translation>çıktı klasörü: %1</translation>
    </message>
    <message>
        <source>no input file at this position</source>
        <translation>bu konumda girdi dosyası yok</translation>
    </message>
    <message>
        <source>input name %1</source>
        <translation>girdi adı %1</translation>
    </message>
    <message>
        <source>not a usable file name: new name %1</source>
        <translation>kullanılamaz dosya adı: yeni ad %1</translation>
    </message>
    <message>
        <source>a name this file system does not allow</source>
        <translation>bu dosya sisteminin izin vermediği bir ad</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a pipe, socket or device of that name exists</source>
        <translation>bu adda bir boru, soket ya da aygıt zaten var</translation>
    </message>
    <message>
        <source>would replace one of the input files</source>
        <translation>girdi dosyalarından birinin yerini alırdı</translation>
    </message>
    <message>
        <source>would replace a file written earlier in this run</source>
        <translation>bu işlemde daha önce yazılan bir dosyanın yerini alırdı</translation>
    </message>
    <message>
        <source>changed while it was being moved</source>
        <translation>taşınırken değişti</translation>
    </message>
    <message>
        <source>changed while it was being copied</source>
        <translation>kopyalanırken değişti</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>is not a usable file name</source>
        <translation>kullanılabilir bir dosya adı değil</translation>
    </message>
    <message>
        <source>is longer than 255 bytes</source>
        <translation>255 bayttan uzun</translation>
    </message>
    <message>
        <source>holds a character that file names may not contain</source>
        <translation>dosya adlarında bulunamayacak bir karakter içeriyor</translation>
    </message>
    <message>
        <source>ends in a dot or a space</source>
        <translation>nokta ya da boşlukla bitiyor</translation>
    </message>
    <message>
        <source>is a reserved device name</source>
        <translation>ayrılmış bir aygıt adı</translation>
    </message>
    <message>
        <source>%1; its unfinished copy could not be removed (%2)</source>
        <translation>%1; yarım kalan kopyası silinemedi (%2)</translation>
    </message>
    <message numerus="yes">
        <source>
%Ln files: %1</source>
        <translation>
            <numerusform>
%Ln dosya: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
... and %Ln more (every file is in the details).</source>
        <translation>
            <numerusform>
... ve %Ln dosya daha (tüm dosyalar ayrıntılarda).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FootLine</name>
    <message numerus="yes">
        <source>%Ln replace a file there</source>
        <translation>
            <numerusform>%Ln dosya var olan bir dosyanın yerini alacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln stay as they are</source>
        <translation>
            <numerusform>%Ln dosya olduğu gibi kalacak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln may finish an interrupted move</source>
        <translation>
            <numerusform>%Ln dosya yarım kalmış bir taşımayı tamamlayabilir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be copied: %1</source>
        <translation>
            <numerusform>%Ln dosya kopyalanmayacak: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln will not be moved: %1</source>
        <translation>
            <numerusform>%Ln dosya taşınmayacak: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files copied into %1</source>
        <translation>
            <numerusform>%Ln dosya %1 klasörüne kopyalandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files moved into %1</source>
        <translation>
            <numerusform>%Ln dosya %1 klasörüne taşındı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not copied (see the message)</source>
        <translation>
            <numerusform>%Ln dosya kopyalanamadı (iletiye bakın)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not moved (see the message)</source>
        <translation>
            <numerusform>%Ln dosya taşınamadı (iletiye bakın)</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy into the output folder</source>
        <translation>Çıktı klasörüne kopyala</translation>
    </message>
    <message>
        <source>Move into the output folder</source>
        <translation>Çıktı klasörüne taşı</translation>
    </message>
    <message>
        <source>the output folder cannot be written: %1</source>
        <translation>çıktı klasörüne yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2: %3</source>
        <translation>%2 dosyanın %1 tanesi işlendikten sonra iptal edildi: %3</translation>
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
        <translation>Uygulama Hakkında</translation>
    </message>
    <message>
        <source>Program picture</source>
        <translation>Program resmi</translation>
    </message>
</context>
<context>
    <name>kestrin::MainWindow</name>
    <message>
        <source>Input files</source>
        <translation>Girdi dosyaları</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Girdi klasörü</translation>
    </message>
    <message>
        <source>Input file list</source>
        <translation>Girdi dosyası listesi</translation>
    </message>
    <message>
        <source>Browse for the input folder</source>
        <translation>Girdi klasörü için göz at</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>Yeni adların önizlemesi</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>New names</source>
        <translation>Yeni adlar</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Çıktı klasörü için göz at</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Ad biçimi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Placeholder help</source>
        <translation>Yer tutucu yardımı</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numaralandırma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Num Len</source>
        <translation>Basamak</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Kısayol: %1</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Copy Files</source>
        <translation>Dosyaları &amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Move Files</source>
        <translation>Dosyaları &amp;Taşı</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>bir sayı değil</translation>
    </message>
    <message>
        <source>is outside -32768 to 32767</source>
        <translation>-32768 ile 32767 aralığının dışında</translation>
    </message>
    <message>
        <source>Numbering...</source>
        <translation>Numaralandırma...</translation>
    </message>
    <message>
        <source>%1 %2.
Enter a whole number from -32768 to 32767.</source>
        <comment>the setting&apos;s name (Start, Step, Num Len), then what is wrong with it</comment>
        <translation>“%1” değeri %2.
-32768 ile 32767 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Error...</source>
        <translation>Hata...</translation>
    </message>
    <message>
        <source>The path output is not a valid directory</source>
        <translation>Çıktı yolu geçerli bir klasör değil</translation>
    </message>
    <message>
        <source>Warring...</source>
        <translation>Uyarı...</translation>
    </message>
    <message>
        <source>Files output have duplicates</source>
        <translation>Bazı çıktı dosyaları aynı adı taşıyor</translation>
    </message>
    <message>
        <source>Not renamed...</source>
        <translation>Yeniden adlandırılmadı...</translation>
    </message>
</context>
<context>
    <name>kestrin::NameListModel</name>
    <message>
        <source>Another file gets the same new name</source>
        <translation>Başka bir dosya da aynı yeni adı alıyor</translation>
    </message>
    <message>
        <source>The new name %1</source>
        <translation>Yeni ad %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Olduğu gibi kalır</translation>
    </message>
    <message>
        <source>Replaces a file in the output folder</source>
        <translation>Çıktı klasöründeki bir dosyanın yerini alır</translation>
    </message>
    <message>
        <source>May be the copy of an interrupted move: the move is finished where it holds the same bytes</source>
        <translation>Yarım kalmış bir taşımanın kopyası olabilir: aynı baytları içeriyorsa taşıma tamamlanır</translation>
    </message>
    <message>
        <source>Will not be copied: %1</source>
        <translation>Kopyalanmayacak: %1</translation>
    </message>
    <message>
        <source>Will not be moved: %1</source>
        <translation>Taşınmayacak: %1</translation>
    </message>
</context>
<context>
    <name>kestrin::ProgressWindow</name>
    <message>
        <source>Progress bar</source>
        <translation>İlerleme çubuğu</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a share of the run done</comment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Copying files ... </source>
        <translation>Dosyalar kopyalanıyor ... </translation>
    </message>
    <message>
        <source>Moving files ... </source>
        <translation>Dosyalar taşınıyor ... </translation>
    </message>
</context>
</TS>
