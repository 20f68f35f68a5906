// The record of the files a run has written: every name and identity noted
// is found again, through the growth of its tables, and nothing else is.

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
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("through many growths") << 100000 << false;
    QTest::newRow("on two devices") << 3000 << true;
}

void WrittenFilesTest::findsWhatWasNotedAndNothingElse() {
    QFETCH(int, files);
    QFETCH(bool, twoDevices);
    WrittenFiles written;
    const auto identity = [&](int i) {
        return platform::FileIdentity{twoDevices && i % 3 == 0 ? 2u : 1u,
                                      std::uint64_t(1000 + 7 * i)};
    };
    const auto name = [](int i) { return "file " + std::to_string(i); };
    for (int i = 0; i < files; ++i) written.Note(identity(i), name(i));
    // A name noted twice is one name.
    if (files > 0) written.Note(identity(0), name(0));
    for (int i = 0; i < files; ++i) {
        QVERIFY2(written.HasName(name(i)), name(i).c_str());
        QVERIFY2(written.HasIdentity(identity(i)), name(i).c_str());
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
