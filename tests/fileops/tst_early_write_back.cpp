// A large copy's early write-back ended while parts of what it was told are
// still to be handed on, as at the end of a copy the disk has not kept up
// with, or at a Cancel: it ends at once, leaving the rest to the flush, and
// the file holds what was written.

#include <fcntl.h>
#include <unistd.h>

#include <QTest>

#include "fileops/posix/early_write_back.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

}  // namespace

class EarlyWriteBackTest : public QObject {
    Q_OBJECT
  private slots:
    void endsWithPartsLeft_data();
    void endsWithPartsLeft();
};

void EarlyWriteBackTest::endsWithPartsLeft_data() {
    QTest::addColumn<QList<qint64>>("told");  // what was written, as told in turn
    QTest::newRow("all of the file told at once") << QList<qint64>{48 * kMiB};
    QTest::newRow("told a part at a time")
        << QList<qint64>{8 * kMiB, 16 * kMiB, 24 * kMiB, 32 * kMiB, 40 * kMiB, 48 * kMiB};
    QTest::newRow("less than a part: nothing handed on") << QList<qint64>{4 * kMiB};
}

void EarlyWriteBackTest::endsWithPartsLeft() {
    QFETCH(QList<qint64>, told);
    TemporaryFolder folder;
    QVERIFY(folder.isValid());
    const fs::path path = folder.Path() + "/copy";
    const std::string data = Pattern(std::size_t(told.back()), 'w');
    WriteFile(path, data);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    {
        platform::posix::EarlyWriteBack writeBack(fd);
        for (const qint64 upTo : told) writeBack.Written(off_t(upTo));
        // Gone before the disk could take most of it: a hang here is a
        // write-back that waits for what it was told, or never ends.
    }
    QCOMPARE(::close(fd), 0);
    QVERIFY(ReadFile(path) == data);
}

QTEST_APPLESS_MAIN(EarlyWriteBackTest)
#include "tst_early_write_back.moc"
