/*
 * Checks how a format and an old name make a new name, and how the start, step and length settings
 * are read from text. A row's settings go through ToNumSetting into a RunningNumber, whose
 * settings are read only when a number has to be written; one that cannot be read then comes out
 * of ExpandFormat as a NumSettingError. The rows also fix the order of the replacements: text that
 * the base name brings in can hold placeholders that are still replaced afterwards. ReadNumSetting
 * is also called alone, to pin down rounding and range.
 */
#include <QTest>

#include "engine/format_expansion.h"
#include "tests/support/fake_text_services.h"

using namespace kestrin;

namespace {

NumSetting ToNumSetting(const QByteArray& start, const QByteArray& step, const QByteArray& len) {
    return NumSetting{start.toStdString(), step.toStdString(), len.toStdString()};
}

}  // namespace

class FormatExpansionTest : public QObject {
    Q_OBJECT
  private slots:
    void expands_data();
    void expands();
    void settingErrors_data();
    void settingErrors();
    void readsSettings_data();
    void readsSettings();

  private:
    testing::AsciiLocale locale_;
};

void FormatExpansionTest::expands_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QByteArray>("numLen");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");

    // The defaults count from 1 by 1 without padding, at index 0. They are positional, so a row
    // that sets the index must spell out start, step and length too.
    auto row = [](const char* tag, const QByteArray& format, const QByteArray& name,
                  const QByteArray& expected, QByteArray start = "1", QByteArray step = "1",
                  QByteArray numLen = "1", int index = 0) {
        QTest::newRow(tag) << format << name << start << step << numLen << index << expected;
    };
    row("small letters", "%f.%e", "Report.TXT", "report.txt");
    row("capitals", "%F.%E", "Report.TXT", "REPORT.TXT");
    row("mixed", "%F.%e", "Report.TXT", "REPORT.txt");
    row("first occurrence decides, small", "%f-%F", "Report.TXT", "report-report");
    row("first occurrence decides, capitals", "%F-%f", "Report.TXT", "REPORT-REPORT");
    row("padded number", "file%n.%e", "a.jpg", "file001.jpg", "1", "1", "3");
    row("padded number at index 11", "file%n.%e", "b.jpg", "file012.jpg", "1", "1", "3", 11);
    row("start and step", "%n %f.%e", "c.doc", "18 c.doc", "8", "2", "1", 5);
    // The minus counts toward the length, and the zeros go in front of the whole number: "-5" has
    // two characters, so two zeros make four.
    row("zeros before the minus", "%N", "x", "00-5", "-5", "1", "4");
    row("nothing is cut", "%N", "x", "1234", "1234", "1", "2");
    // The escape takes %F out of play, so %f is the first placeholder of its letter and the base
    // name comes out small; only the backslash is dropped.
    row("escaped placeholder", "\\%F_%f", "a.b", "%F_a");
    row("escaped percent", "100\\% %f", "a.b", "100% a");
    // The empty extension leaves "noext.", and one final dot is dropped.
    row("no extension", "%f.%e", "noext", "noext");
    row("leading dot", "%f.%e", ".cfg", ".cfg");
    row("trailing dot of a name", "%f.%e", "file.", "file");
    row("only one final dot removed", "%f..%e", "a", "a.");
    // After the base name goes in, the text is "a%e.%E". The small %e now comes first, so it
    // decides the case for both and %E gives "txt", not "TXT".
    row("base name brings %e", "%f.%E", "a%e.txt", "atxt.txt");
    row("base name brings %n", "%f.%e", "x%n.txt", "x7.txt", "7");
    row("a dot alone", ".", "a.b", "");
    row("empty format", "", "a.b", "");
    row("no placeholder", "same.txt", "any name", "same.txt", "1", "1", "1", 42);
    // Beyond the table.
    row("base name brings %d and %t", "%f", "a%d%t.x", "adatetime");
    // Replacing %f does not look again at the text it put in, while a %n, %d, %t or %e brought in
    // this way is replaced.
    row("%f brought in by the base name stays", "%f", "x%f.y", "x%f");
    row("step 0 repeats the number", "%n", "x", "5", "5", "0", "1", 9);
    row("negative step counts down", "%n", "x", "-7", "3", "-2", "1", 5);
    row("zero length leaves it", "%n", "x", "12", "12", "1", "0");
    row("negative length leaves it", "%n", "x", "12", "12", "1", "-3");
    row("fraction rounds to even", "%n", "x", "2", "2.5", "1", "1");
    // None of the three settings can be read, yet no error arises: without a number to write they
    // are left unread.
    row("settings not read without %n", "%f", "a.b", "a", "", "x", "?");
    row("percent before another letter", "%x%", "a.b", "%x%");
    row("backslash not before percent", "a\\b", "a.b", "a\\b");
    row("every placeholder occurrence", "%n-%N-%d-%D", "a", "1-1-date-date");
    row("y with diaeresis in a name", "%f.%e", "Ha\xc3\xbf.txt", "ha\xc3\xbf.txt");
    row("y with diaeresis in the format", "\xc3\xbf\\%%f", "a", "\xc3\xbf%a");
    // 0xFF occurs nowhere in UTF-8, so this name has to pass as plain bytes.
    row("byte 0xFF of a non-UTF-8 name", "%f.%e", "a\xff.b", "a\xff.b");
    // 1 + 200000 * 32767 = 6553400001, more than 32 bits hold, though each setting is within its
    // own range.
    row("large index does not overflow", "%n", "x", "6553400001", "1", "32767", "1", 200000);
}

void FormatExpansionTest::expands() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, numLen);
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    const NumSetting settings = ToNumSetting(start, step, numLen);
    RunningNumber number(settings, locale_);
    const std::string result = ExpandFormat(format.toStdString(), name.toStdString(), index, number,
                                            "date", "time", locale_);
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

void FormatExpansionTest::settingErrors_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QByteArray>("numLen");
    QTest::addColumn<NumSettingName>("setting");
    QTest::addColumn<NumSettingProblem>("why");
    QTest::newRow("empty start") << QByteArray("%n") << QByteArray("") << QByteArray("1")
                                 << QByteArray("1") << NumSettingName::Start
                                 << NumSettingProblem::Empty;
    // Neither start nor step is a number here; the error names Step, so the step has to be read
    // first.
    QTest::newRow("step read before start")
        << QByteArray("%n") << QByteArray("a") << QByteArray("b") << QByteArray("1")
        << NumSettingName::Step << NumSettingProblem::NotANumber;
    QTest::newRow("length too large")
        << QByteArray("%N") << QByteArray("1") << QByteArray("1") << QByteArray("32768")
        << NumSettingName::NumLen << NumSettingProblem::OutOfRange;
    // A tie goes to the even neighbour, 32768, one above the highest value allowed.
    QTest::newRow("rounds out of range")
        << QByteArray("%n") << QByteArray("32767.5") << QByteArray("1") << QByteArray("1")
        << NumSettingName::Start << NumSettingProblem::OutOfRange;
    // The last digit puts this past the tie, so it rounds to -32769. Exactly -32768.5 would go to
    // -32768 and be accepted.
    QTest::newRow("rounds out of range by its last digit")
        << QByteArray("%n") << QByteArray("-32768.50000000000001") << QByteArray("1")
        << QByteArray("1") << NumSettingName::Start << NumSettingProblem::OutOfRange;
    QTest::newRow("rounds out of range above")
        << QByteArray("%n") << QByteArray("32767.50000000000001") << QByteArray("1")
        << QByteArray("1") << NumSettingName::Start << NumSettingProblem::OutOfRange;
    // More than a double can hold, yet still written as a number, so the problem is the range and
    // not the form.
    QTest::newRow("far out of range")
        << QByteArray("%n") << QByteArray("1e400") << QByteArray("1") << QByteArray("1")
        << NumSettingName::Start << NumSettingProblem::OutOfRange;
    QTest::newRow("infinity is no number")
        << QByteArray("%n") << QByteArray("inf") << QByteArray("1") << QByteArray("1")
        << NumSettingName::Start << NumSettingProblem::NotANumber;
    QTest::newRow("a point alone is no number")
        << QByteArray("%n") << QByteArray(".") << QByteArray("1") << QByteArray("1")
        << NumSettingName::Start << NumSettingProblem::NotANumber;
    // This format asks for no number itself; the %n comes from the name "a%n.b" that settingErrors
    // expands.
    QTest::newRow("number brought by the base name")
        << QByteArray("%f") << QByteArray("x") << QByteArray("1") << QByteArray("1")
        << NumSettingName::Start << NumSettingProblem::NotANumber;
}

void FormatExpansionTest::settingErrors() {
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, numLen);
    QFETCH(NumSettingName, setting);
    QFETCH(NumSettingProblem, why);
    const NumSetting settings = ToNumSetting(start, step, numLen);
    // Built outside the try block, since the settings are not read yet; the error has to come from
    // the expansion.
    RunningNumber number(settings, locale_);
    try {
        ExpandFormat(format.toStdString(), "a%n.b", 0, number, "", "", locale_);
        QFAIL("no error raised");
    } catch (const NumSettingError& error) {
        QCOMPARE(error.Setting(), setting);
        QCOMPARE(error.Problem(), why);
    }
}

void FormatExpansionTest::readsSettings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("tie down to even") << QByteArray("2.5") << 2;
    QTest::newRow("tie up to even") << QByteArray("3.5") << 4;
    QTest::newRow("negative tie") << QByteArray("-2.5") << -2;
    QTest::newRow("nearest") << QByteArray("2.6") << 3;
    QTest::newRow("lowest") << QByteArray("-32768") << -32768;
    QTest::newRow("highest") << QByteArray("32767") << 32767;
    QTest::newRow("just inside by rounding") << QByteArray("-32768.4") << -32768;
    // More digits than a double holds: each row would round otherwise in a double.
    QTest::newRow("just above a half") << QByteArray("0.50000000000000001") << 1;
    QTest::newRow("just below a half") << QByteArray("0.49999999999999999") << 0;
    QTest::newRow("negative, just above a half") << QByteArray("-0.50000000000000001") << -1;
    QTest::newRow("tie with many zeros") << QByteArray("0.50000000000000000000") << 0;
    QTest::newRow("odd tie with many zeros") << QByteArray("1.50000000000000000000") << 2;
    // Read as a double this would be exactly 2.5 and go to 2; the digit past the double's
    // precision makes it 3.
    QTest::newRow("just above a tie to even") << QByteArray("2.50000000000000001") << 3;
    QTest::newRow("just below a tie to odd") << QByteArray("3.49999999999999999") << 3;
    // The nearest double is 32767.5, which would round to 32768 and be refused.
    QTest::newRow("highest from below its half") << QByteArray("32767.49999999999999") << 32767;
    QTest::newRow("lowest tie stays even") << QByteArray("-32768.5") << -32768;
    QTest::newRow("lowest from just above its half")
        << QByteArray("-32768.49999999999999") << -32768;
    QTest::newRow("many digits before the point")
        << QByteArray("00000000000000000000000012.5000000000000000000000001") << 13;
    QTest::newRow("exponent moves the point") << QByteArray("2.50000000000000001e0") << 3;
    // The exponent puts the point after the 2, giving 2.5000000000000000001, just above the tie.
    QTest::newRow("negative exponent") << QByteArray("25000000000000000001e-19") << 3;
    QTest::newRow("tiny") << QByteArray("1e-400") << 0;
    QTest::newRow("negative zero") << QByteArray("-0") << 0;
    QTest::newRow("point first") << QByteArray(".5000000000000000001") << 1;
}

void FormatExpansionTest::readsSettings() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(int(ReadNumSetting(text.toStdString(), NumSettingName::Start, locale_)), value);
}

QTEST_APPLESS_MAIN(FormatExpansionTest)
#include "tst_format_expansion.moc"
