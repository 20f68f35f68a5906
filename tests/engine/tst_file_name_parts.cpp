/*
 * Checks that a file name is cut into base name and extension at its last dot, and that a path is
 * given a closing slash where it has none. The tables in the _data slots feed the slots of the
 * same name: Qt runs such a slot once per row, and QFETCH reads the row's columns by name. File
 * names travel as QByteArray, so the two halves are compared byte for byte.
 */
#include <QTest>

#include "engine/file_name_parts.h"

using namespace kestrin;

class FileNamePartsTest : public QObject {
    Q_OBJECT
  private slots:
    void splitsAtLastDot_data();
    void splitsAtLastDot();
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
    // A dot in front splits like any other, so ".cfg" is all extension with an empty base name.
    QTest::newRow("leading dot only") << QByteArray(".cfg") << QByteArray() << QByteArray("cfg");
    QTest::newRow("leading and inner dot")
        << QByteArray(".a.b") << QByteArray(".a") << QByteArray("b");
    QTest::newRow("trailing dot") << QByteArray("file.") << QByteArray("file") << QByteArray();
    QTest::newRow("one letter") << QByteArray("a") << QByteArray("a") << QByteArray();
    QTest::newRow("dot") << QByteArray(".") << QByteArray() << QByteArray();
    // The split falls at the second dot, which leaves "." before it and nothing after.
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

void FileNamePartsTest::trailingSeparator_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("folder") << "/data"
                            << "/data/";
    QTest::newRow("already") << "/data/"
                             << "/data/";
    QTest::newRow("root") << "/"
                          << "/";
    // Even an empty path gets the slash, and so becomes the root.
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("backslash is a letter") << "/data\\"
                                           << "/data\\/";
}

void FileNamePartsTest::trailingSeparator() {
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(WithTrailingSeparator(path.toStdString())), result);
}

QTEST_APPLESS_MAIN(FileNamePartsTest)
#include "tst_file_name_parts.moc"
