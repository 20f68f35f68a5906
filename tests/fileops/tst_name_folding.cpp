// Names folded as a case-folding file system (FAT, exFAT) compares them: the
// run refuses a new name that folds to an input's or to one written before.

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include "fileops/platform_files.h"

using namespace kestrin;

class NameFoldingTest : public QObject {
    Q_OBJECT
  private slots:
    void foldsAsCardsCompare_data();
    void foldsAsCardsCompare();
    void foldsEveryLetterAlikeWithoutALocale();
};

void NameFoldingTest::foldsAsCardsCompare_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("folded");
    QTest::newRow("ASCII") << QByteArray("IMG2.JPG") << QByteArray("img2.jpg");
    QTest::newRow("Latin letters with marks")
        << QByteArray("\xc3\x89T\xc3\x89.TXT") << QByteArray("\xc3\xa9t\xc3\xa9.txt");  // ÉTÉ
    QTest::newRow("Greek") << QByteArray("\xce\xa3\xce\x91") << QByteArray("\xcf\x83\xce\xb1");
    // Spellings that exFAT's up-case table takes for one name: the
    // capital of each decides.
    QTest::newRow("final sigma") << QByteArray(
                                        "\xcf\x82"
                                        "1.JPG")
                                 << QByteArray(
                                        "\xcf\x83"
                                        "1.jpg");
    QTest::newRow("long s") << QByteArray(
                                   "\xc5\xbf"
                                   "ky")
                            << QByteArray("sky");
    QTest::newRow("dotless i") << QByteArray("F\xc4\xb1LE") << QByteArray("file");
    QTest::newRow("Kelvin sign") << QByteArray("\xe2\x84\xaa") << QByteArray("k");
    QTest::newRow("micro sign") << QByteArray("\xc2\xb5") << QByteArray("\xce\xbc");
    QTest::newRow("CJK has no case")
        << QByteArray("\xe5\x86\x99.JPG") << QByteArray("\xe5\x86\x99.jpg");
    QTest::newRow("bytes that are not UTF-8 stay") << QByteArray(
                                                          "\xff\xfe"
                                                          "A")
                                                   << QByteArray(
                                                          "\xff\xfe"
                                                          "a");
    QTest::newRow("a cut sequence stays") << QByteArray("A\xc3") << QByteArray("a\xc3");
    QTest::newRow("a letter past U+FFFF")  // DESERET CAPITAL LONG I
        << QByteArray("\xf0\x90\x90\x80") << QByteArray("\xf0\x90\x90\xa8");
    // Not UTF-8, though a loose reading takes them for capitals.
    QTest::newRow("a lead byte past F4 stays")
        << QByteArray("\xf8\x90\x90\x80") << QByteArray("\xf8\x90\x90\x80");
    QTest::newRow("an overlong form stays")  // Ä in three bytes
        << QByteArray("\xe0\x83\x84") << QByteArray("\xe0\x83\x84");
    QTest::newRow("a lead byte past F4 before a capital") << QByteArray(
                                                                 "\xfb\xbf\xbf\xbf"
                                                                 "A")
                                                          << QByteArray(
                                                                 "\xfb\xbf\xbf\xbf"
                                                                 "a");
}

void NameFoldingTest::foldsAsCardsCompare() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, folded);
    QCOMPARE(QByteArray::fromStdString(platform::FoldedName(name.toStdString())), folded);
}

// Where no UTF-8 locale is installed (a minimal system), the letters beyond
// ASCII cannot be folded: they are all taken for one another, never told
// apart, so that "Émile.jpg" is never written over the input "émile.jpg".
// Checked in a child that sees no locale (as root: a mount namespace of its
// own, the locales hidden under an empty tmpfs).
void NameFoldingTest::foldsEveryLetterAlikeWithoutALocale() {
    if (qEnvironmentVariableIsSet("KESTRIN_FOLDING_WITHOUT_LOCALE")) {
        QCOMPARE(platform::FoldedName("\xc3\x89mile.JPG"),
                 platform::FoldedName("\xc3\xa9mile.jpg"));
        QCOMPARE(platform::FoldedName("IMG.JPG"), std::string("img.jpg"));
        return;
    }
    if (::geteuid() != 0) QSKIP("hiding the locales needs root");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KESTRIN_FOLDING_WITHOUT_LOCALE", "1");
    child.setProcessEnvironment(environment);
    const QString self = QCoreApplication::applicationFilePath();
    child.start("unshare", {"-m", "sh", "-c",
                            "mount -t tmpfs none /usr/lib/locale && exec \"$0\" "
                            "foldsEveryLetterAlikeWithoutALocale",
                            self});
    if (!child.waitForStarted()) QSKIP("unshare is not installed");
    QVERIFY(child.waitForFinished(30000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (child.readAllStandardOutput() + child.readAllStandardError()).constData());
}

QTEST_MAIN(NameFoldingTest)
#include "tst_name_folding.moc"
