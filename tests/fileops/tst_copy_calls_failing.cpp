// The system calls of a data copy failing partway through a file: the
// kernel's copy refused after its first part, as a file system may refuse
// it for some ranges of a file, and no thread to be had for the early
// write-back of a large copy, as where the tasks of the program are
// limited. Neither is a reason to fail the file, nor to stop the run: plain
// reads and writes go on from where the kernel stopped, and the write-back,
// only advice, is left to the flush. This program stands in its own
// copy_file_range, sendfile and pthread_create for those of the C library,
// each passing the call on until told otherwise.

#include <dlfcn.h>
#include <pthread.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <QTest>
#include <atomic>
#include <cerrno>

#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/recording_run.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr int kNothing = -1;

// What the stand-ins answer; set before a run begins, its threads made after.
struct CallFaults {
    // The errno of the calls after the first `passing` ones; 0: all pass;
    // kNothing: they answer 0, nothing copied.
    int copyRangeError = 0, copyRangePassing = 0;
    int sendError = 0, sendPassing = 0;
    // Threads are refused where made by another thread than this one.
    bool threadsRefused = false;
    pthread_t madeBy{};
    std::atomic<int> copyRangeCalls{0}, sendCalls{0}, refused{0};
    std::atomic<int> threadsAsked{0};  // by another thread than madeBy
};

CallFaults faults;

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether the call is refused; then its answer, -1 with errno set, or 0.
bool Refuses(int error, int passing, std::atomic<int>& calls, ssize_t& answer) {
    if (calls.fetch_add(1) < passing || error == 0) return false;
    faults.refused.fetch_add(1);
    answer = error == kNothing ? 0 : -1;
    if (error != kNothing) errno = error;
    return true;
}

}  // namespace

extern "C" ssize_t copy_file_range(int in, loff_t* inOffset, int out, loff_t* outOffset,
                                   size_t length, unsigned int flags) {
    static const auto next =
        Next<ssize_t (*)(int, loff_t*, int, loff_t*, size_t, unsigned)>("copy_file_range");
    ssize_t answer = 0;
    if (Refuses(faults.copyRangeError, faults.copyRangePassing, faults.copyRangeCalls, answer))
        return answer;
    return next(in, inOffset, out, outOffset, length, flags);
}

extern "C" ssize_t sendfile(int out, int in, off_t* offset, size_t count) {
    static const auto next = Next<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    ssize_t answer = 0;
    if (Refuses(faults.sendError, faults.sendPassing, faults.sendCalls, answer)) return answer;
    return next(out, in, offset, count);
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
    static const auto next =
        Next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    const bool elsewhere = !pthread_equal(pthread_self(), faults.madeBy);
    if (elsewhere) faults.threadsAsked.fetch_add(1);
    if (faults.threadsRefused && elsewhere) {
        faults.refused.fetch_add(1);
        return EAGAIN;
    }
    return next(thread, attributes, start, argument);
}

class CopyCallsFailingTest : public QObject {
    Q_OBJECT
  private slots:
    void fileCopiedWhole_data();
    void fileCopiedWhole();
};

void CopyCallsFailingTest::fileCopiedWhole_data() {
    QTest::addColumn<int>("copyRangeError");
    QTest::addColumn<int>("sendError");  // copy_file_range refused from the start
    // A move across file systems of a file large enough to be handed to
    // the storage as it is copied, by a thread of its own.
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("threadsRefused");
    QTest::newRow("copy_file_range answers EINVAL after its first part")
        << EINVAL << 0 << false << false;
    QTest::newRow("copy_file_range answers ENOSYS after its first part")
        << ENOSYS << 0 << false << false;
    QTest::newRow("copy_file_range answers EOPNOTSUPP after its first part")
        << EOPNOTSUPP << 0 << false << false;
    // As some FUSE and network file systems answer for a range they cannot
    // copy: the file has not ended.
    QTest::newRow("copy_file_range copies nothing after its first part")
        << kNothing << 0 << false << false;
    QTest::newRow("copy_file_range answers EXDEV after its first part")
        << EXDEV << 0 << false << false;
    QTest::newRow("sendfile answers EINVAL after its first part") << 0 << EINVAL << false << false;
    QTest::newRow("sendfile copies nothing after its first part")
        << 0 << kNothing << false << false;
    QTest::newRow("large move across file systems") << 0 << 0 << true << false;
    QTest::newRow("no thread for the early write-back of a large move across file systems")
        << 0 << 0 << true << true;
}

void CopyCallsFailingTest::fileCopiedWhole() {
    QFETCH(int, copyRangeError);
    QFETCH(int, sendError);
    QFETCH(bool, large);
    QFETCH(bool, threadsRefused);

    TemporaryFolder base;
    QVERIFY(base.isValid());
    const fs::path in = fs::path(base.path().toStdString()) / "in";
    fs::path out = fs::path(base.path().toStdString()) / "out";
    // A large move across file systems is handed to the storage as it is
    // copied, by a thread of its own.
    std::unique_ptr<TemporaryFolder> memory;
    if (large) {
        if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a second file system");
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        QVERIFY(memory->isValid());
        out = fs::path(memory->path().toStdString()) / "out";
        if (DeviceOf(base.path().toStdString()) == DeviceOf(memory->path().toStdString()))
            QSKIP("the temporary folder and /dev/shm are one file system");
    }
    fs::create_directories(in);
    fs::create_directories(out);
    const std::string data = Pattern(large ? 72 * kMiB : 3 * kMiB + 5, 'a');
    WriteFile(in / "a.bin", data);
    WriteFile(in / "b.bin", Pattern(kMiB, 'b'));

    PlainLists lists;
    lists.mode = large ? TransferMode::Move : TransferMode::Copy;
    lists.inputs = {"a.bin", "b.bin"};
    lists.newNames = {"a.bin.new", "b.bin.new"};
    const auto roots = std::vector<std::pair<std::string, std::string>>{{"in", in.string()},
                                                                        {"out", out.string()}};
    const Snapshot before = TakeJoinedSnapshot(roots);

    RecordingSink sink;
    sink.lists = &lists;
    faults.copyRangeError = sendError != 0 ? ENOSYS : copyRangeError;
    faults.copyRangePassing = sendError != 0 ? 0 : 1;
    faults.sendError = sendError;
    faults.sendPassing = 1;
    faults.copyRangeCalls = faults.sendCalls = faults.refused = faults.threadsAsked = 0;
    faults.madeBy = pthread_self();
    faults.threadsRefused = threadsRefused;
    // One worker: the calls counted are those of the first file.
    RunTransfer(in.string(), out.string(), lists, sink, {}, 1);
    faults.threadsRefused = false;
    faults.copyRangeError = faults.sendError = 0;
    const int refused = faults.refused;
    const int threadsAsked = faults.threadsAsked;

    const Snapshot after = TakeJoinedSnapshot(roots);
    const bool anyFault = copyRangeError != 0 || sendError != 0 || threadsRefused;
    QVERIFY2(refused > 0 || !anyFault, "the copy never made the call refused");
    QVERIFY2(threadsAsked > 0 || !large, "the large copy was not handed to the storage early");
    QCOMPARE(sink.files.size(), std::size_t(2));
    for (const ReportedFile& file : sink.files)
        QVERIFY2(file.outcome.done, (file.inputName + ": " + Describe(file.outcome)).c_str());
    const std::string problems = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
    QVERIFY(ReadFile(out / "a.bin.new") == data);
}

QTEST_GUILESS_MAIN(CopyCallsFailingTest)
#include "tst_copy_calls_failing.moc"
