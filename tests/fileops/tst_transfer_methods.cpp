// The fast ways to copy data (cloning, copy_file_range) failing where they
// cannot work: a failure is a fact about the pair of files in hand, never a
// reason to fail the file while plain reading and writing can still copy it,
// nor a reason to stop trying the fast ways for the files after it. So for
// naming a file written unnamed: where that cannot be done at all, a file
// under a temporary name does, and replaces an older file as well. Every run
// is checked against the promise of a run (tests/support/transfer_invariant.h).

#include <QTest>

#include "tests/support/child_run.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"
#include "tests/support/xfs_mount.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

}  // namespace

class TransferMethodsTest : public QObject {
    Q_OBJECT
  private slots:
    void fastMethodFailsForOnePairOnly_data();
    void fastMethodFailsForOnePairOnly();
};

void TransferMethodsTest::fastMethodFailsForOnePairOnly_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("replacing");  // older files of the new names stand in the output
    QTest::newRow("copy_file_range and naming from a descriptor refused by a seccomp filter, copy")
        << "seccomp" << false << false;
    QTest::newRow(
        "copy_file_range and naming from a descriptor refused by a seccomp filter, move across "
        "file systems")
        << "seccomp" << true << false;
    // As on some FUSE, network and special file systems: 0 for a file that
    // is not empty, before anything was copied.
    QTest::newRow("copy_file_range and sendfile copy nothing, copy")
        << "kernelCopiesCopyNothing" << false << false;
    // Unnamed files are made, but cannot be named: neither from their
    // descriptor nor through /proc.
    QTest::newRow("without /proc, naming from a descriptor refused, copy replacing older files")
        << "withoutProc" << false << true;
    QTest::newRow("first input links to another file system, copy")
        << "linkAcross" << false << false;
    QTest::newRow("first input links to another file system, copy on XFS: the rest cloned")
        << "linkAcrossXfs" << false << false;
}

void TransferMethodsTest::fastMethodFailsForOnePairOnly() {
    QFETCH(QString, setup);
    QFETCH(bool, move);
    QFETCH(bool, replacing);

    TemporaryFolder base;
    std::unique_ptr<TemporaryFolder> memory;
    std::unique_ptr<XfsMount> xfs;
    fs::path here = base.path().toStdString();
    // The first input's data lies on another file system, or the moves go to one.
    if (setup.startsWith("linkAcross") || move) {
        if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a second file system");
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        QVERIFY(memory->isValid());
        if (DeviceOf(here) == DeviceOf(memory->path().toStdString()))
            QSKIP("the temporary folder and /dev/shm are one file system");
    }
    if (setup == "linkAcrossXfs") {
        if (!RunningAsRoot()) QSKIP("mounting an XFS image needs root; skipped");
        xfs = std::make_unique<XfsMount>((here / "xfs.img").string(), (here / "xfs").string());
        if (!xfs->Mounted()) QSKIP(xfs->Problem().c_str());
        here /= "xfs";
        // Whether this XFS clones at all.
        WriteFile(here / "probe", Pattern(kMiB, 'p'));
        const int from = ::open((here / "probe").c_str(), O_RDONLY | O_CLOEXEC);
        const int to = ::open((here / "probe.clone").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const bool clones = ::ioctl(to, FICLONE, from) == 0;
        ::close(from);
        ::close(to);
        fs::remove(here / "probe");
        fs::remove(here / "probe.clone");
        if (!clones) QSKIP("this XFS does not clone files");
    }
    const fs::path in = here / "in";
    const fs::path out = move ? fs::path(memory->path().toStdString()) / "out" : here / "out";
    fs::create_directories(in);
    fs::create_directories(out);

    PlainLists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    std::map<std::string, std::string> contents;  // new name -> data
    if (setup.startsWith("linkAcross")) {
        const fs::path far = fs::path(memory->path().toStdString()) / "far.bin";
        WriteFile(far, Pattern(2 * kMiB, 'f'));
        fs::create_symlink(far, in / "a.bin");
        contents["a.bin.new"] = ReadFile(far);
    } else {
        WriteFile(in / "a.bin", Pattern(3 * kMiB + 5, 'a'));
        contents["a.bin.new"] = ReadFile(in / "a.bin");
    }
    WriteFile(in / "b.bin", Pattern(kMiB, 'b'));
    WriteFile(in / "c.bin", Pattern(2 * kMiB, 'c'));
    contents["b.bin.new"] = ReadFile(in / "b.bin");
    contents["c.bin.new"] = ReadFile(in / "c.bin");
    if (replacing) {
        for (const auto& [name, data] : contents) WriteFile(out / name, "older " + name);
    }
    ::sync();

    const auto roots = std::vector<std::pair<std::string, std::string>>{{"in", in.string()},
                                                                        {"out", out.string()}};
    const Snapshot before = TakeJoinedSnapshot(roots);
    std::vector<ReportedFile> files;
    if (!setup.startsWith("linkAcross")) {
#ifdef KESTRIN_REFUSE_FAST_CALLS
        QStringList arguments;
        if (setup == "kernelCopiesCopyNothing") arguments << "--kernel-copies-copy-nothing";
        if (setup == "withoutProc") arguments << "--without-proc";
        arguments << KESTRIN_TRANSFER_CHILD << QString::fromStdString(in.string())
                  << QString::fromStdString(out.string()) << (move ? "move" : "copy") << ".new";
#ifdef __SANITIZE_ADDRESS__
        // The sanitizers read their options, and LeakSanitizer the threads,
        // through /proc.
        if (setup == "withoutProc") QSKIP("a sanitized program does not run without /proc");
#endif
        QProcess child;
        child.start(KESTRIN_REFUSE_FAST_CALLS, arguments);
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        if (child.exitCode() == 3) QSKIP(("no such sandbox here: " + errors).constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 errors.constData());
        files = ParseChildReports(child.readAllStandardOutput(), lists.mode);
#else
        QSKIP("built without libseccomp (libseccomp-dev)");
#endif
    } else {
        lists.inputs = {"a.bin", "b.bin", "c.bin"};
        lists.newNames = {"a.bin.new", "b.bin.new", "c.bin.new"};
        RecordingSink sink;
        sink.lists = &lists;
        RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
        files = sink.files;
    }
    const Snapshot after = TakeJoinedSnapshot(roots);

    QCOMPARE(files.size(), std::size_t(3));
    std::string failed;
    for (const ReportedFile& file : files) {
        if (!file.outcome.done) failed += file.inputName + ": " + Describe(file.outcome) + "\n";
    }
    QVERIFY2(failed.empty(), failed.c_str());
    const std::string problems = CheckRun(before, after, files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
    for (const auto& [name, data] : contents) {
        QVERIFY2(ReadFile(out / name) == data, name.c_str());
    }
    if (setup == "linkAcrossXfs") {
        // The first pair could not be cloned; the next ones, on one XFS, were.
        for (const char* name : {"b.bin.new", "c.bin.new"}) {
            QVERIFY2(AllExtentsShared((out / name).string()),
                     (std::string(name) + " was copied, not cloned").c_str());
        }
    }
}

QTEST_GUILESS_MAIN(TransferMethodsTest)
#include "tst_transfer_methods.moc"
