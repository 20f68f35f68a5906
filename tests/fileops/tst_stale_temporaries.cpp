// The temporary files of runs: one a run made is locked under a name of the
// program's own pattern; a run removes only those a dead run left, and no
// file of anyone else's that merely looks like one, nor any on a file
// system other machines may write.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>

#include "fileops/platform_files.h"
#include "fileops/posix/temporary_files.h"
#include "tests/support/child_run.h"
#include "tests/support/file_fixture.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr auto kNoAge = std::chrono::seconds(0);

// A process id no process has now.
pid_t DeadProcessId() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A name of the program's temporaries, as made by process pid.
std::string TemporaryName(pid_t pid) {
    char name[64];
    std::snprintf(name, sizeof name, ".kestrin-%010d-3f9a0c1d2e4b5a69-0000002a.part", int(pid));
    return name;
}

platform::HeldFolder Hold(const fs::path& folder) {
    int error = 0;
    return platform::OpenFolder(folder.string() + "/", error);
}

// A child process that holds the lock of path until it is ended.
struct LockHolder {
    pid_t pid = -1;
    explicit LockHolder(const fs::path& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(path.c_str(), O_RDWR);
            const char locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            if (::write(ready[1], &locked, 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char locked = 'n';
        if (pid < 0 || ::read(ready[0], &locked, 1) != 1 || locked != 'y') End();
        ::close(ready[0]);
    }
    bool Holds() const { return pid > 0; }
    void End() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~LockHolder() { End(); }
};

// Tells whether a file was opened after it was made.
struct OpenWatch {
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    explicit OpenWatch(const fs::path& path) {
        if (fd >= 0 && ::inotify_add_watch(fd, path.c_str(), IN_OPEN) < 0) {
            ::close(fd);
            fd = -1;
        }
    }
    bool Works() const { return fd >= 0; }
    bool Opened() const {
        char events[4096];
        return ::read(fd, events, sizeof events) > 0;
    }
    ~OpenWatch() {
        if (fd >= 0) ::close(fd);
    }
};

// A FUSE file system passing every call through to folder, at root/mount.
std::unique_ptr<FuseMount> MountOver(const fs::path& folder, const fs::path& root) {
    return std::make_unique<FuseMount>(KESTRIN_FAILING_FS, folder.string(),
                                       (root / "mount").string(), (root / "control").string());
}

// Skips the test where FUSE cannot be had here; fails it where the mount failed.
#define REQUIRE_MOUNTED(mount)                                                                 \
    do {                                                                                       \
        if (!(mount)->Mounted()) {                                                             \
            const std::string message = "FUSE file system not mounted: " + (mount)->Problem(); \
            if ((mount)->Unavailable()) QSKIP(message.c_str());                                \
            QFAIL(message.c_str());                                                            \
        }                                                                                      \
    } while (false)

}  // namespace

class StaleTemporariesTest : public QObject {
    Q_OBJECT
  private slots:
    void removesOnlyDeadRunsFiles_data();
    void removesOnlyDeadRunsFiles();
    void madeTemporaryIsLockedUnderItsName_data();
    void madeTemporaryIsLockedUnderItsName();
};

void StaleTemporariesTest::removesOnlyDeadRunsFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("young");  // whether the age limit of a run holds
    QTest::addColumn<bool>("removed");
    QTest::newRow("a dead run's, old enough") << "dead" << false << true;
    QTest::newRow("a dead run's, young") << "dead" << true << false;
    QTest::newRow("held locked by a live run") << "locked" << false << false;
    QTest::newRow("of a process that runs here") << "running" << false << false;
    QTest::newRow("a user's, of the old pattern") << "oldPattern" << false << false;
    QTest::newRow("a user's, named by hand") << "notes" << false << false;
    QTest::newRow("a user's, in capitals") << "capitals" << false << false;
    // Under an exact name: never opened, never removed.
    QTest::newRow("a pipe") << "pipe" << false << false;
    QTest::newRow("a link to a file") << "link" << false << false;
    QTest::newRow("a folder") << "folder" << false << false;
    if (RunningAsRoot()) QTest::newRow("a device") << "device" << false << false;
    // A FUSE file system that is no local disk's may be shared with other
    // machines: only what a dead run made here since the machine started goes.
    QTest::newRow("on a shared file system, made elsewhere") << "fuse" << false << false;
    QTest::newRow("on a shared file system, made here") << "fuseHere" << false << true;
}

void StaleTemporariesTest::removesOnlyDeadRunsFiles() {
    QFETCH(QString, kind);
    QFETCH(bool, young);
    QFETCH(bool, removed);
    TemporaryFolder base;
    const fs::path root = base.Path();
    fs::path folder = root / "out";
    fs::create_directory(folder);

    std::string name = TemporaryName(DeadProcessId());
    if (kind == "running") name = TemporaryName(::getpid());
    if (kind == "oldPattern")
        name = ".kestrin-" + std::to_string(DeadProcessId()) + "-0badf00d-0.part";
    if (kind == "notes") name = ".kestrin-notes.part";
    if (kind == "capitals") name = ".kestrin-0000004242-3F9A0C1D2E4B5A69-0000002A.part";
    if (kind == "fuseHere") {
        // The mark of this machine's boot, from a name this process makes.
        std::string own;
        const int fd = platform::posix::CreateOwnTemporary(Hold(folder).Handle(), own);
        QVERIFY(fd >= 0);
        ::unlinkat(AT_FDCWD, (folder / own).c_str(), 0);
        ::close(fd);
        name.replace(20, 8, own.substr(20, 8));
    }
    const fs::path path = folder / name;
    // What must not be opened: the entry, or where it leads.
    fs::path watched = path;
    if (kind == "pipe") {
        QVERIFY(::mkfifo(path.c_str(), 0600) == 0);
    } else if (kind == "link") {
        watched = root / "target";
        WriteFile(watched, "kept");
        fs::create_symlink(watched, path);
    } else if (kind == "folder") {
        fs::create_directory(path);
    } else if (kind == "device") {
        QVERIFY(::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0);
    } else {
        WriteFile(path, "left over");
    }
    std::unique_ptr<LockHolder> holder;
    if (kind == "locked") {
        holder = std::make_unique<LockHolder>(path);
        QVERIFY(holder->Holds());
    }
    std::unique_ptr<FuseMount> mount;
    if (kind == "fuse" || kind == "fuseHere") {
        mount = MountOver(folder, root);
        REQUIRE_MOUNTED(mount);
        folder = root / "mount";
    }
    OpenWatch watch(watched);
    QVERIFY(watch.Works());

    if (young) {
        platform::RemoveStaleTemporaries(Hold(folder));
    } else {
        platform::RemoveStaleTemporaries(Hold(folder), kNoAge);
    }
    QCOMPARE(!fs::exists(fs::symlink_status(path)), removed);
    if (kind == "pipe" || kind == "link" || kind == "folder" || kind == "device")
        QVERIFY2(!watch.Opened(), "opened");
    if (kind == "link") QCOMPARE(ReadFile(watched), std::string("kept"));
}

void StaleTemporariesTest::madeTemporaryIsLockedUnderItsName_data() {
    QTest::addColumn<bool>("fuse");
    QTest::newRow("an unnamed file, named") << false;
    QTest::newRow("where a folder holds no unnamed files (FUSE)") << true;
}

// The file made is a plain file under a name of the exact pattern, locked
// (no other open of it takes the lock), and no clean-up removes it; the
// folder holds nothing else.
void StaleTemporariesTest::madeTemporaryIsLockedUnderItsName() {
    QFETCH(bool, fuse);
    TemporaryFolder base;
    const fs::path root = base.Path();
    fs::path folder = root / "out";
    fs::create_directory(folder);
    std::unique_ptr<FuseMount> mount;
    if (fuse) {
        mount = MountOver(folder, root);
        REQUIRE_MOUNTED(mount);
        folder = root / "mount";
    }
    const platform::HeldFolder held = Hold(folder);
    std::string name;
    const int fd = platform::posix::CreateOwnTemporary(held.Handle(), name);
    QVERIFY2(fd >= 0, std::strerror(errno));
    QVERIFY2(platform::IsOwnTemporaryName(name), name.c_str());
    QCOMPARE(name.substr(0, 20), TemporaryName(::getpid()).substr(0, 20));  // its process
    QCOMPARE(::write(fd, "data", 4), ssize_t(4));
    struct stat own, named;
    QVERIFY(::fstat(fd, &own) == 0);
    QVERIFY(::lstat((folder / name).c_str(), &named) == 0);
    QVERIFY(S_ISREG(named.st_mode));
    QCOMPARE(named.st_size, off_t(4));
    const int other = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(other >= 0);
    const bool lockTaken = ::flock(other, LOCK_EX | LOCK_NB) == 0;
    ::close(other);
    QVERIFY2(!lockTaken, "the lock of a new temporary was free");
    platform::RemoveStaleTemporaries(held, kNoAge);
    QVERIFY(fs::exists(folder / name));
    QCOMPARE(EntryNames(folder), std::set<std::string>{name});
    ::unlinkat(held.Handle(), name.c_str(), 0);
    ::close(fd);
}

QTEST_APPLESS_MAIN(StaleTemporariesTest)
#include "tst_stale_temporaries.moc"
