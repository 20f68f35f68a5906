/*
 * Checks the preview of new names: BuildPreviewNames takes a list of names, a format, the number
 * settings, a clock and a locale, and returns the new names with a check for each, or an error and
 * no names. Split turns one text into a list and Flags turns the checks into digits, so that a
 * table row can hold both. Fake clocks show how often date and time are read, and which characters
 * of their texts are replaced before they enter a name. windowsRules goes past the preview and
 * asks UnusableNameReason and CheckNewNames directly.
 */
#include <QTest>

#include "engine/preview_build.h"
#include "tests/support/fake_text_services.h"

using namespace kestrin;

namespace {

NameList Split(const QByteArray& joined) {
    NameList names;
    // QByteArray::split gives one empty part for an empty text, which would become a list holding
    // one empty name; returning here gives a list of none.
    if (joined.isEmpty()) return names;
    for (const QByteArray& part : joined.split('|')) names.PushBack(part.toStdString());
    return names;
}

// The member pointer picks the mark to read. The digits stand in the order of the checks, so "110"
// means that the first two of three names are marked.
QByteArray Flags(const std::vector<NewNameCheck>& checks, bool NewNameCheck::*flag) {
    QByteArray result;
    for (const NewNameCheck& check : checks) result += (check.*flag) ? '1' : '0';
    return result;
}

}  // namespace

class PreviewBuildTest : public QObject {
    Q_OBJECT
  private slots:
    void buildsEntryForEntry();
    void readsClockForEveryEntry();
    void unreadableSettingStopsTheBuild();
    void marksCollisionsAndUnusableNames_data();
    void marksCollisionsAndUnusableNames();
    void clockTextsMakeUsableNames_data();
    void clockTextsMakeUsableNames();
    void windowsRules_data();
    void windowsRules();

  private:
    testing::AsciiLocale locale_;
};

void PreviewBuildTest::buildsEntryForEntry() {
    testing::CountingClock clock;
    const NameList names = Split("a.jpg|b.JPG|c");
    const PreviewResult preview =
        BuildPreviewNames(names, "file%n.%e", NumSetting{"8", "2", "2"}, clock, locale_);
    QVERIFY(preview.Complete());
    // The numbers are 8 + 2 * index, filled to two characters: 08, 10, 12. "c" has no extension,
    // so the dot at the end of "file12." goes.
    QCOMPARE(preview.newNames, Split("file08.jpg|file10.jpg|file12"));
    QVERIFY(!preview.HasDuplicates());

    const PreviewResult empty = BuildPreviewNames({}, "%f", NumSetting{}, clock, locale_);
    QVERIFY(empty.Complete());
    QVERIFY(empty.newNames.empty());
    QVERIFY(!empty.HasDuplicates());
}

void PreviewBuildTest::readsClockForEveryEntry() {
    testing::CountingClock clock;
    const NameList names = Split("a|b|c");
    const PreviewResult preview = BuildPreviewNames(names, "%d_%t", NumSetting{}, clock, locale_);
    // The clock's texts count its reads, so D1 to D3 show one reading per name rather than one for
    // the whole list.
    QCOMPARE(preview.newNames, Split("D1_T1|D2_T2|D3_T3"));
    // Without a date or time in the format, only for a name that brings one in.
    const PreviewResult brought =
        BuildPreviewNames(Split("a|b%d|c"), "%f", NumSetting{}, clock, locale_);
    // Three readings were used up above, so the next date is D4; "a" and "c" take none.
    QCOMPARE(brought.newNames, Split("a|bD4|c"));
    QCOMPARE(clock.dateReads, 4);
    // The time is read along with the date, though "b%d" asks for the date alone.
    QCOMPARE(clock.timeReads, 4);
}

void PreviewBuildTest::unreadableSettingStopsTheBuild() {
    testing::CountingClock clock;
    // The first two names need no number; the third brings "%n" in its base name.
    const NameList names = Split("a|b|c%n");
    const PreviewResult preview =
        BuildPreviewNames(names, "%f", NumSetting{"1", "1", "x"}, clock, locale_);
    // The third name stops the build, and the names already made for "a" and "b" are dropped with
    // it, so the list comes back empty rather than half filled. QVERIFY leaves the slot on
    // failure, so the error is looked into only after this holds.
    QVERIFY(!preview.Complete());
    QCOMPARE(preview.error->Setting(), NumSettingName::NumLen);
    QVERIFY(preview.newNames.empty());
    QVERIFY(!preview.HasDuplicates());
}

void PreviewBuildTest::marksCollisionsAndUnusableNames_data() {
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("collides");
    QTest::addColumn<QByteArray>("unusable");
    QTest::addColumn<bool>("hasDuplicates");
    QTest::newRow("distinct") << QByteArray("a|b|c") << QByteArray("%f") << QByteArray("000")
                              << QByteArray("000") << false;
    QTest::newRow("same name for all") << QByteArray("a|b|c") << QByteArray("same.txt")
                                       << QByteArray("111") << QByteArray("000") << true;
    // "A.x" and "a.X" both become "a.x": the new names are compared, not the old ones.
    QTest::newRow("two collide after case mapping")
        << QByteArray("A.x|a.X|b.x") << QByteArray("%f.%e") << QByteArray("110")
        << QByteArray("000") << true;
    // The lone dot is dropped as a final dot, so both new names are empty.
    QTest::newRow("empty names collide and are unusable")
        << QByteArray("a|b") << QByteArray(".") << QByteArray("11") << QByteArray("11") << true;
    QTest::newRow("slash of a format")
        << QByteArray("a") << QByteArray("%f/b") << QByteArray("0") << QByteArray("1") << false;
    // One final dot goes and ".." is left, which is refused as a name.
    QTest::newRow("dot dot") << QByteArray("a") << QByteArray("...") << QByteArray("0")
                             << QByteArray("1") << false;
    // 255 bytes is the longest name accepted; one more makes it unusable.
    QTest::newRow("too long") << QByteArray("a") << QByteArray(256, 'x') << QByteArray("0")
                              << QByteArray("1") << false;
    QTest::newRow("255 bytes is fine")
        << QByteArray("a") << QByteArray(255, 'x') << QByteArray("0") << QByteArray("0") << false;
}

void PreviewBuildTest::marksCollisionsAndUnusableNames() {
    QFETCH(QByteArray, names);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, collides);
    QFETCH(QByteArray, unusable);
    QFETCH(bool, hasDuplicates);

    class SlashedDate : public Clock {
        std::string DateText() override { return "22/12/2026"; }
        std::string TimeText() override { return "10:00:00"; }
    } clock;
    const NameList list = Split(names);
    const PreviewResult preview =
        BuildPreviewNames(list, format.toStdString(), NumSetting{}, clock, locale_);
    QCOMPARE(Flags(preview.checks, &NewNameCheck::collides), collides);
    QByteArray unusableFlags;
    // Usable() is a method and not a bool field, so Flags cannot read it. The digit is turned
    // round: '1' stands for a name that cannot be used.
    for (const NewNameCheck& check : preview.checks) {
        unusableFlags += check.Usable() ? '0' : '1';
    }
    QCOMPARE(unusableFlags, unusable);
    QCOMPARE(preview.HasDuplicates(), hasDuplicates);
}

void PreviewBuildTest::clockTextsMakeUsableNames_data() {
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<NamingRules>("rules");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("usable");
    const auto row = [](const char* tag, const char* date, const char* time, NamingRules rules,
                        const char* name, const char* format, const char* expected,
                        bool usable = true) {
        QTest::newRow(tag) << QByteArray(date) << QByteArray(time) << rules << QByteArray(name)
                           << QByteArray(format) << QByteArray(expected) << usable;
    };
    const NamingRules posix = NamingRules::Posix;
    const NamingRules card = NamingRules::MemoryCard;
    const NamingRules windows = NamingRules::Windows;
    // As en_US and de_DE write them.
    row("en_US date", "12/24/26", "4:34:01 AM", posix, "a.txt", "%f (%d).%e", "a (12-24-26).txt");
    // A colon is allowed under the POSIX rules and stays; under the card rules below it becomes
    // '-'.
    row("en_US time", "12/24/26", "4:34:01 AM", posix, "a.txt", "%f %t.%e", "a 4:34:01 AM.txt");
    row("en_US date on a card", "12/24/26", "4:34:01 AM", card, "a.txt", "%f (%d).%e",
        "a (12-24-26).txt");
    row("en_US time on a card", "12/24/26", "4:34:01 AM", card, "a.txt", "%f %t.%e",
        "a 4-34-01 AM.txt");
    row("de_DE date", "24.12.26", "04:34:01", posix, "a.txt", "%f (%d).%e", "a (24.12.26).txt");
    row("de_DE time", "24.12.26", "04:34:01", posix, "a.txt", "%f %t.%e", "a 04:34:01.txt");
    row("de_DE date on a card", "24.12.26", "04:34:01", card, "a.txt", "%f (%d).%e",
        "a (24.12.26).txt");
    row("de_DE time on a card", "24.12.26", "04:34:01", card, "a.txt", "%f %t.%e",
        "a 04-34-01.txt");
    row("de_DE time under Windows rules", "24.12.26", "04:34:01", windows, "a.txt", "%t",
        "04-34-01");
    // A backslash in the date turns into '-' under the POSIX rules too, where a colon stays.
    row("backslashes", "24\\12\\26", "t", posix, "a", "%d", "24-12-26");
    row("slash in the time", "d", "4/34", posix, "a", "%t", "4-34");
    // Eleven characters give eleven dashes: each is replaced by itself, and neighbours do not
    // merge into one.
    row("everything a card refuses", "\\:?*\"<>|\x01\x1f/", "t", card, "a", "%d", "-----------");
    row("only slashes go on ext4", "\\:?*\"<>|\x01\x1f/", "t", posix, "a", "%d",
        "-:?*\"<>|\x01\x1f-");
    // A date brought in by a name takes the step-by-step way: the same there.
    row("date brought by a name", "12/24/26", "t", posix, "a%d", "%f", "a12-24-26");
    row("time brought by a name on a card", "d", "4:34:01", card, "a%t", "%f", "a4-34-01");
    // What the rest of a name brings is kept, and marked where it is refused.
    row("colon of a name on a card", "d", "t", card, "a:b.txt", "%f.%e", "a:b.txt", false);
    row("colon of a name on ext4", "d", "t", posix, "a:b.txt", "%f.%e", "a:b.txt");
    row("colon of the format on a card", "d", "t", card, "a", "%f:", "a:", false);
    row("trailing space on a card", "d", "t", card, "a .txt", "%f", "a ", false);
    row("trailing space on ext4", "d", "t", posix, "a .txt", "%f", "a ");
    // The card rules accept a device name that the Windows rules refuse; windowsRules expects the
    // same name to be unusable.
    row("device name on a card", "d", "t", card, "con.txt", "%f.%e", "con.txt");
}

void PreviewBuildTest::clockTextsMakeUsableNames() {
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);
    QFETCH(NamingRules, rules);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, expected);
    QFETCH(bool, usable);
    testing::FixedClock clock(date.toStdString(), time.toStdString());
    const PreviewResult preview =
        BuildPreviewNames(Split(name), format.toStdString(), NumSetting{}, clock, locale_, rules);
    // A wrong list ends the slot here, so checks[0] is read only when there is exactly one new
    // name.
    QCOMPARE(preview.newNames, NameList{expected.toStdString()});
    QCOMPARE(preview.checks[0].Usable(), usable);
}

void PreviewBuildTest::windowsRules_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << QByteArray("photo 1.jpg") << true;
    QTest::newRow("colon") << QByteArray("10:00.jpg") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    // A device name is refused even in small letters and with an extension.
    QTest::newRow("device") << QByteArray("con.txt") << false;
    QTest::newRow("numbered device") << QByteArray("LPT3") << false;
    // Beginning with a device name is not enough for a name to be refused.
    QTest::newRow("not a device") << QByteArray("console.txt") << true;
    QTest::newRow("trailing space") << QByteArray("a ") << false;
}

void PreviewBuildTest::windowsRules() {
    QFETCH(QByteArray, name);
    QFETCH(bool, usable);
    QCOMPARE(UnusableNameReason(name.toStdString(), NamingRules::Windows).empty(), usable);
    // Windows compares names without regard to case; POSIX exactly.
    const NameList names = {"Photo.JPG", "photo.jpg"};
    const auto windows = CheckNewNames(names, locale_, NamingRules::Windows);
    // Both names of a colliding pair are marked, not just the later one.
    QVERIFY(windows[0].collides && windows[1].collides);
    const auto posix = CheckNewNames(names, locale_, NamingRules::Posix);
    QVERIFY(!posix[0].collides && !posix[1].collides);
}

QTEST_APPLESS_MAIN(PreviewBuildTest)
#include "tst_preview_build.moc"
