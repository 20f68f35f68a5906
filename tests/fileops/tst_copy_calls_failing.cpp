// The system calls of a data copy failing partway through a file: the
// kernel's copy refused after its first part, as a file system may refuse
// it for some ranges of a file, and no thread to be had for the early
// write-back of a large copy, as where the tasks of the program are
// limited. Neither is a reason to fail the file, nor to stop the run: plain
// reads and writes go on from where the kernel stopped, and the write-back,
// only advice, is left to the flush. And the write-back at the end of a
// copy, as on Cancel: each of its calls may wait while slow storage writes
// what it was handed, and the end of the copy waits for the call in hand,
// so a call hands at most a part, and none is made once the copy has
// ended. And a part of the copy slower than a frame, as when the storage
// begins to hold writes back: the next part is sized to what went in a
// frame, not one long part after another. This program stands in its own copy_file_range, sendfile,
// pthread_create and sync_file_range for those of the C library, each
// passing the call on until told otherwise.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <QTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "fileops/posix/early_write_back.h"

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

// The ranges handed to sync_file_range while recording, the first of them
// held until released.
struct WriteBackCalls {
    std::mutex lock;
    std::condition_variable changed;
    bool recording = false, held = false, released = false;
    std::vector<std::pair<off_t, off_t>> ranges;  // offset, length
};

WriteBackCalls writeBacks;

// The lengths copy_file_range is asked for while recording; the call of
// index slowCall takes slowFor, as on storage that has begun to hold writes.
struct CopyRangeLengths {
    std::mutex lock;
    bool recording = false;
    int slowCall = -1;
    std::chrono::milliseconds slowFor{0};
    std::vector<std::size_t> asked;
};

CopyRangeLengths copyLengths;

// The state of thread tid of this process, as /proc tells it ('S': asleep).
char ThreadState(pid_t tid) {
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : '?';
}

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
    bool slow = false;
    {
        const std::lock_guard<std::mutex> lock(copyLengths.lock);
        if (copyLengths.recording) {
            slow = int(copyLengths.asked.size()) == copyLengths.slowCall;
            copyLengths.asked.push_back(length);
        }
    }
    const ssize_t copied = next(in, inOffset, out, outOffset, length, flags);
    if (slow) std::this_thread::sleep_for(copyLengths.slowFor);
    return copied;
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

extern "C" int sync_file_range(int fd, __off64_t offset, __off64_t length, unsigned int flags) {
    static const auto next = Next<int (*)(int, __off64_t, __off64_t, unsigned)>("sync_file_range");
    {
        std::unique_lock<std::mutex> lock(writeBacks.lock);
        if (writeBacks.recording) {
            writeBacks.ranges.emplace_back(offset, length);
            if (writeBacks.ranges.size() == 1) {
                writeBacks.held = true;
                writeBacks.changed.notify_all();
                writeBacks.changed.wait(lock, [] { return writeBacks.released; });
            }
            writeBacks.changed.notify_all();
        }
    }
    return next(fd, offset, length, flags);
}

class CopyCallsFailingTest : public QObject {
    Q_OBJECT
  private slots:
    void fileCopiedWhole_data();
    void fileCopiedWhole();
    void writeBackEndsWithTheCopy_data();
    void writeBackEndsWithTheCopy();
    void partAfterSlowStorage();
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

void CopyCallsFailingTest::writeBackEndsWithTheCopy_data() {
    QTest::addColumn<bool>("ended");  // while the first part is handed on
    QTest::newRow("the copy goes on") << false;
    QTest::newRow("the copy ends, as on Cancel") << true;
}

// The first part handed on is held while the copy goes on to 96 MiB.
void CopyCallsFailingTest::writeBackEndsWithTheCopy() {
    QFETCH(bool, ended);
    constexpr off_t kPart = 8 * kMiB;  // what the write-back hands on at a time
    constexpr off_t kCopied = 12 * kPart;
    TemporaryFolder base;
    QVERIFY(base.isValid());
    const std::string path = base.path().toStdString() + "/copy";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QVERIFY(::ftruncate(fd, kCopied) == 0);
    {
        const std::lock_guard<std::mutex> lock(writeBacks.lock);
        writeBacks.ranges.clear();
        writeBacks.held = writeBacks.released = false;
        writeBacks.recording = true;
    }
    const auto release = [] {
        const std::lock_guard<std::mutex> lock(writeBacks.lock);
        writeBacks.released = true;
        writeBacks.changed.notify_all();
    };
    auto writeBack = std::make_unique<platform::posix::EarlyWriteBack>(fd);
    writeBack->Written(kPart);
    {
        std::unique_lock<std::mutex> lock(writeBacks.lock);
        QVERIFY(writeBacks.changed.wait_for(lock, std::chrono::seconds(30),
                                            [] { return writeBacks.held; }));
    }
    for (off_t at = 2 * kPart; at <= kCopied; at += kPart) writeBack->Written(at);
    if (ended) {
        // Released once the thread that ends the copy waits for the write-back.
        std::atomic<pid_t> tid{0};
        std::thread ending([&] {
            tid = ::gettid();
            writeBack.reset();
        });
        while (tid == 0 || ThreadState(tid) != 'S') std::this_thread::yield();
        release();
        ending.join();
    } else {
        release();
        std::unique_lock<std::mutex> lock(writeBacks.lock);
        const auto handed = [] {
            off_t end = 0;
            for (const auto& [offset, length] : writeBacks.ranges)
                end = std::max(end, offset + length);
            return end;
        };
        QVERIFY(writeBacks.changed.wait_for(lock, std::chrono::seconds(30),
                                            [&] { return handed() == kCopied; }));
        lock.unlock();
        writeBack.reset();
    }
    std::vector<std::pair<off_t, off_t>> ranges;
    {
        const std::lock_guard<std::mutex> lock(writeBacks.lock);
        writeBacks.recording = false;
        ranges = writeBacks.ranges;
    }
    QVERIFY(::close(fd) == 0);
    if (ended) {
        QCOMPARE(int(ranges.size()), 1);
        return;
    }
    // All of it handed on, in order, a part at a time.
    off_t next = 0;
    for (const auto& [offset, length] : ranges) {
        QCOMPARE(offset, next);
        QVERIFY2(length > 0 && length <= kPart, std::to_string(length).c_str());
        next = offset + length;
    }
    QCOMPARE(next, kCopied);
}

// The fifth part of a copy takes 160 ms, ten frames: the one after it asks
// for about a tenth as much (what went in a frame at that pace, though no
// less than the smallest part), where halving would make the next parts
// take five frames, then two and a half, and so on.
void CopyCallsFailingTest::partAfterSlowStorage() {
    constexpr std::size_t kSmallestPart = 512 * 1024;
    constexpr int kSlowCall = 4;
    TemporaryFolder base;
    QVERIFY(base.isValid());
    const fs::path in = fs::path(base.path().toStdString()) / "in";
    const fs::path out = fs::path(base.path().toStdString()) / "out";
    fs::create_directories(in);
    fs::create_directories(out);
    const std::string data = Pattern(40 * kMiB + 3, 'c');
    WriteFile(in / "c.bin", data);
    PlainLists lists;
    lists.mode = TransferMode::Copy;
    lists.inputs = {"c.bin"};
    lists.newNames = {"c.bin.new"};
    {
        const std::lock_guard<std::mutex> lock(copyLengths.lock);
        copyLengths.asked.clear();
        copyLengths.slowCall = kSlowCall;
        copyLengths.slowFor = std::chrono::milliseconds(160);
        copyLengths.recording = true;
    }
    RecordingSink sink;
    sink.lists = &lists;
    RunTransfer(in.string(), out.string(), lists, sink, {}, 1);
    std::vector<std::size_t> asked;
    {
        const std::lock_guard<std::mutex> lock(copyLengths.lock);
        copyLengths.recording = false;
        asked = copyLengths.asked;
    }
    QCOMPARE(sink.files.size(), std::size_t(1));
    QVERIFY2(sink.files[0].outcome.done, Describe(sink.files[0].outcome).c_str());
    QVERIFY(ReadFile(out / "c.bin.new") == data);
    if (asked.size() <= std::size_t(kSlowCall) + 1)
        QSKIP("the kernel's copy was not used for the whole file here");
    const std::size_t slowPart = asked[kSlowCall];
    const std::size_t next = asked[kSlowCall + 1];
    QVERIFY2(next <= std::max(kSmallestPart, slowPart / 5),
             (std::to_string(slowPart) + " then " + std::to_string(next)).c_str());
}

QTEST_GUILESS_MAIN(CopyCallsFailingTest)
#include "tst_copy_calls_failing.moc"
