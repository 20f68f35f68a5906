// Real runs under faults and odd names, each checked against the promise of
// a run (tests/support/transfer_invariant.h).

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <QTest>

#include "tests/support/child_run.h"
#include "tests/support/file_fixture.h"
#include "tests/support/outcome_text.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// A small tmpfs mounted for the test, unmounted after it.
struct TmpfsMount {
    std::string path;
    bool mounted = false;
    TmpfsMount(const std::string& at, const char* options) : path(at) {
        fs::create_directories(at);
        mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
    }
    ~TmpfsMount() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
};

const std::string k255(255, 'n');

// The snapshot as it is with folder from renamed to to.
Snapshot Renamed(const Snapshot& snapshot, const std::string& from, const std::string& to) {
    Snapshot renamed;
    for (const auto& [path, entry] : snapshot) {
        if (path == from || path.starts_with(from + "/")) {
            renamed[to + path.substr(from.size())] = entry;
        } else {
            renamed[path] = entry;
        }
    }
    return renamed;
}

// A process id no process has now.
pid_t DeadProcessId() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A name of the program's temporaries, as made by process pid.
std::string TemporaryName(pid_t pid, unsigned counter) {
    char name[64];
    std::snprintf(name, sizeof name, ".kestrin-%010d-3f9a0c1d2e4b5a69-%08x.part", int(pid),
                  counter);
    return name;
}

struct LockedFile {
    int fd = -1;
    ~LockedFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

class TransferFaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void runKeepsItsPromise_data();
    void runKeepsItsPromise();
};

void TransferFaultsTest::runKeepsItsPromise_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QStringList>("reasons");  // per file: "ok" or a part of the reason
    const QStringList okAll = {"ok", "ok", "ok"};
    QTest::newRow("disk full, copy") << "full" << false << QStringList{"ok", "disk full", "ok"};
    QTest::newRow("disk full, move across file systems")
        << "full" << true << QStringList{"ok", "disk full", "ok"};
    QTest::newRow("read-only output, copy")
        << "readonly" << false << QStringList{"read-only", "read-only", "read-only"};
    QTest::newRow("read-only output, move")
        << "readonly" << true << QStringList{"read-only", "read-only", "read-only"};
    QTest::newRow("unreadable source")
        << "unreadable" << false << QStringList{"ok", "permission denied", "ok"};
    QTest::newRow("source deleted after listing, copy")
        << "deleted" << false << QStringList{"ok", "not found", "ok"};
    QTest::newRow("source deleted after listing, move")
        << "deleted" << true << QStringList{"ok", "not found", "ok"};
    QTest::newRow("output folder removed during the run")
        << "outputRemoved" << false << QStringList{"ok", "not found", "not found"};
    QTest::newRow("target is a folder, copy")
        << "targetFolder" << false << QStringList{"ok", "folder", "ok"};
    QTest::newRow("target is a folder, move")
        << "targetFolder" << true << QStringList{"ok", "exists", "ok"};
    QTest::newRow("target is a link elsewhere, copy") << "targetLink" << false << okAll;
    QTest::newRow("target is a link elsewhere, move")
        << "targetLink" << true << QStringList{"ok", "exists", "ok"};
    // A copy holds what the link led to; a move takes the link itself.
    QTest::newRow("sources are links to files, copy") << "sourceLinks" << false << okAll;
    QTest::newRow("sources are links to files, move") << "sourceLinks" << true << okAll;
    QTest::newRow("target is a hard link to a source, copy")
        << "targetHardLink" << false << QStringList{"ok", "input files", "ok"};
    QTest::newRow("target is a hard link to a source, move")
        << "targetHardLink" << true << QStringList{"ok", "exists", "ok"};
    // A pipe, a socket, a link to the pipe and (as root) a device node: each
    // refused and left where it is; the plain files around them go.
    QStringList special = {"ok", "not a plain file", "not a plain file", "not a plain file", "ok"};
    if (RunningAsRoot()) special.insert(4, "not a plain file");
    QTest::newRow("special files, copy") << "special" << false << special;
    QTest::newRow("special files, move") << "special" << true << special;
    QTest::newRow("special files, copy in place") << "specialInPlace" << false << special;
    QTest::newRow("target is a pipe, copy")
        << "targetPipe" << false << QStringList{"ok", "pipe, socket or device", "ok"};
    QTest::newRow("target is a pipe, move")
        << "targetPipe" << true << QStringList{"ok", "exists", "ok"};
    // Between two files the folder the run was given is renamed away and a
    // link to another folder put in its place: the run goes on in the folder
    // it started in, and the other folder is neither read nor written.
    QTest::newRow("output folder swapped for a link, copy") << "outputSwapped" << false << okAll;
    QTest::newRow("output folder swapped for a link, move") << "outputSwapped" << true << okAll;
    QTest::newRow("input folder swapped for a link, copy") << "inputSwapped" << false << okAll;
    QTest::newRow("input folder swapped for a link, move") << "inputSwapped" << true << okAll;
    // A run removes no file that is not certainly a dead run's temporary.
    QTest::newRow("temporary files in the output folder") << "temporaries" << false << okAll;
    const QStringList edges = {"ok", "longer than 255", "ok", "ok", "ok", "ok", "ok", "ok"};
    QTest::newRow("names at the edges, copy") << "edgeNames" << false << edges;
    QTest::newRow("names at the edges, move") << "edgeNames" << true << edges;
}

void TransferFaultsTest::runKeepsItsPromise() {
    QFETCH(QString, fault);
    QFETCH(bool, move);
    QFETCH(QStringList, reasons);

    TemporaryFolder base;
    const std::string root = base.path().toStdString();
    const fs::path in = root + "/in";
    const fs::path out = root + "/out";
    fs::create_directory(in);
    std::unique_ptr<TmpfsMount> mount;
    if (fault == "full" || fault == "readonly") {
        mount = std::make_unique<TmpfsMount>(out, fault == "full" ? "size=64k" : "ro,size=64k");
        if (!mount->mounted) QSKIP("mounting a small tmpfs needs root; skipped");
    } else {
        fs::create_directory(out);
    }

    PlainLists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    auto add = [&](const std::string& name, const std::string& content,
                   const std::string& newName) {
        if (!content.empty()) WriteFile(in / name, content);
        lists.inputs.push_back(name);
        lists.newNames.push_back(newName);
    };
    if (fault == "edgeNames") {
        add(k255, "255", k255);
        add("short", "s", std::string(256, 'n'));
        add("line\nbreak", "nl", "line\nbreak.new");
        add("-leading", "dash", "-leading.new");
        add(" spaced ", "sp", " spaced .new");
        add("caf\xc3\xa9", "composed", "caf\xc3\xa9.new");
        add("cafe\xcc\x81", "decomposed", "cafe\xcc\x81.new");
        add("\xff\xfe.bin", "bytes", "\xfe\xff.bin");
    } else if (fault == "sourceLinks") {
        add("a", "a", "a.new");
        WriteFile(root + "/elsewhere", "kept elsewhere");
        fs::create_symlink(root + "/elsewhere", in / "far");
        add("far", "", "far.new");
        fs::create_symlink("a", in / "near");
        add("near", "", "near.new");
    } else if (fault == "special" || fault == "specialInPlace") {
        add("a", "a", "a.new");
        QVERIFY(::mkfifo((in / "pipe").c_str(), 0600) == 0);
        add("pipe", "", "pipe.new");
        QVERIFY(MakeSocket(in / "socket"));
        add("socket", "", "socket.new");
        fs::create_symlink("pipe", in / "to-pipe");
        add("to-pipe", "", "to-pipe.new");
        if (RunningAsRoot()) {
            QVERIFY(::mknod((in / "zero").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0);
            add("zero", "", "zero.new");
        }
        add("z", "z", "z.new");
    } else {
        add("a", std::string(8 * 1024, 'a'), "a.new");
        add("b", fault == "full" ? std::string(200 * 1024, 'b') : "bbb", "b.new");
        add("c", std::string(8 * 1024, 'c'), "c.new");
    }

    std::vector<OutsideChange> changes;
    RecordingSink sink;
    sink.lists = &lists;
    if (fault == "full" && !move) WriteFile(out / "b.new", "old b");  // a replacement that fails
    // Root reads every file: as root, the run is made in a child program
    // under a user of its own, on folders that user owns.
    std::unique_ptr<ThrowawayUser> user;
    TemporaryFolder childFolder;
    QString childProgram;
    if (fault == "unreadable") {
        if (RunningAsRoot()) {
            user = std::make_unique<ThrowawayUser>();
            if (!user->Made()) {
                const std::string message = "a user for the run: " + user->Problem();
                if (FindTool("useradd").isEmpty()) QSKIP(message.c_str());
                QFAIL(message.c_str());
            }
            // A copy the user may run wherever the build is.
            childProgram = childFolder.path() + "/transfer_child";
            fs::copy_file(KESTRIN_TRANSFER_CHILD, childProgram.toStdString());
            fs::permissions(childFolder.path().toStdString(),
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
            QVERIFY(::chown(root.c_str(), user->Uid(), user->Gid()) == 0);
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                QVERIFY(::lchown(entry.path().c_str(), user->Uid(), user->Gid()) == 0);
            }
        }
        fs::permissions(in / "b", fs::perms::none);
    }
    if (fault == "deleted") fs::remove(in / "b");
    if (fault == "outputRemoved") {
        sink.onPump = [&](std::size_t done) {
            if (done == 1) fs::remove_all(out);
        };
        changes.push_back({1, [](Snapshot& s) {
                               std::erase_if(
                                   s, [](const auto& e) { return e.first.starts_with("out"); });
                           }});
    }
    if (fault == "targetFolder") fs::create_directory(out / "b.new");
    if (fault == "targetLink") {
        WriteFile(root + "/elsewhere", "keep");
        fs::create_symlink(root + "/elsewhere", out / "b.new");
    }
    if (fault == "targetHardLink") fs::create_hard_link(in / "c", out / "b.new");
    if (fault == "targetPipe") QVERIFY(::mkfifo((out / "b.new").c_str(), 0600) == 0);
    std::string checkedIn = "in";
    if (fault == "outputSwapped") {
        fs::create_directory(root + "/victim");
        WriteFile(root + "/victim/notes.txt", "notes");
        sink.onPump = [&](std::size_t done) {
            if (done != 1) return;
            fs::rename(out, root + "/out.old");
            fs::create_directory_symlink("victim", out);
        };
        changes.push_back({1, [](Snapshot& s) {
                               s["out"] = {SnapshotEntry::Kind::Link, "victim"};
                           }});
    }
    if (fault == "inputSwapped") {
        fs::create_directory(root + "/other");
        for (const char* name : {"a", "b", "c"}) WriteFile(root + "/other/" + name, "other");
        sink.onPump = [&](std::size_t done) {
            if (done != 1) return;
            fs::rename(in, root + "/in.old");
            fs::create_directory_symlink("other", in);
        };
        changes.push_back({1, [](Snapshot& s) { s["in"] = {SnapshotEntry::Kind::Link, "other"}; }});
        checkedIn = "in.old";
    }
    LockedFile locked;
    if (fault == "temporaries") {
        // Left by a run that died a moment ago: too young to be taken for
        // stale. Held by a live run. A pipe under such a name. A user's
        // files named only like them.
        WriteFile(out / TemporaryName(DeadProcessId(), 0), "left over");
        const fs::path live = out / TemporaryName(::getpid(), 0xcafe);
        WriteFile(live, "being written");
        locked.fd = ::open(live.c_str(), O_RDWR | O_CLOEXEC);
        QVERIFY(locked.fd >= 0 && ::flock(locked.fd, LOCK_EX | LOCK_NB) == 0);
        QVERIFY(::mkfifo((out / TemporaryName(DeadProcessId(), 1)).c_str(), 0600) == 0);
        for (const char* name :
             {".kestrin-notes.part", ".kestrin-2024-draft.part", ".kestrin-4242-0badf00d-0.part"}) {
            WriteFile(out / name, "the user's");
        }
    }
    // Copied into the input folder under the same names.
    const fs::path target = fault == "specialInPlace" ? in : out;
    if (fault == "specialInPlace") {  // the special ones onto themselves
        for (std::size_t i = 1; i + 1 < lists.newNames.size(); ++i)
            lists.newNames[i] = lists.inputs[i];
    }

    Snapshot before = TakeSnapshot(root);
    if (user) {
        if (!user->CanWrap()) QSKIP("neither setpriv nor runuser is installed");
        const std::string problem = user->RunChild(childProgram, in.string(), target.string(),
                                                   lists.mode, sink.files, 30000);
        QVERIFY2(problem.empty(), problem.c_str());
    } else {
        bool running = false;
        RunTransfer(in.string(), target.string(), lists, sink, running);
    }
    const Snapshot after = TakeSnapshot(root);
    // A folder renamed during the run is checked under its new name.
    if (fault == "outputSwapped") before = Renamed(before, "out", "out.old");
    if (fault == "inputSwapped") before = Renamed(before, "in", "in.old");

    QCOMPARE(int(sink.files.size()), reasons.size());
    for (int i = 0; i < reasons.size(); ++i) {
        const ReportedFile& file = sink.files[std::size_t(i)];
        const std::string text = OutcomeText(file.outcome, file.inputName, file.newName);
        if (reasons[i] == "ok") {
            QVERIFY2(file.outcome.done, text.c_str());
        } else {
            QVERIFY2(!file.outcome.done && QString::fromStdString(text).contains(reasons[i]),
                     (file.outcome.done ? "done" : text.c_str()));
        }
    }
    const std::string checkedOut = fault == "outputSwapped" ? "out.old"
                                   : target == in           ? "in"
                                                            : "out";
    const std::string problems =
        CheckRun(before, after, sink.files, checkedIn, checkedOut, changes);
    QVERIFY2(problems.empty(), problems.c_str());
    if (fault == "unreadable") fs::permissions(in / "b", fs::perms::owner_all);
    std::error_code ignored;
    mount.reset();
    fs::remove_all(root, ignored);
}

QTEST_APPLESS_MAIN(TransferFaultsTest)
#include "tst_transfer_faults.moc"
