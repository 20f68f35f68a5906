// The record of the files a run has written: every name and identity noted
// is found again, whether first looked up before, during or after the
// notes (its tables built then and kept through their growth), and
// nothing else is.

#include <QTest>

#include "fileops/written_files.h"

using namespace kestrin;
using namespace kestrin::run_detail;

class WrittenFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void findsWhatWasNotedAndNothingElse_data();
    void findsWhatWasNotedAndNothingElse();
};

void WrittenFilesTest::findsWhatWasNotedAndNothingElse_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("twoDevices");  // every third file on another device
    QTest::addColumn<int>("firstLook");    // after this many notes; -1: after all of them
    QTest::newRow("none") << 0 << false << -1;
    QTest::newRow("one") << 1 << false << -1;
    QTest::newRow("through many growths, looked up at the end") << 100000 << false << -1;
    QTest::newRow("through many growths, looked up before") << 100000 << false << 0;
    QTest::newRow("looked up halfway") << 100000 << false << 50000;
    QTest::newRow("on two devices") << 3000 << true << 1000;
    // Inodes beyond four bytes, as XFS gives them.
    QTest::newRow("large inodes") << 3000 << false << 1500;
}

void WrittenFilesTest::findsWhatWasNotedAndNothingElse() {
    QFETCH(int, files);
    QFETCH(bool, twoDevices);
    QFETCH(int, firstLook);
    const bool large = QByteArray(QTest::currentDataTag()) == "large inodes";
    // The new names of the lists: every tenth position is never written,
    // and two positions hold one name.
    const auto name = [](std::int64_t i) { return "file " + std::to_string(i == 7 ? 3 : i); };
    WrittenFiles written(name, files);
    const auto identity = [&](int i) {
        const std::uint64_t inode = 1000 + 7 * std::uint64_t(i);
        return platform::FileIdentity{twoDevices && i % 3 == 0 ? 2u : 1u,
                                      large && i % 2 == 0 ? inode << 33 : inode};
    };
    const auto isWritten = [](int i) { return i % 10 != 9; };
    const auto look = [&](int noted) {
        // The first file noted is found; a position left out is not.
        if (noted > 0) QVERIFY(written.HasName(name(0)));
        QVERIFY(!written.HasName(name(9)));
        QVERIFY(!written.HasIdentity(identity(files + 1)));
    };
    for (int i = 0; i < files; ++i) {
        if (i == firstLook) look(i);
        if (isWritten(i)) written.Note(identity(i), i);
    }
    // A file noted again, under its name already noted: one file.
    if (files > 0) written.Note(identity(0), WrittenFiles::kNotedBefore);
    for (int i = 0; i < files; ++i) {
        QCOMPARE(written.HasName(name(i)), isWritten(i) || (i == 3 && isWritten(7)));
        QCOMPARE(written.HasIdentity(identity(i)), isWritten(i));
    }
    for (int i = files; i < files + 100; ++i) {
        QVERIFY(!written.HasName(name(i)));
        QVERIFY(!written.HasIdentity(identity(i)));
        // The same inode on the other device is another file.
        const platform::FileIdentity other{identity(i).device == 1 ? 2u : 1u, identity(i).inode};
        QVERIFY(!written.HasIdentity(other));
    }
    QVERIFY(!written.HasName(""));
    QVERIFY(!written.HasIdentity({1, 0}));
}

QTEST_APPLESS_MAIN(WrittenFilesTest)
#include "tst_written_files.moc"
