// The language the program starts in, chosen from the environment as the
// programs of the desktop choose theirs: LANGUAGE's list first, the locale's
// language else, and English under the C locale. Each case starts this
// program anew, with --language, in the environment of the case: Qt reads
// the environment once.

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "qtsupport/program_translations.h"

using kestrin::ProgramTranslations;

namespace {

constexpr char kLanguageArgument[] = "--language";

// The language the program's texts come in, and a caption in it.
int PrintLanguage(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const ProgramTranslations translations(QLocale(), QStringLiteral(KESTRIN_TRANSLATIONS_DIR));
    std::printf("%s\n%s\n", qPrintable(translations.Language()),
                qPrintable(QCoreApplication::translate("Captions", "Preview")));
    return 0;
}

}  // namespace

class ProgramTranslationsTest : public QObject {
    Q_OBJECT
  private slots:
    void languageOfTheEnvironment_data();
    void languageOfTheEnvironment();
};

void ProgramTranslationsTest::languageOfTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");  // empty: English
    QTest::addColumn<QString>("preview");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de_DE"
                          << "Vorschau";
    QTest::newRow("LANG of a country without its own translation")
        << QStringList{"LANG=de_AT.UTF-8"} << "de_DE"
        << "Vorschau";
    QTest::newRow("LANGUAGE's first the program has")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << "fr_FR"
        << "Aperçu";
    QTest::newRow("LANGUAGE over an English locale")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "de_DE"
        << "Vorschau";
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_US:de"} << QString() << "Preview";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=ja_JP.UTF-8"} << "ja_JP"
        << "プレビュー";
    // Portugal's Portuguese is not Brazil's, nor Taiwan's Chinese China's.
    QTest::newRow("Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << QString() << "Preview";
    QTest::newRow("Taiwan") << QStringList{"LANG=zh_TW.UTF-8"} << QString() << "Preview";
    // The C locale ignores LANGUAGE, as gettext does; C.UTF-8 does not.
    QTest::newRow("LC_ALL=C with LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C", "LANGUAGE=de"} << QString() << "Preview";
    QTest::newRow("LC_MESSAGES=POSIX with LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=POSIX", "LANGUAGE=de"} << QString()
        << "Preview";
    QTest::newRow("LANGUAGE without a locale")
        << QStringList{"LANGUAGE=de"} << QString() << "Preview";
    QTest::newRow("LC_ALL=C.UTF-8 with LANGUAGE")
        << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << "de_DE"
        << "Vorschau";
}

void ProgramTranslationsTest::languageOfTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, preview);
    QStringList clean;
    for (const QString& variable : QProcess::systemEnvironment()) {
        if (!variable.startsWith(u"LC_") && !variable.startsWith(u"LANG")) clean << variable;
    }
    QProcess program;
    program.setEnvironment(clean + environment);
    program.start(QCoreApplication::applicationFilePath(), {kLanguageArgument});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), preview);
}

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kLanguageArgument) == 0) return PrintLanguage(argc, argv);
    QCoreApplication app(argc, argv);
    ProgramTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_translations.moc"
