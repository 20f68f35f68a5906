// Runs onto storage that reports trouble late: a FUSE file system that fails
// a write, a flush or an fsync of a file or of the output folder, or that
// stores each file only when it is closed and fails that, as a failing
// upload does; and ext4 on a loop device whose writes fail underneath, so
// that the flush of a batch answers EIO and the file system turns
// read-only. Each failure must be reported with its errno, and the run must
// keep its promise (tests/support/transfer_invariant.h): no source lost,
// nothing incomplete under a final name. A folder whose flush is refused
// (EINVAL, as on some network file systems) is made durable with its whole
// file system, and a failure of that flush fails the files too.

#include <sys/mman.h>

#include <QTest>

#include <chrono>
#include <thread>

#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// Its exit code, or -1; what it said goes to output.
int Run(const QString& tool, const QStringList& arguments, QString* output = nullptr) {
    return RunTool(tool, arguments, output, 60000);
}

// An ext4 file system in an image file, made where it is stored (image) and
// attached to a loop device through another path to it (device), then
// mounted with errors=remount-ro, as a disk is; unmounted and detached again
// at the end.
class LoopExt4 {
  public:
    LoopExt4(const std::string& image, const std::string& through, const std::string& mountPoint)
        : mountPoint_(QString::fromStdString(mountPoint)) {
        fs::create_directories(mountPoint);
        QString said;
        // Every table written now, so that nothing is left to write after the mount.
        if (Run("truncate", {"-s", "32M", QString::fromStdString(image)}, &said) != 0 ||
            Run("mkfs.ext4",
                {"-q", "-E", "lazy_itable_init=0,lazy_journal_init=0",
                 QString::fromStdString(image)},
                &said) != 0) {
            problem_ = "mkfs.ext4 failed: " + said.toStdString();
            return;
        }
        if (Run("losetup", {"-f", "--show", QString::fromStdString(through)}, &said) != 0 ||
            said.isEmpty()) {
            problem_ = "no loop device for the image: " + said.toStdString();
            return;
        }
        device_ = said;
        if (Run("mount", {"-o", "errors=remount-ro", device_, mountPoint_}, &said) != 0) {
            problem_ = "the ext4 image could not be mounted: " + said.toStdString();
            return;
        }
        mounted_ = true;
    }
    LoopExt4(const LoopExt4&) = delete;
    LoopExt4& operator=(const LoopExt4&) = delete;
    ~LoopExt4() {
        if (mounted_ && Run("umount", {mountPoint_}) != 0) Run("umount", {"-l", mountPoint_});
        if (!device_.isEmpty()) Run("losetup", {"-d", device_});
    }

    bool Mounted() const { return mounted_; }
    const std::string& Problem() const { return problem_; }

  private:
    QString mountPoint_, device_;
    bool mounted_ = false;
    std::string problem_;
};

}  // namespace

class TransferStorageTest : public QObject {
    Q_OBJECT
  private slots:
    void runOntoFailingStorage_data();
    void runOntoFailingStorage();
};

void TransferStorageTest::runOntoFailingStorage_data() {
    QTest::addColumn<QString>("storage");    // "through", "onClose" or "ext4"
    QTest::addColumn<QString>("operation");  // what fails; empty: nothing
    QTest::addColumn<int>("error");          // with this errno
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("replacing");  // older files of the new names stand in the output
    QTest::addColumn<int>("wanted");      // each file's errno; 0: each done
    // A write-back of another file on the output file system fails once the
    // run has begun, as a flush of the whole file system then reports (for
    // the files of the first batch: those after it may be done).
    QTest::addColumn<bool>("writeBackFails");
    for (const bool move : {false, true}) {
        const std::string mode = move ? ", move" : ", copy";
        auto row = [&](const std::string& name) -> QTestData& {
            return QTest::newRow((name + mode).c_str());
        };
        row("nothing fails") << "through"
                             << "" << 0 << move << false << 0 << false;
        row("storing on close, nothing fails") << "onClose"
                                               << "" << 0 << move << false << 0 << false;
        // The file is stored when it is closed, and that fails: close()
        // answers ENOSPC and the stored file stays empty.
        row("storing on close, the store answers ENOSPC")
            << "onClose"
            << "store" << ENOSPC << move << false << ENOSPC << false;
        row("writes answer EIO") << "through"
                                 << "write" << EIO << move << false << EIO << false;
    }
    // A move's copy must be on the storage before its source goes; syncfs
    // does not reach a FUSE file system, fsync does.
    QTest::newRow("fsync answers EIO, move") << "through"
                                             << "fsync" << EIO << true << false << EIO << false;
    // Each copy flushed, its name is made durable by a flush of the output
    // folder, before its source goes.
    QTest::newRow("the folder's fsync answers EIO, move")
        << "through"
        << "fsyncdir" << EIO << true << false << EIO << false;
    QTest::newRow("the folder's fsync answers EROFS, move")
        << "through"
        << "fsyncdir" << EROFS << true << false << EROFS << false;
    // A folder the file system cannot flush on its own: its entries are
    // made durable with the whole file system, whose failure counts.
    QTest::newRow("the folder's fsync answers EINVAL, move")
        << "through"
        << "fsyncdir" << EINVAL << true << false << 0 << false;
    QTest::newRow("the folder's fsync answers EINVAL, the file system's flush EIO, move")
        << "through"
        << "fsyncdir" << EINVAL << true << false << EIO << true;
    // A replacement is flushed before it is renamed over the older file.
    QTest::newRow("fsync answers EIO, copy replacing older files")
        << "through"
        << "fsync" << EIO << false << true << EIO << false;
    // The loop device's writes fail: the batch's flush answers EIO, and
    // the file system turns read-only, so the copies may not be removable.
    QTest::newRow("ext4 whose disk fails writes, move")
        << "ext4"
        << "write" << EIO << true << false << EIO << false;
}

void TransferStorageTest::runOntoFailingStorage() {
    QFETCH(QString, storage);
    QFETCH(QString, operation);
    QFETCH(int, error);
    QFETCH(bool, move);
    QFETCH(bool, replacing);
    QFETCH(int, wanted);
    QFETCH(bool, writeBackFails);

    const bool ext4 = storage == "ext4";
    if (ext4 && !RunningAsRoot()) QSKIP("a loop device is attached and mounted as root only");
    TemporaryFolder base;
    const std::string root = base.Path() + "/tree";
    const fs::path in = root + "/in";
    const fs::path out = root + "/out";
    fs::create_directories(in);
    // The FUSE file system is the output folder, or holds the disk image.
    const std::string fuseAt = ext4 ? base.Path() + "/fuse" : out.string();
    FuseMount mount(
        KESTRIN_FAILING_FS, base.Path() + "/backing", fuseAt, base.Path() + "/control",
        storage == "onClose" ? FuseMount::Storing::OnClose : FuseMount::Storing::Through);
    if (!mount.Mounted()) {
        const std::string message = "FUSE file system not mounted: " + mount.Problem();
        if (mount.Unavailable()) QSKIP(message.c_str());
        QFAIL(message.c_str());
    }
    std::unique_ptr<LoopExt4> disk;
    if (ext4) {
        disk = std::make_unique<LoopExt4>(base.Path() + "/backing/disk.img", fuseAt + "/disk.img",
                                          out.string());
        QVERIFY2(disk->Mounted(), disk->Problem().c_str());
        // What the mount wrote reaches the disk while it still can.
        QCOMPARE(Run("sync", {"-f", QString::fromStdString(out.string())}), 0);
    }

    PlainLists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    const char seeds[] = {'a', 'b', 'c'};
    for (const char seed : seeds) {
        const std::string name = std::string(1, seed) + ".bin";
        WriteFile(in / name, Pattern(100 * 1000, seed));
        lists.inputs.push_back(name);
        lists.newNames.push_back(std::string(1, char(seed - 'a' + 'A')) + ".bin");
        if (replacing) WriteFile(out / lists.newNames.back(), "older " + name);
    }
    if (!operation.isEmpty()) mount.Fail(operation.toStdString(), error);

    RecordingSink sink;
    sink.lists = &lists;
    const Snapshot before = TakeSnapshot(root);
    // Another file of the output file system, mapped before the run; once
    // the run holds its output folder, a change of it fails to be written
    // back. Removed again before the tree is looked at.
    const fs::path other = out / "other";
    int otherFd = -1;
    char* mapped = nullptr;
    if (writeBackFails) {
        WriteFile(other, Pattern(4096, 'o'));
        otherFd = ::open(other.c_str(), O_RDWR | O_CLOEXEC);
        QVERIFY(otherFd >= 0);
        void* map = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, otherFd, 0);
        QVERIFY(map != MAP_FAILED);
        mapped = static_cast<char*>(map);
        sink.onStarted = [&] {
            mount.Fail("write", EIO);
            // The file system reads what fails when it sees its control
            // file changed: a write-back may still pass for a moment.
            bool failed = false;
            for (int attempt = 0; attempt < 50 && !failed; ++attempt) {
                mapped[0] = char('x' + attempt % 2);
                failed = ::msync(mapped, 4096, MS_SYNC) == -1 && errno == EIO;
                if (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            QVERIFY2(failed, "the write-back of another file never failed");
            mount.Pass("write");
        };
    }
    RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
    mount.FailNothing();
    if (writeBackFails) {
        QCOMPARE(::munmap(mapped, 4096), 0);
        QCOMPARE(::close(otherFd), 0);
        fs::remove(other);
    }
    const Snapshot after = TakeSnapshot(root);

    QCOMPARE(int(sink.files.size()), int(lists.inputs.size()));
    std::string wrong;
    for (const ReportedFile& file : sink.files) {
        const FileOutcome& outcome = file.outcome;
        const bool failed =
            !outcome.done && outcome.failure == FileFailure::System && outcome.error == wanted;
        const bool expected = wanted == 0 ? outcome.done
                              : writeBackFails && &file != &sink.files.front()
                                  ? failed || outcome.done
                                  : failed;
        if (!expected) {
            wrong += file.inputName + " -> " + file.newName + ": " + Describe(outcome) +
                     " (wanted " + Describe(wanted == 0 ? kDone : FailsWith(wanted)) + ")\n";
        }
    }
    if (!ext4) {
        wrong += CheckRun(before, after, sink.files, "in", "out");
    } else {
        // Copies that could not be removed from the read-only file system
        // may stand, each reported as such; every source must stand, and
        // every file reported done.
        for (const ReportedFile& file : sink.files) {
            if (file.outcome.done) continue;
            const bool stands = after.contains("out/" + file.newName);
            if (stands != (file.outcome.leftoverError != 0)) {
                wrong += file.newName + (stands ? ": its copy stands, not reported\n"
                                                : ": reported left behind, but gone\n");
            }
        }
        for (const auto& [path, entry] : before) {
            if (!path.starts_with("in/")) continue;
            const auto now = after.find(path);
            if (now == after.end() || !(now->second == entry))
                wrong += "source lost: " + path + "\n";
        }
        for (const ReportedFile& file : sink.files) {
            if (!file.outcome.done) continue;
            const auto copy = after.find("out/" + file.newName);
            if (copy == after.end() ||
                copy->second.content != before.at("in/" + file.inputName).content)
                wrong += "reported done but missing: " + file.newName + "\n";
        }
    }
    QVERIFY2(wrong.empty(), wrong.c_str());
}

QTEST_APPLESS_MAIN(TransferStorageTest)
#include "tst_transfer_storage.moc"
