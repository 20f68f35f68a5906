// A source that another program changes while it is copied: the copy is of
// one version or of none. A torn copy is never published, a good file at
// the target stays as it was, and a moved source stays where it is.

#include <fcntl.h>
#include <unistd.h>

#include <QTest>

#include "fileops/platform_files.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr std::size_t kSize = 4 << 20;  // several chunks of the copy

// What the other program does to the source, the first time the copy tells
// how far it has come.
void ChangeSource(const fs::path& source, const QString& change) {
    if (change == "truncated and rewritten") {
        // A program saving a new, shorter version in place.
        WriteFile(source, std::string(kSize / 4, 'n'));
    } else if (change == "rewritten in place") {
        const int fd = ::open(source.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string bytes(4096, 'n');
        QVERIFY(fd >= 0 && ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()));
        ::close(fd);
    } else if (change == "appended") {
        std::ofstream(source, std::ios::binary | std::ios::app) << std::string(4096, 'n');
    }
}

}  // namespace

class SourceChangesTest : public QObject {
    Q_OBJECT
  private slots:
    void copyIsOfOneVersion_data();
    void copyIsOfOneVersion();
};

void SourceChangesTest::copyIsOfOneVersion_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("change");
    for (const char* operation : {"copy", "copy over a good file", "move across file systems"}) {
        for (const char* change : {"truncated and rewritten", "rewritten in place", "appended"}) {
            QTest::addRow("%s, %s", operation, change) << operation << change;
        }
    }
}

void SourceChangesTest::copyIsOfOneVersion() {
    QFETCH(QString, operation);
    QFETCH(QString, change);
    const bool move = operation.startsWith("move");
    TemporaryFolder base;
    std::unique_ptr<TemporaryFolder> memory;
    fs::path out = base.Path() + "/out";
    fs::create_directory(out);
    if (move) {
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        if (!memory->isValid() || DeviceOf(memory->Path()) == DeviceOf(base.Path()))
            QSKIP("no second file system at /dev/shm");
        out = memory->Path();
    }
    const fs::path in = base.Path() + "/in";
    fs::create_directory(in);
    const std::string original(kSize, 'o');
    WriteFile(in / "photo.jpg", original);
    // Taken a while ago, so that a change now shows in its times whatever
    // their granularity.
    fs::last_write_time(in / "photo.jpg", fs::file_time_type::clock::now() - std::chrono::hours(1));
    const bool replacing = operation == "copy over a good file";
    if (replacing) WriteFile(out / "new.jpg", "a good earlier copy");

    int error = 0;
    const platform::HeldFolder from = platform::OpenFolder(in.string() + "/", error);
    const platform::HeldFolder to = platform::OpenFolder(out.string() + "/", error);
    QVERIFY(from.IsOpen() && to.IsOpen());
    bool changed = false;
    const platform::CopyProgress progress = [&](std::int64_t, std::int64_t) {
        if (!changed) ChangeSource(in / "photo.jpg", change);
        changed = true;
        return true;
    };
    const platform::OperationResult result =
        move ? platform::MoveNoReplace(from, "photo.jpg", to, "new.jpg", progress)
             : platform::CopyReplacing(from, "photo.jpg", to, "new.jpg", replacing, progress);
    QVERIFY(changed);
    QVERIFY2(!result.ok, "a copy of a source that changed while it was read was reported done");
    QCOMPARE(int(result.refusal), int(platform::Refusal::Changed));
    QCOMPARE(result.leftoverError, 0);
    // Nothing torn under the new name; what stood there stays; the source
    // is the other program's new version, untouched by the run.
    if (replacing) {
        QCOMPARE(ReadFile(out / "new.jpg"), std::string("a good earlier copy"));
    } else {
        QVERIFY(!fs::exists(out / "new.jpg"));
    }
    QCOMPARE(EntryNames(out).size(), std::size_t(replacing ? 1 : 0));
    QVERIFY(fs::exists(in / "photo.jpg"));
    QVERIFY(ReadFile(in / "photo.jpg") != original);
}

QTEST_APPLESS_MAIN(SourceChangesTest)
#include "tst_source_changes.moc"
