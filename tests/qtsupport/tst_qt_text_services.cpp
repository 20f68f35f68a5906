/*
 * Checks the Qt-backed locale and clock that the engine's text code works with: numbers read as a
 * locale writes them, case mapped without harm to stray bytes, byte-order marks kept through a
 * preview, and date and time texts free of zones and invisible marks. Most tests are a pair, where
 * a table of rows is filled first and the test then runs once per row, fetching the columns by
 * name. A locale object is handed its QLocale directly, while the clock takes its own from Qt's
 * process-wide default, which a helper swaps for the reading and then puts back. Names and numbers
 * travel as UTF-8 bytes, so that even invalid text can be compared exactly.
 */
#include <QDate>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/preview_build.h"
#include "qtsupport/qt_clock.h"
#include "qtsupport/qt_locale.h"

using namespace kestrin;

namespace {

// Stands for the setting of a number outside -32768 to 32767, which is none.
constexpr int outOfRange = std::numeric_limits<int>::max();

// The clock's date and time texts under locale.
std::pair<QString, QString> ClockTextsIn(const QLocale& locale) {
    const QLocale before;
    // The clock is given no locale of its own, so the default is the way to choose one. It is set
    // before the clock is made and stays until both texts are read.
    QLocale::setDefault(locale);
    QtClock clock;
    std::pair<QString, QString> texts{QString::fromStdString(clock.DateText()),
                                      QString::fromStdString(clock.TimeText())};
    // The default belongs to the whole process: left in place, one row's locale would carry over
    // into whatever runs next.
    QLocale::setDefault(before);
    return texts;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is no test
// itself: it is called before the slot of the same name to fill its rows, so the two names must be
// changed together. A column's name and type must also match the QFETCH that reads it.
class QtTextServicesTest : public QObject {
    Q_OBJECT
  private slots:
    void readsNumbersAsTheLocaleWritesThem_data();
    void readsNumbersAsTheLocaleWritesThem();
    void mapsCase_data();
    void mapsCase();
    void previewKeepsByteOrderMarks();
    void clockTexts_data();
    void clockTexts();
    void clockTextsCarryNoDirectionMarks_data();
    void clockTextsCarryNoDirectionMarks();
    void timeFormatsLoseTheirZone_data();
    void timeFormatsLoseTheirZone();
};

// Rows with an empty number carry a setting of 0 only to fill the column; the test returns before
// it looks at it.
void QtTextServicesTest::readsNumbersAsTheLocaleWritesThem_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("text");
    // The number in C notation with every digit the text holds; empty when
    // the text is not a number.
    QTest::addColumn<QByteArray>("number");
    // The setting that text gives, or outOfRange.
    QTest::addColumn<int>("setting");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    const QLocale indian(QLocale::English, QLocale::India);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("integer") << english << QByteArray("12") << QByteArray("12") << 12;
    QTest::newRow("negative") << english << QByteArray("-5") << QByteArray("-5") << -5;
    QTest::newRow("blanks around") << english << QByteArray(" 7 ") << QByteArray("7") << 7;
    // A half goes to the even neighbour: 2.5 gives 2 here, while -5.5 gives -6 and 1234.5 gives
    // 1234 in rows further down.
    QTest::newRow("english fraction") << english << QByteArray("2.5") << QByteArray("2.5") << 2;
    QTest::newRow("german fraction") << german << QByteArray("2,5") << QByteArray("2.5") << 2;
    QTest::newRow("letters") << english << QByteArray("abc") << QByteArray() << 0;
    QTest::newRow("empty") << english << QByteArray("") << QByteArray() << 0;
    QTest::newRow("number then letters") << english << QByteArray("3x") << QByteArray() << 0;
    QTest::newRow("english groups")
        << english << QByteArray("1,234.5") << QByteArray("1234.5") << 1234;
    QTest::newRow("german groups")
        << german << QByteArray("1.234,5") << QByteArray("1234.5") << 1234;
    // The exponent mark comes out as a small e, whatever the text or the locale has.
    QTest::newRow("exponent") << english << QByteArray("1.5E3") << QByteArray("1.5e3") << 1500;
    // The three bytes are U+2212, the true minus sign, not the ASCII hyphen. The literal is cut in
    // two because a hex escape takes in every hex digit that follows: unbroken, \x92 would swallow
    // the 5.
    QTest::newRow("swedish minus sign") << swedish
                                        << QByteArray(
                                               "\xe2\x88\x92"
                                               "5,5")
                                        << QByteArray("-5.5") << -6;
    QTest::newRow("swedish groups")
        << swedish << QByteArray("1 234,5") << QByteArray("1234.5") << 1234;
    // More digits than a double holds: rounded from the digits, not from a double.
    QTest::newRow("just above a half")
        << english << QByteArray("0.50000000000000001") << QByteArray("0.50000000000000001") << 1;
    // The double nearest to this text is exactly 2.5, which would round to 2. The last digit puts
    // it above the half, so 3 is right.
    QTest::newRow("german, just above a half")
        << german << QByteArray("2,50000000000000001") << QByteArray("2.50000000000000001") << 3;
    // Doubles near 32767 lie about 4e-12 apart, so this text, 1e-14 below the half, would become
    // 32767.5 and round to 32768, out of range. Read by its digits it stays at 32767.
    QTest::newRow("just below the top's half") << english << QByteArray("32767.49999999999999")
                                               << QByteArray("32767.49999999999999") << 32767;
    // The C library's strtod takes this word for infinity; here it must not count as a number.
    QTest::newRow("infinity") << english << QByteArray("inf") << QByteArray() << 0;
    // Numbers beyond what a double holds, either way, are read by their
    // digits all the same: too large for a setting, or rounded to 0.
    QTest::newRow("beyond a double")
        << english << QByteArray("1e400") << QByteArray("1e400") << outOfRange;
    // The largest double is about 1.8e308, so this is the first power of ten past it.
    QTest::newRow("just beyond a double")
        << english << QByteArray("1e309") << QByteArray("1e309") << outOfRange;
    QTest::newRow("german, beyond a double")
        << german << QByteArray("-2,5E309") << QByteArray("-2.5e309") << outOfRange;
    const QByteArray digitsBeyond = "1" + QByteArray(400, '0');
    QTest::newRow("digits beyond a double")
        << english << digitsBeyond << digitsBeyond << outOfRange;
    // 324 zeros after the point and then a 1 make 1e-325, below the least positive double of about
    // 4.9e-324.
    const QByteArray belowLeast = "0." + QByteArray(324, '0') + "1";
    QTest::newRow("below a double's least") << english << belowLeast << belowLeast << 0;
    // The sign stays in the number text, though the setting is plain 0.
    QTest::newRow("german, below a double's least") << german << "-0," + QByteArray(324, '0') + "1"
                                                    << "-" + belowLeast << 0;
    QTest::newRow("exponent below a double's least")
        << english << QByteArray("5e-400") << QByteArray("5e-400") << 0;
    // Signs and exponents of more than one character, as the locale writes
    // them, and a space between groups that looks like the locale's own.
    QTest::newRow("arabic, as the locale writes it")
        << arabic << arabic.toString(-1234.5, 'f', 1).toUtf8() << QByteArray("-1234.5") << -1234;
    // The zero in 03 is kept, as is every digit the text holds.
    QTest::newRow("swedish exponent")
        << swedish << swedish.toString(1500.0, 'e', 1).toUtf8() << QByteArray("1.5e03") << 1500;
    QTest::newRow("french groups, no-break space") << french
                                                   << QByteArray(
                                                          "1\xc2\xa0"
                                                          "234,5")
                                                   << QByteArray("1234.5") << 1234;
    // Groups as the locale sets them, and nowhere else.
    QTest::newRow("indian groups")
        << indian << QByteArray("12,34,567") << QByteArray("1234567") << outOfRange;
    // India sets a group of three at the end and groups of two before it, as in 12,34,567, so
    // groups of three throughout are refused.
    QTest::newRow("english groups in india")
        << indian << QByteArray("1,234,567") << QByteArray() << 0;
    // Dropping the comma without counting the digits after it would turn this into 15.
    QTest::newRow("group too short") << english << QByteArray("1,5") << QByteArray() << 0;
    QTest::newRow("first group too long") << english << QByteArray("1234,567") << QByteArray() << 0;
    QTest::newRow("group after the point")
        << english << QByteArray("1.234,567") << QByteArray() << 0;
    // Nothing else is a number.
    QTest::newRow("two signs") << english << QByteArray("--5") << QByteArray() << 0;
    QTest::newRow("sign after") << english << QByteArray("5-") << QByteArray() << 0;
    QTest::newRow("two points") << english << QByteArray("1.2.3") << QByteArray() << 0;
    // An exponent needs digits on both sides of its mark, and a point needs at least one digit
    // beside it.
    QTest::newRow("exponent without digits") << english << QByteArray("1e") << QByteArray() << 0;
    QTest::newRow("exponent alone") << english << QByteArray("e5") << QByteArray() << 0;
    QTest::newRow("point alone") << english << QByteArray(".") << QByteArray() << 0;
}

// Each text is read twice: first as a number in C notation, compared as text so that no digit can
// be lost unseen, then as a whole setting, which also tests rounding and range.
void QtTextServicesTest::readsNumbersAsTheLocaleWritesThem() {
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, number);
    QFETCH(int, setting);
    const QtLocale qtLocale(locale);
    const std::optional<std::string> read = qtLocale.ReadNumber(text.toStdString());
    QCOMPARE(read.has_value(), !number.isEmpty());
    if (!read) return;
    QCOMPARE(QByteArray::fromStdString(*read), number);
    try {
        // A row that expects outOfRange can pass only through the catch below, since no setting
        // within -32768 to 32767 equals the largest int.
        QCOMPARE(int(ReadNumSetting(text.toStdString(), NumSettingName::Start, qtLocale)), setting);
    } catch (const NumSettingError& error) {
        // The text has already been read as a number, so the one complaint left is its size. The
        // second comparison fails a row that expected a setting but got the exception.
        QCOMPARE(error.Problem(), NumSettingProblem::OutOfRange);
        QCOMPARE(setting, outOfRange);
    }
}

// The columns hold bytes, not QString, because some rows are not valid UTF-8 and a QString could
// not carry them unchanged.
void QtTextServicesTest::mapsCase_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("upper");
    QTest::addColumn<QByteArray>("lower");
    QTest::newRow("ascii") << QByteArray("Report1.TXT") << QByteArray("REPORT1.TXT")
                           << QByteArray("report1.txt");
    QTest::newRow("accents") << QByteArray("Été") << QByteArray("ÉTÉ") << QByteArray("été");
    // The small letter is U+00FF, the last of Latin-1, but its capital is U+0178, outside it, so a
    // mapping confined to Latin-1 would miss it.
    QTest::newRow("y with diaeresis")
        << QByteArray("Haÿ") << QByteArray("HAŸ") << QByteArray("haÿ");
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that the next letter's own
    // first byte cuts short. Both stay, and the letters around them are still mapped.
    QTest::newRow("invalid bytes kept")
        << QByteArray("a\xff\xc3Éb") << QByteArray("A\xff\xc3ÉB") << QByteArray("a\xff\xc3éb");
    // These two bytes are a forbidden long spelling of the slash, 0x2f. They must come out neither
    // as a slash nor as a replacement character.
    QTest::newRow("overlong form kept")
        << QByteArray("\xc0\xafx") << QByteArray("\xc0\xafX") << QByteArray("\xc0\xafx");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();

    // Characters without case are copied as they stand, wherever they are:
    // a byte-order mark (U+FEFF) too, which a decoder may take for a header.
    const QByteArray bom("\xef\xbb\xbf");
    QTest::newRow("mark at the start") << bom + "a.txt" << bom + "A.TXT" << bom + "a.txt";
    QTest::newRow("mark at the start of accents") << bom + "Été" << bom + "ÉTÉ" << bom + "été";
    QTest::newRow("mark in the middle") << "ab" + bom + "Cé"
                                        << "AB" + bom + "CÉ"
                                        << "ab" + bom + "cé";
    QTest::newRow("mark at the end") << "Été" + bom << "ÉTÉ" + bom << "été" + bom;
    QTest::newRow("mark alone") << bom << bom << bom;
    QTest::newRow("two marks") << bom + bom << bom + bom << bom + bom;
    QTest::newRow("mark after a byte that is not UTF-8") << "a\xff" + bom + "É"
                                                         << "A\xff" + bom + "É"
                                                         << "a\xff" + bom + "é";
    // 0xc3 wants a continuation byte, but the mark begins with 0xef, so the lone byte must not
    // take any of the mark with it.
    QTest::newRow("mark after a cut sequence") << "\xc3" + bom << "\xc3" + bom << "\xc3" + bom;
    QTest::newRow("zero width space")
        << QByteArray("a\xe2\x80\x8b\xc3\xa9") << QByteArray("A\xe2\x80\x8b\xc3\x89")
        << QByteArray("a\xe2\x80\x8b\xc3\xa9");
    QTest::newRow("word joiner first")
        << QByteArray("\xe2\x81\xa0\xc3\xa9") << QByteArray("\xe2\x81\xa0\xc3\x89")
        << QByteArray("\xe2\x81\xa0\xc3\xa9");
    // The accent U+0301 stays a character of its own: e with the accent becomes E with the accent,
    // not the single letter É. The literals are cut because e is a hex digit too.
    QTest::newRow("combining acute") << QByteArray(
                                            "\xcc\x81"
                                            "e\xcc\x81")
                                     << QByteArray(
                                            "\xcc\x81"
                                            "E\xcc\x81")
                                     << QByteArray(
                                            "\xcc\x81"
                                            "e\xcc\x81");
    // Both characters take two UTF-16 units in a QString, so mapping unit by unit would leave the
    // Deseret letter U+10428 as it is instead of giving U+10400.
    QTest::newRow("outside the first plane")
        << QByteArray("\xf0\x9f\x98\x80\xf0\x90\x90\xa8")  // an emoji, Deseret small long i
        << QByteArray("\xf0\x9f\x98\x80\xf0\x90\x90\x80")
        << QByteArray("\xf0\x9f\x98\x80\xf0\x90\x90\xa8");
}

void QtTextServicesTest::mapsCase() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, upper);
    QFETCH(QByteArray, lower);
    // The language is fixed so that the machine's own has no say: Turkish, for one, has a
    // different capital for i.
    const QtLocale locale(QLocale(QLocale::English));
    QCOMPARE(QByteArray::fromStdString(locale.ToUpper(text.toStdString())), upper);
    QCOMPARE(QByteArray::fromStdString(locale.ToLower(text.toStdString())), lower);
    // Appended to a name being written, ASCII or not: the same, after what was there.
    std::string upperOut("x"), lowerOut("x");
    locale.AppendUpper(text.toStdString(), upperOut);
    locale.AppendLower(text.toStdString(), lowerOut);
    QCOMPARE(QByteArray::fromStdString(upperOut), "x" + upper);
    QCOMPARE(QByteArray::fromStdString(lowerOut), "x" + lower);
}

// With this format every name must come back as it was. The first two names differ by the mark
// alone, so finding no collision shows that the comparison sees the mark too. The last name has no
// dot, so the one the format puts after it must be gone again.
void QtTextServicesTest::previewKeepsByteOrderMarks() {
    class NoClock : public Clock {
        std::string DateText() override { return {}; }
        std::string TimeText() override { return {}; }
    } clock;
    const std::string bom = "\xef\xbb\xbf";
    const NameList names = {bom + "a.txt", "a.txt", bom + ".txt", bom};
    const PreviewResult preview =
        BuildPreviewNames(names, "%f.%e", NumSetting{}, clock, QtLocale(QLocale(QLocale::English)));
    QCOMPARE(preview.newNames, names);
    for (const NewNameCheck& check : preview.checks) QVERIFY(check.Usable() && !check.collides);
}

void QtTextServicesTest::clockTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("timeFormat");  // the locale's long form without its zone
    QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << "h:mm:ss AP";
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "HH:mm:ss";
    QTest::newRow("c") << QLocale::c() << "HH:mm:ss";
    QTest::newRow("danish") << QLocale(QLocale::Danish, QLocale::Denmark) << "HH.mm.ss";
    // Taiwan's clock names the period of the day with a letter Qt does not
    // write: without it the hours of a 12-hour clock would stand alone.
    QTest::newRow("taiwanese") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                                          QLocale::Taiwan)
                               << "APh:mm:ss";
}

void QtTextServicesTest::clockTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, timeFormat);
    // The clock is read before the checks ask for today's date, so a midnight in between leaves
    // this text one day behind, never ahead.
    const auto [date, time] = ClockTextsIn(locale);

    // The short date form (allow for a midnight passing during the test).
    QVERIFY2(date == locale.toString(QDate::currentDate(), QLocale::ShortFormat) ||
                 date == locale.toString(QDate::currentDate().addDays(-1), QLocale::ShortFormat),
             qPrintable(date));
    // Hours, minutes and seconds, and no time zone.
    QCOMPARE(QtClock::TimeFormatWithoutZone(locale), timeFormat);
    // Parsing the text with the expected format gives a valid time only if the text fits that
    // format.
    QVERIFY2(locale.toTime(time, timeFormat).isValid(), qPrintable(time));
    // The unescaped dot matches any separator, the Danish dot as well as the colon. In 3:05:07 PM
    // the match is 05:07, so an hour of one digit does no harm.
    QVERIFY(time.contains(QRegularExpression("\\d\\d.\\d\\d")));
}

void QtTextServicesTest::clockTextsCarryNoDirectionMarks_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("he_IL") << QLocale(QLocale::Hebrew, QLocale::Israel);
    QTest::newRow("ur_PK") << QLocale(QLocale::Urdu, QLocale::Pakistan);
}

// Some locales write their dates and times with invisible marks of writing
// direction; in a new name no one could type them again.
void QtTextServicesTest::clockTextsCarryNoDirectionMarks() {
    QFETCH(QLocale, locale);
    const auto [date, time] = ClockTextsIn(locale);

    // The marks, and every other invisible character of format.
    const auto isMark = [](QChar c) { return c.category() == QChar::Other_Format; };
    for (const QString& text : {date, time}) {
        // An empty text holds no marks and would pass the next check unnoticed.
        QVERIFY2(!text.isEmpty(), qPrintable(text));
        // The message shows the bytes in hex, as the marks themselves could not be seen in it.
        QVERIFY2(std::none_of(text.begin(), text.end(), isMark),
                 qPrintable(QString(text.toUtf8().toHex(' '))));
    }
    // The rest as the locale writes it, its own digits too.
    const QString withMarks = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    QString withoutMarks = withMarks;
    withoutMarks.removeIf(isMark);
    QCOMPARE(date, withoutMarks);
    // The ten digits of a script follow one another in Unicode, so its zero gives the whole range:
    // U+0660 to U+0669 for the Arabic-Indic ones.
    const QChar zero = locale.zeroDigit().at(0);
    for (const QString& text : {date, time}) {
        for (const QChar c : text) {
            // This is true for the decimal digits of any script, so a digit from the wrong one is
            // caught, not passed over.
            if (c.isDigit())
                QVERIFY2(c.unicode() >= zero.unicode() && c.unicode() < zero.unicode() + 10,
                         qPrintable(text));
        }
    }
}

void QtTextServicesTest::timeFormatsLoseTheirZone_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("withoutZone");
    QTest::newRow("zone at the end") << "HH:mm:ss t"
                                     << "HH:mm:ss";
    QTest::newRow("zone after AM/PM") << "h:mm:ss AP t"
                                      << "h:mm:ss AP";
    // The blank that set the zone apart goes with it, on whichever side it stands.
    QTest::newRow("zone first") << "t HH:mm:ss"
                                << "HH:mm:ss";
    // Of the two blanks around the zone one stays, or minutes and seconds would run together.
    QTest::newRow("zone in the middle") << "HH:mm t ss"
                                        << "HH:mm ss";
    // Persian writes the zone in brackets: they go with it.
    QTest::newRow("zone in brackets") << "H:mm:ss (t)"
                                      << "H:mm:ss";
    // Here the brackets hold a quoted word as well, so only the zone's letter goes; the blank
    // after it stays.
    QTest::newRow("brackets kept around more than the zone") << "H:mm:ss (t 'ه')"
                                                             << "H:mm:ss ( 'ه')";
    QTest::newRow("no zone") << "HH.mm.ss"
                             << "HH.mm.ss";
    QTest::newRow("letters of another script") << "H\u6642mm\u5206ss\u79d2 t"
                                               << "H\u6642mm\u5206ss\u79d2";
    QTest::newRow("a quoted word kept") << "H:mm:ss '\u0447'. t"
                                        << "H:mm:ss '\u0447'.";
    // Letters in quotes are plain text: the t of the word stays and only the one outside is a
    // zone.
    QTest::newRow("a t in quotes kept") << "HH:mm:ss 'at' t"
                                        << "HH:mm:ss 'at'";
    // Inside a quoted text two quotes in a row stand for one written quote, and both must still be
    // there afterwards.
    QTest::newRow("a quoted quote") << "HH 'o''clock' mm:ss t"
                                    << "HH 'o''clock' mm:ss";
    // The whole run of letters is one zone; any t left over would still write it.
    QTest::newRow("the zone in full") << "HH:mm:ss tttt"
                                      << "HH:mm:ss";
    // Square brackets go with the zone as round ones do. The B turns into AP, Qt's own sign for
    // the half of the day, with no blank added.
    QTest::newRow("a day period") << "Bh:mm:ss [t]"
                                  << "APh:mm:ss";
    // A run of four is still one day period and gives a single AP.
    QTest::newRow("a day period in full") << "BBBB h:mm:ss"
                                          << "AP h:mm:ss";
    QTest::newRow("a B in quotes kept") << "HH:mm:ss 'B'"
                                        << "HH:mm:ss 'B'";
}

// This calls the form that takes a format text, where clockTexts passes a locale, so formats can
// be tried that none of the locales above use.
void QtTextServicesTest::timeFormatsLoseTheirZone() {
    QFETCH(QString, format);
    QFETCH(QString, withoutZone);
    QCOMPARE(QtClock::TimeFormatWithoutZone(format), withoutZone);
}

// This main makes a QCoreApplication, so the tests need no display. The include after it brings in
// the code moc writes for a Q_OBJECT class defined in a source file, and it must come after the
// class.
QTEST_GUILESS_MAIN(QtTextServicesTest)
#include "tst_qt_text_services.moc"
