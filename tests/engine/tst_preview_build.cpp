#include <QTest>

#include "engine/preview_build.h"
#include "tests/support/fake_text_services.h"

using namespace kestrin;

namespace {

NameList Split(const QByteArray& joined) {
    NameList names;
    if (joined.isEmpty()) return names;
    for (const QByteArray& part : joined.split('|')) names.PushBack(part.toStdString());
    return names;
}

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
    QCOMPARE(preview.newNames, Split("D1_T1|D2_T2|D3_T3"));
    // Without a date or time in the format, only for a name that brings one in.
    const PreviewResult brought =
        BuildPreviewNames(Split("a|b%d|c"), "%f", NumSetting{}, clock, locale_);
    QCOMPARE(brought.newNames, Split("a|bD4|c"));
    QCOMPARE(clock.dateReads, 4);
    QCOMPARE(clock.timeReads, 4);
}

void PreviewBuildTest::unreadableSettingStopsTheBuild() {
    testing::CountingClock clock;
    // The first two names need no number; the third brings "%n" in its base name.
    const NameList names = Split("a|b|c%n");
    const PreviewResult preview =
        BuildPreviewNames(names, "%f", NumSetting{"1", "1", "x"}, clock, locale_);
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
    QTest::newRow("two collide after case mapping")
        << QByteArray("A.x|a.X|b.x") << QByteArray("%f.%e") << QByteArray("110")
        << QByteArray("000") << true;
    QTest::newRow("empty names collide and are unusable")
        << QByteArray("a|b") << QByteArray(".") << QByteArray("11") << QByteArray("11") << true;
    QTest::newRow("slash from the date")
        << QByteArray("a") << QByteArray("%f %d") << QByteArray("0") << QByteArray("1") << false;
    QTest::newRow("dot dot") << QByteArray("a") << QByteArray("...") << QByteArray("0")
                             << QByteArray("1") << false;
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
    for (const NewNameCheck& check : preview.checks) {
        unusableFlags += check.Usable() ? '0' : '1';
    }
    QCOMPARE(unusableFlags, unusable);
    QCOMPARE(preview.HasDuplicates(), hasDuplicates);
}

void PreviewBuildTest::windowsRules_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("plain") << QByteArray("photo 1.jpg") << true;
    QTest::newRow("colon") << QByteArray("10:00.jpg") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    QTest::newRow("device") << QByteArray("con.txt") << false;
    QTest::newRow("numbered device") << QByteArray("LPT3") << false;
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
    QVERIFY(windows[0].collides && windows[1].collides);
    const auto posix = CheckNewNames(names, locale_, NamingRules::Posix);
    QVERIFY(!posix[0].collides && !posix[1].collides);
}

QTEST_APPLESS_MAIN(PreviewBuildTest)
#include "tst_preview_build.moc"
