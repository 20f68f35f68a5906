#include <QTest>

#include "engine/file_name_parts.h"

using namespace kestrin;

class FileNamePartsTest : public QObject {
    Q_OBJECT
  private slots:
    void splitsAtLastDot_data();
    void splitsAtLastDot();
    void trimAtNul_data();
    void trimAtNul();
    void trailingBackslash_data();
    void trailingBackslash();
    void trailingSeparator_data();
    void trailingSeparator();
};

void FileNamePartsTest::splitsAtLastDot_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("extension");
    QTest::newRow("two dots") << QByteArray("a.b.c") << QByteArray("a.b") << QByteArray("c");
    QTest::newRow("tar.gz") << QByteArray("archive.tar.gz") << QByteArray("archive.tar")
                            << QByteArray("gz");
    QTest::newRow("no dot") << QByteArray("noext") << QByteArray("noext") << QByteArray();
    QTest::newRow("leading dot only") << QByteArray(".cfg") << QByteArray() << QByteArray("cfg");
    QTest::newRow("leading and inner dot")
        << QByteArray(".a.b") << QByteArray(".a") << QByteArray("b");
    QTest::newRow("trailing dot") << QByteArray("file.") << QByteArray("file") << QByteArray();
    QTest::newRow("one letter") << QByteArray("a") << QByteArray("a") << QByteArray();
    QTest::newRow("dot") << QByteArray(".") << QByteArray() << QByteArray();
    QTest::newRow("dot dot") << QByteArray("..") << QByteArray(".") << QByteArray();
    QTest::newRow("spaces kept") << QByteArray("my file . txt ") << QByteArray("my file ")
                                 << QByteArray(" txt ");
    QTest::newRow("multi-byte letters")
        << QByteArray("été.jpeg") << QByteArray("été") << QByteArray("jpeg");
}

void FileNamePartsTest::splitsAtLastDot() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, extension);
    QCOMPARE(QByteArray::fromStdString(FileBaseName(name.toStdString())), base);
    QCOMPARE(QByteArray::fromStdString(FileExtension(name.toStdString())), extension);
}

void FileNamePartsTest::trimAtNul_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("nul inside") << QByteArray("abc\0def\0\0", 9) << QByteArray("abc");
    QTest::newRow("nul first") << QByteArray("\0abc", 4) << QByteArray();
    QTest::newRow("no nul") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void FileNamePartsTest::trimAtNul() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    std::string argument = text.toStdString();
    const std::string result = TrimAtNul(argument);
    QCOMPARE(QByteArray::fromStdString(result), trimmed);
    QCOMPARE(QByteArray::fromStdString(argument), trimmed);
}

void FileNamePartsTest::trailingBackslash_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("folder") << "C:\\data"
                            << "C:\\data\\";
    QTest::newRow("already") << "C:\\data\\"
                             << "C:\\data\\";
    QTest::newRow("root") << "C:\\"
                          << "C:\\";
    QTest::newRow("drive") << "C:"
                           << "C:\\";
    QTest::newRow("empty") << ""
                           << "\\";
    QTest::newRow("slash is not a separator") << "C:\\data/"
                                              << "C:\\data/\\";
}

void FileNamePartsTest::trailingBackslash() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(WithTrailingBackslash(path.toStdString())), result);
}

void FileNamePartsTest::trailingSeparator_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
#ifdef _WIN32
    QTest::newRow("folder") << "C:\\data"
                            << "C:\\data\\";
    QTest::newRow("empty") << ""
                           << "\\";
#else
    QTest::newRow("folder") << "/data"
                            << "/data/";
    QTest::newRow("already") << "/data/"
                             << "/data/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("backslash is a letter") << "/data\\"
                                           << "/data\\/";
#endif
}

void FileNamePartsTest::trailingSeparator() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(WithTrailingSeparator(path.toStdString())), result);
}

QTEST_APPLESS_MAIN(FileNamePartsTest)
#include "tst_file_name_parts.moc"
