// Real runs under faults and odd names, each checked against the promise of
// a run (tests/support/transfer_invariant.h) and against the failure and
// errno value every file is expected to report.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <QTest>

#include "tests/support/bind_mount.h"
#include "tests/support/child_run.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/fuse_mount.h"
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

// A folder seen through an overlay, as the lower layer of the merged folder.
struct OverlayMount {
    std::string path;
    bool mounted = false;
    OverlayMount(const std::string& lower, const std::string& layers) : path(layers + "/merged") {
        for (const char* part : {"/upper", "/work", "/merged"})
            fs::create_directories(layers + part);
        const std::string options =
            "lowerdir=" + lower + ",upperdir=" + layers + "/upper,workdir=" + layers + "/work";
        mounted = ::mount("overlay", path.c_str(), "overlay", 0, options.c_str()) == 0;
    }
    ~OverlayMount() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
};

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

// The folders of one run, what a row sets up in them before the run and
// changes during it, and where the promise is checked afterwards.
struct Scene {
    TemporaryFolder base;
    const std::string root = base.Path();
    const fs::path in = root + "/in";
    fs::path out = root + "/out";
    fs::path target = out;  // the run's output folder
    PlainLists lists;
    RecordingSink sink;
    std::vector<OutsideChange> changes;
    std::unique_ptr<TmpfsMount> mount;
    // The input folder seen through a second mount, outside the checked tree.
    TemporaryFolder viewBase;
    std::unique_ptr<BindMount> view;
    std::unique_ptr<FuseMount> fuseView;
    std::unique_ptr<OverlayMount> overlay;
    LockedFile locked;
    // Where the run is made by a throwaway user (as root, who reads every file).
    std::unique_ptr<ThrowawayUser> user;
    TemporaryFolder childFolder;
    QString childProgram;
    // A folder renamed during the run is checked under its new name.
    std::string renamedFrom, renamedTo;
    std::string checkedIn = "in", checkedOut = "out";
    std::string skip;  // why the row cannot run here

    Scene() {
        fs::create_directory(in);
        sink.lists = &lists;
    }
    ~Scene() {
        overlay.reset();
        fuseView.reset();
        view.reset();
        mount.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Add(const std::string& name, const std::string& content, const std::string& newName) {
        if (!content.empty()) WriteFile(in / name, content);
        lists.inputs.push_back(name);
        lists.newNames.push_back(newName);
    }
    // Files a, b and c of some KiB, to be copied to a.new, b.new and c.new.
    void ThreeFiles(std::size_t sizeOfB = 3) {
        Add("a", std::string(8 * 1024, 'a'), "a.new");
        Add("b", std::string(sizeOfB, 'b'), "b.new");
        Add("c", std::string(8 * 1024, 'c'), "c.new");
    }
    void OutputFolder() { fs::create_directory(out); }
    void SmallTmpfsOutput(const char* options) {
        mount = std::make_unique<TmpfsMount>(out, options);
        if (!mount->mounted) skip = "mounting a small tmpfs needs root";
    }
    // Between two files, folder (in or out) is renamed away and a link to
    // elsewhere put in its place.
    void SwappedForLinkAfterOneFile(const std::string& folder, const std::string& elsewhere) {
        renamedFrom = folder;
        renamedTo = folder + ".old";
        const fs::path path = root + "/" + folder;
        sink.onFile = [this, path, elsewhere](std::int64_t done) {
            if (done != 1) return;
            fs::rename(path, path.string() + ".old");
            fs::create_directory_symlink(elsewhere, path);
        };
        changes.push_back({1, [folder, elsewhere](Snapshot& s) {
                               s[folder] = {SnapshotEntry::Kind::Link, elsewhere};
                           }});
    }
};

using SetUp = void (*)(Scene&);

// Six files of the input folder, each to keep its name.
void SixKeepingTheirNames(Scene& s) {
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "p" + std::to_string(i) + ".jpg";
        s.Add(name, std::string(std::size_t(5000 * i), char('a' + i)), name);
    }
    s.checkedOut = "in";
}

// A pipe, a socket, a link to the pipe and (as root) a device node between
// two plain files.
void SpecialFiles(Scene& s) {
    s.OutputFolder();
    s.Add("a", "a", "a.new");
    QVERIFY(::mkfifo((s.in / "pipe").c_str(), 0600) == 0);
    s.Add("pipe", "", "pipe.new");
    QVERIFY(MakeSocket(s.in / "socket"));
    s.Add("socket", "", "socket.new");
    fs::create_symlink("pipe", s.in / "to-pipe");
    s.Add("to-pipe", "", "to-pipe.new");
    if (RunningAsRoot()) {
        QVERIFY(::mknod((s.in / "zero").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0);
        s.Add("zero", "", "zero.new");
    }
    s.Add("z", "z", "z.new");
}

// What SpecialFiles expects: the special ones refused, the plain files done.
ExpectedList SpecialExpected() {
    ExpectedList expected(RunningAsRoot() ? 4 : 3, Fails(FileFailure::NotPlainFile));
    expected.insert(expected.begin(), kDone);
    expected.push_back(kDone);
    return expected;
}

}  // namespace

Q_DECLARE_METATYPE(SetUp)

class TransferFaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void runKeepsItsPromise_data();
    void runKeepsItsPromise();
    void runWithFewDescriptors_data();
    void runWithFewDescriptors();
};

void TransferFaultsTest::runKeepsItsPromise_data() {
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<bool>("move");
    QTest::addColumn<ExpectedList>("expected");  // per file, in the order of the list
    const ExpectedList done3 = {kDone, kDone, kDone};
    const auto secondFails = [](Expected failure) { return ExpectedList{kDone, failure, kDone}; };

    const SetUp diskFull = [](Scene& s) {
        s.SmallTmpfsOutput("size=64k");
        s.ThreeFiles(200 * 1024);
        if (s.lists.mode == TransferMode::Copy) WriteFile(s.out / "b.new", "old b");
    };
    QTest::newRow("disk full, copy") << diskFull << false << secondFails(FailsWith(ENOSPC));
    QTest::newRow("disk full, move across file systems")
        << diskFull << true << secondFails(FailsWith(ENOSPC));
    // A file large enough that its blocks are asked for before it is
    // written: the disk has not room for them all.
    const SetUp diskFullForALargeFile = [](Scene& s) {
        s.SmallTmpfsOutput("size=48m");
        s.ThreeFiles(64 * 1024 * 1024);
    };
    QTest::newRow("disk full for a large file, copy")
        << diskFullForALargeFile << false << secondFails(FailsWith(ENOSPC));

    const SetUp readOnly = [](Scene& s) {
        s.SmallTmpfsOutput("ro,size=64k");
        s.ThreeFiles();
    };
    const ExpectedList readOnlyAll(3, FailsWith(EROFS));
    QTest::newRow("read-only output, copy") << readOnly << false << readOnlyAll;
    QTest::newRow("read-only output, move") << readOnly << true << readOnlyAll;

    // Root reads every file: as root, the run is made in a child program
    // under a user of its own, on folders that user owns.
    QTest::newRow("unreadable source") << SetUp([](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        if (RunningAsRoot()) {
            s.user = std::make_unique<ThrowawayUser>();
            if (!s.user->Made()) {
                const std::string message = "a user for the run: " + s.user->Problem();
                if (FindTool("useradd").isEmpty()) {
                    s.skip = message;
                    return;
                }
                QFAIL(message.c_str());
            }
            if (!s.user->CanWrap()) {
                s.skip = "neither setpriv nor runuser is installed";
                return;
            }
            // A copy the user may run wherever the build is.
            s.childProgram = s.childFolder.path() + "/transfer_child";
            fs::copy_file(KESTRIN_TRANSFER_CHILD, s.childProgram.toStdString());
            fs::permissions(s.childFolder.Path(),
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
            QVERIFY(::chown(s.root.c_str(), s.user->Uid(), s.user->Gid()) == 0);
            for (const auto& entry : fs::recursive_directory_iterator(s.root)) {
                QVERIFY(::lchown(entry.path().c_str(), s.user->Uid(), s.user->Gid()) == 0);
            }
        }
        fs::permissions(s.in / "b", fs::perms::none);
    }) << false << secondFails(FailsWith(EACCES));

    const SetUp deleted = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        fs::remove(s.in / "b");
    };
    QTest::newRow("source deleted after listing, copy")
        << deleted << false << secondFails(FailsWith(ENOENT));
    QTest::newRow("source deleted after listing, move")
        << deleted << true << secondFails(FailsWith(ENOENT));

    QTest::newRow("output folder removed during the run") << SetUp([](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        s.sink.onFile = [&s](std::int64_t done) {
            if (done == 1) fs::remove_all(s.out);
        };
        s.changes.push_back(
            {1, [](Snapshot& snapshot) {
                 std::erase_if(snapshot, [](const auto& e) { return e.first.starts_with("out"); });
             }});
    }) << false << ExpectedList{kDone, FailsWith(ENOENT), FailsWith(ENOENT)};

    const SetUp targetFolder = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        fs::create_directory(s.out / "b.new");
    };
    QTest::newRow("target is a folder, copy")
        << targetFolder << false << secondFails(Fails(FileFailure::FolderAtTarget));
    QTest::newRow("target is a folder, move")
        << targetFolder << true << secondFails(FailsWith(EEXIST));
    // Onto a FUSE file system, where what stands at a target is learned from
    // the link that publishes the copy: the folder refused, the file there
    // replaced only once the copy is whole.
    QTest::newRow("targets on a FUSE file system, a folder and a file, copy")
        << SetUp([](Scene& s) {
               s.OutputFolder();
               s.ThreeFiles();
               fs::create_directory(s.out / "b.new");
               WriteFile(s.out / "c.new", "an older c");
               s.fuseView = std::make_unique<FuseMount>(KESTRIN_FAILING_FS, s.out.string(),
                                                        s.viewBase.Path() + "/view",
                                                        s.viewBase.Path() + "/control");
               if (!s.fuseView->Mounted()) s.skip = "no FUSE view: " + s.fuseView->Problem();
               s.target = s.viewBase.Path() + "/view";
           })
        << false << ExpectedList{kDone, Fails(FileFailure::FolderAtTarget), kDone};

    const SetUp targetLink = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        WriteFile(s.root + "/elsewhere", "keep");
        fs::create_symlink(s.root + "/elsewhere", s.out / "b.new");
    };
    QTest::newRow("target is a link elsewhere, copy") << targetLink << false << done3;
    QTest::newRow("target is a link elsewhere, move")
        << targetLink << true << secondFails(FailsWith(EEXIST));

    // A copy holds what the link led to; a move takes the link itself.
    const SetUp sourceLinks = [](Scene& s) {
        s.OutputFolder();
        s.Add("a", "a", "a.new");
        WriteFile(s.root + "/elsewhere", "kept elsewhere");
        fs::create_symlink(s.root + "/elsewhere", s.in / "far");
        s.Add("far", "", "far.new");
        fs::create_symlink("a", s.in / "near");
        s.Add("near", "", "near.new");
    };
    QTest::newRow("sources are links to files, copy") << sourceLinks << false << done3;
    QTest::newRow("sources are links to files, move") << sourceLinks << true << done3;

    const SetUp targetHardLink = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        fs::create_hard_link(s.in / "c", s.out / "b.new");
    };
    QTest::newRow("target is a hard link to a source, copy")
        << targetHardLink << false << secondFails(Fails(FileFailure::WouldReplaceInput));
    QTest::newRow("target is a hard link to a source, move")
        << targetHardLink << true << secondFails(FailsWith(EEXIST));

    // Each special file refused and left where it is; the plain files around
    // them go.
    QTest::newRow("special files, copy") << SetUp(SpecialFiles) << false << SpecialExpected();
    QTest::newRow("special files, move") << SetUp(SpecialFiles) << true << SpecialExpected();
    QTest::newRow("special files, copy in place") << SetUp([](Scene& s) {
        SpecialFiles(s);
        // The special ones onto themselves.
        for (std::size_t i = 1; i + 1 < s.lists.newNames.size(); ++i)
            s.lists.newNames[i] = s.lists.inputs[i];
        s.target = s.in;
        s.checkedOut = "in";
    }) << false << SpecialExpected();

    // A move in place through a second mount of the folder, where each
    // rename answers EXDEV: a file of the new name is one of the folder's
    // own, never the copy of an earlier move, even with the same bytes and
    // time.
    QTest::newRow("input folder through a second mount, move onto a twin") << SetUp([](Scene& s) {
        s.Add("a", "same bytes", "b");
        s.Add("b", "same bytes", "c");
        const auto time = fs::file_time_type(std::chrono::seconds(1400000000));
        fs::last_write_time(s.in / "a", time);
        fs::last_write_time(s.in / "b", time);
        s.view = std::make_unique<BindMount>(s.in.string(), s.viewBase.Path() + "/in");
        if (!s.view->mounted) s.skip = "a bind mount needs root";
        s.target = s.view->path;
        s.checkedOut = "in";
    }) << true << ExpectedList{FailsWith(EEXIST), kDone};

    // The input folder seen through a second view of its own device number
    // that passes inode numbers and times through (a FUSE file system over
    // it; an overlay whose lower layer it is), every name kept: the file at
    // each new name is the source itself, never the copy of an earlier move.
    const ExpectedList allStay(6, FailsWith(EEXIST));
    QTest::newRow("input folder through a FUSE view, move keeping every name")
        << SetUp([](Scene& s) {
               SixKeepingTheirNames(s);
               s.fuseView = std::make_unique<FuseMount>(KESTRIN_FAILING_FS, s.in.string(),
                                                        s.viewBase.Path() + "/view",
                                                        s.viewBase.Path() + "/control");
               if (!s.fuseView->Mounted()) s.skip = "no FUSE view: " + s.fuseView->Problem();
               s.target = s.viewBase.Path() + "/view";
           })
        << true << allStay;
    // Copy in place through such a view, two names swapped: each new name is
    // the other input, not yet read, which must not be written over.
    QTest::newRow("input folder through a FUSE view, copy swapping two names")
        << SetUp([](Scene& s) {
               s.Add("a.jpg", "photo a", "b.jpg");
               s.Add("b.jpg", "photo b", "a.jpg");
               s.checkedOut = "in";
               s.fuseView = std::make_unique<FuseMount>(KESTRIN_FAILING_FS, s.in.string(),
                                                        s.viewBase.Path() + "/view",
                                                        s.viewBase.Path() + "/control");
               if (!s.fuseView->Mounted()) s.skip = "no FUSE view: " + s.fuseView->Problem();
               s.target = s.viewBase.Path() + "/view";
           })
        << false
        << ExpectedList{Fails(FileFailure::WouldReplaceInput),
                        Fails(FileFailure::WouldReplaceInput)};
    QTest::newRow("input folder as an overlay's lower layer, move keeping every name")
        << SetUp([](Scene& s) {
               SixKeepingTheirNames(s);
               s.overlay = std::make_unique<OverlayMount>(s.in.string(), s.viewBase.Path());
               if (!s.overlay->mounted) s.skip = "an overlay mount needs root";
               s.target = s.overlay->path;
           })
        << true << allStay;
    // Two inputs of the same bytes and time onto one name across file
    // systems: the second finds the first one's copy, which is no copy of its own.
    QTest::newRow("two look-alike inputs onto one name, move across file systems")
        << SetUp([](Scene& s) {
               s.SmallTmpfsOutput("size=4m");
               s.Add("a", "same bytes", "p");
               s.Add("b", "same bytes", "p");
               const auto time = fs::file_time_type(std::chrono::seconds(1400000000));
               fs::last_write_time(s.in / "a", time);
               fs::last_write_time(s.in / "b", time);
           })
        << true << ExpectedList{kDone, FailsWith(EEXIST)};

    // A folder, and a link to one, among the inputs: refused, left as they
    // are. Copy refuses anything but a plain file; Move names a folder.
    const SetUp folders = [](Scene& s) {
        s.OutputFolder();
        s.Add("a", "a", "a.new");
        fs::create_directory(s.in / "sub");
        WriteFile(s.in / "sub/inside", "inside");
        s.Add("sub", "", "sub.new");
        fs::create_symlink("sub", s.in / "to-sub");
        s.Add("to-sub", "", "to-sub.new");
        s.Add("z", "z", "z.new");
    };
    const Expected notPlain = Fails(FileFailure::NotPlainFile);
    const Expected isFolder = Fails(FileFailure::IsFolder);
    QTest::newRow("folders among the inputs, copy")
        << folders << false << ExpectedList{kDone, notPlain, notPlain, kDone};
    QTest::newRow("folders among the inputs, move")
        << folders << true << ExpectedList{kDone, isFolder, isFolder, kDone};

    const SetUp targetPipe = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        QVERIFY(::mkfifo((s.out / "b.new").c_str(), 0600) == 0);
    };
    QTest::newRow("target is a pipe, copy")
        << targetPipe << false << secondFails(Fails(FileFailure::SpecialAtTarget));
    QTest::newRow("target is a pipe, move") << targetPipe << true << secondFails(FailsWith(EEXIST));

    // Between two files the folder the run was given is renamed away and a
    // link to another folder put in its place: the run goes on in the folder
    // it started in, and the other folder is neither read nor written.
    const SetUp outputSwapped = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        fs::create_directory(s.root + "/victim");
        WriteFile(s.root + "/victim/notes.txt", "notes");
        s.SwappedForLinkAfterOneFile("out", "victim");
        s.checkedOut = "out.old";
    };
    QTest::newRow("output folder swapped for a link, copy") << outputSwapped << false << done3;
    QTest::newRow("output folder swapped for a link, move") << outputSwapped << true << done3;
    const SetUp inputSwapped = [](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        fs::create_directory(s.root + "/other");
        for (const char* name : {"a", "b", "c"}) WriteFile(s.root + "/other/" + name, "other");
        s.SwappedForLinkAfterOneFile("in", "other");
        s.checkedIn = "in.old";
    };
    QTest::newRow("input folder swapped for a link, copy") << inputSwapped << false << done3;
    QTest::newRow("input folder swapped for a link, move") << inputSwapped << true << done3;

    // A run removes no file that is not certainly a dead run's temporary.
    QTest::newRow("temporary files in the output folder") << SetUp([](Scene& s) {
        s.OutputFolder();
        s.ThreeFiles();
        // Left by a run that died a moment ago: too young to be taken for
        // stale. Held by a live run. A pipe under such a name. A user's
        // files named only like them.
        WriteFile(s.out / TemporaryName(DeadProcessId(), 0), "left over");
        const fs::path live = s.out / TemporaryName(::getpid(), 0xcafe);
        WriteFile(live, "being written");
        s.locked.fd = ::open(live.c_str(), O_RDWR | O_CLOEXEC);
        QVERIFY(s.locked.fd >= 0 && ::flock(s.locked.fd, LOCK_EX | LOCK_NB) == 0);
        QVERIFY(::mkfifo((s.out / TemporaryName(DeadProcessId(), 1)).c_str(), 0600) == 0);
        for (const char* name :
             {".kestrin-notes.part", ".kestrin-2024-draft.part", ".kestrin-4242-0badf00d-0.part"}) {
            WriteFile(s.out / name, "the user's");
        }
    }) << false << done3;

    const SetUp edgeNames = [](Scene& s) {
        s.OutputFolder();
        s.Add(k255, "255", k255);
        s.Add("short", "s", std::string(256, 'n'));
        s.Add("line\nbreak", "nl", "line\nbreak.new");
        s.Add("-leading", "dash", "-leading.new");
        s.Add(" spaced ", "sp", " spaced .new");
        s.Add("caf\xc3\xa9", "composed", "caf\xc3\xa9.new");
        s.Add("cafe\xcc\x81", "decomposed", "cafe\xcc\x81.new");
        s.Add("\xff\xfe.bin", "bytes", "\xfe\xff.bin");
    };
    ExpectedList edges(8, kDone);
    edges[1] = Fails(FileFailure::UnusableNewName);
    QTest::newRow("names at the edges, copy") << edgeNames << false << edges;
    QTest::newRow("names at the edges, move") << edgeNames << true << edges;
}

void TransferFaultsTest::runKeepsItsPromise() {
    QFETCH(SetUp, setUp);
    QFETCH(bool, move);
    QFETCH(ExpectedList, expected);

    Scene scene;
    scene.lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    setUp(scene);
    if (QTest::currentTestFailed()) return;
    if (!scene.skip.empty()) QSKIP(scene.skip.c_str());

    Snapshot before = TakeSnapshot(scene.root);
    if (scene.user) {
        const std::string problem =
            scene.user->RunChild(scene.childProgram, scene.in.string(), scene.target.string(),
                                 scene.lists.mode, scene.sink.files, 30000);
        QVERIFY2(problem.empty(), problem.c_str());
    } else {
        RunTransfer(scene.in.string(), scene.target.string(), scene.lists, scene.sink, {},
                    TestWorkers());
    }
    const Snapshot after = TakeSnapshot(scene.root);
    if (!scene.renamedFrom.empty()) before = Renamed(before, scene.renamedFrom, scene.renamedTo);

    QCOMPARE(scene.sink.files.size(), expected.size());
    std::string wrong;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ReportedFile& file = scene.sink.files[i];
        if (const std::string mismatch = Mismatch(file.outcome, expected[i]); !mismatch.empty())
            wrong += file.inputName + " -> " + file.newName + ": " + mismatch + "\n";
    }
    QVERIFY2(wrong.empty(), wrong.c_str());
    const std::string problems =
        CheckRun(before, after, scene.sink.files, scene.checkedIn, scene.checkedOut, scene.changes);
    QVERIFY2(problems.empty(), problems.c_str());
    if (fs::exists(scene.in / "b")) fs::permissions(scene.in / "b", fs::perms::owner_all);
}

void TransferFaultsTest::runWithFewDescriptors_data() {
    QTest::addColumn<int>("limit");  // the soft and hard limit of open files
    QTest::addColumn<bool>("move");
    for (const int limit : {64, 128}) {
        for (const bool move : {false, true}) {
            QTest::newRow(QString("at most %1 open files, %2 across file systems")
                              .arg(limit)
                              .arg(move ? "move" : "copy")
                              .toUtf8()
                              .constData())
                << limit << move;
        }
    }
}

// A run in a process that may hold few files open: a worker's copy must
// wait for the others to let go of theirs, never fail for a lack of
// descriptors (EMFILE) while the run can live within the limit.
void TransferFaultsTest::runWithFewDescriptors() {
    QFETCH(int, limit);
    QFETCH(bool, move);
    if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a second file system");
    TemporaryFolder memory("/dev/shm"), disk;
    QVERIFY(memory.isValid() && disk.isValid());
    if (DeviceOf(memory.Path()) == DeviceOf(disk.Path()))
        QSKIP("the temporary folder and /dev/shm are one file system");
    const fs::path in = memory.Path() + "/in", out = disk.Path() + "/out";
    fs::create_directories(in);
    fs::create_directories(out);
    constexpr int kFiles = 3000;
    for (int k = 0; k < kFiles; ++k) WriteFile(in / ("f" + std::to_string(k)), std::to_string(k));
    const auto roots = std::vector<std::pair<std::string, std::string>>{{"in", in.string()},
                                                                        {"out", out.string()}};
    const Snapshot before = TakeJoinedSnapshot(roots);

    QProcess child;
    child.setChildProcessModifier([limit] {
        const struct rlimit few = {rlim_t(limit), rlim_t(limit)};
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0) ::_exit(3);
    });
    child.start(KESTRIN_TRANSFER_CHILD,
                {QString::fromStdString(in.string()), QString::fromStdString(out.string()),
                 move ? "move" : "copy"});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());
    const std::vector<ReportedFile> files = ParseChildReports(
        child.readAllStandardOutput(), move ? TransferMode::Move : TransferMode::Copy);
    const Snapshot after = TakeJoinedSnapshot(roots);

    QCOMPARE(int(files.size()), kFiles);
    std::map<std::string, int> failures;  // by what was reported
    for (const ReportedFile& file : files) {
        if (!file.outcome.done) ++failures[Describe(file.outcome)];
    }
    std::string failed;
    for (const auto& [what, count] : failures) failed += std::to_string(count) + " " + what + "\n";
    QVERIFY2(failed.empty(), failed.c_str());
    const std::string problems = CheckRun(before, after, files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
}

QTEST_APPLESS_MAIN(TransferFaultsTest)
#include "tst_transfer_faults.moc"
