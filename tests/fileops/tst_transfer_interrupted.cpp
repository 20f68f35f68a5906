// Runs cut short or raced: a run killed at random moments, a source
// replaced while it is being moved across file systems, and a Cancel in the
// middle of a large file.

#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "fileops/folder_listing.h"
#include "fileops/platform_files.h"
#include "fileops/run_plan.h"
#include "tests/support/card_mount.h"
#include "tests/support/child_run.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/planned_outcome.h"
#include "tests/support/recording_run.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Data no file system can store as holes or share between files: each
// version of each name its own bytes.
std::string Content(const std::string& name, int version, std::size_t size) {
    std::string data(size, '\0');
    std::uint64_t x = std::hash<std::string>()(name) * 2654435761u + std::uint64_t(version) + 1;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(&data[i], &x, 8);
    }
    return data;
}

// A copy being written, or the record of a run's moves in flight.
bool IsTemporaryName(const std::string& name) {
    return name.starts_with(".kestrin-") && (name.ends_with(".part") || name.ends_with(".moves"));
}

// The process id a temporary name carries, in decimal without leading zeros.
std::string ProcessIdIn(const std::string& name) {
    const std::size_t start = name.find_first_not_of('0', std::strlen(".kestrin-"));
    return name.substr(start, name.find('-', start) - start);
}

QString ChildProgram() { return QStringLiteral(KESTRIN_TRANSFER_CHILD); }

// A run of the child program, ended as by a kill right after the rename
// endAfter names (see end_after_rename.cpp), or run whole where it is empty.
// Its exit code, and its reports in reports.
int RunChild(const fs::path& in, const fs::path& out, const QString& newNames,
             const QString& endAfter, std::vector<ReportedFile>* reports = nullptr) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!endAfter.isEmpty()) {
        environment.insert("LD_PRELOAD", KESTRIN_END_AFTER_RENAME);
        environment.insert("KESTRIN_END_AFTER", endAfter);
        // Under AddressSanitizer the loaded library comes before its runtime.
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    }
    child.setProcessEnvironment(environment);
    QStringList arguments = {QString::fromStdString(in.string()),
                             QString::fromStdString(out.string()), "move"};
    if (!newNames.isEmpty()) arguments << newNames;
    child.start(ChildProgram(), arguments);
    if (!child.waitForStarted() || !child.waitForFinished(60000)) return -1;
    if (reports) *reports = ParseChildReports(child.readAllStandardOutput(), TransferMode::Move);
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// The first of contents (by name) that no file in folders holds whole any
// more, or the empty text.
std::string FirstLost(const std::vector<fs::path>& folders,
                      const std::map<std::string, std::string>& contents) {
    std::set<std::string> kept;
    for (const fs::path& folder : folders) {
        for (const std::string& name : EntryNames(folder)) {
            const std::string data = ReadFile(folder / name);
            for (const auto& [owner, content] : contents) {
                if (data == content) kept.insert(owner);
            }
        }
    }
    for (const auto& [owner, content] : contents) {
        if (!kept.contains(owner)) return owner;
    }
    return {};
}

std::string SmallLetters(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace

class TransferInterruptedTest : public QObject {
    Q_OBJECT
  private slots:
    void killedRunLeavesNothingHalfDone_data();
    void killedRunLeavesNothingHalfDone();
    void runEndedMidMoveIsFinishedByTheNext_data();
    void runEndedMidMoveIsFinishedByTheNext();
    void twoRunsAtOnceOntoOneCardKeepEveryFile();
    void refusedMoveThroughAViewStaysAfterAKill();
    void sourceReplacedWhileMovedStays();
    void cancelInTheMiddleOfALargeFile_data();
    void cancelInTheMiddleOfALargeFile();
};

void TransferInterruptedTest::killedRunLeavesNothingHalfDone_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("copy replacing existing targets") << false << 4 << int(24 * kMiB);
    QTest::newRow("move across file systems") << true << 4 << int(24 * kMiB);
    // Killed among the batches: many copies stand in the output folder while
    // their sources are still there, which the run after it finishes.
    QTest::newRow("move of many small files across file systems") << true << 1500 << 3000;
}

// The child program runs over a few large files and is killed (SIGKILL) at
// random moments of its run. After each kill every file under a final name
// is whole: the old target or the complete new file; every source still
// exists somewhere; and a complete run after it leaves no temporary file,
// and finishes every move: each file is then in the output folder alone,
// reported done.
void TransferInterruptedTest::killedRunLeavesNothingHalfDone() {
    QFETCH(bool, move);
    QFETCH(int, count);
    QFETCH(int, size);
    TemporaryFolder diskBase;
    TemporaryFolder memoryBase("/dev/shm");
    QVERIFY(diskBase.isValid());
    const fs::path out = diskBase.path().toStdString() + "/out";
    fs::path in = diskBase.path().toStdString() + "/in";
    if (move) {
        if (!memoryBase.isValid() ||
            DeviceOf(memoryBase.path().toStdString()) == DeviceOf(diskBase.path().toStdString())) {
            QSKIP("/dev/shm is not a file system of its own here: no move across file systems");
        }
        in = memoryBase.path().toStdString() + "/in";
    }

    std::vector<std::string> names = {"one.raw", "two.raw", "three.raw", "four.raw"};
    names.resize(std::size_t(count));
    for (int i = 4; i < count; ++i)
        names[std::size_t(i)] = "IMG_" + std::to_string(1000 + i) + ".JPG";
    std::vector<std::string> source, old;
    for (const std::string& name : names) {
        source.push_back(Content(name, 1, std::size_t(size)));
        if (!move) old.push_back(Content(name, 0, kMiB));
    }
    // A copy replaces all targets but the last, which is new.
    auto prepare = [&] {
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(in);
        fs::create_directories(out);
        for (std::size_t i = 0; i < names.size(); ++i) {
            WriteFile(in / names[i], source[i]);
            if (!move && i + 1 < names.size()) WriteFile(out / names[i], old[i]);
        }
    };
    auto start = [&](QProcess& child) {
        child.start(ChildProgram(), {QString::fromStdString(in.string()),
                                     QString::fromStdString(out.string()), move ? "move" : "copy"});
        return child.waitForStarted();
    };
    // What is wrong with the two folders now, or the empty text.
    auto problems = [&] {
        std::string wrong;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const bool inInput = fs::exists(in / names[i]);
            const bool inOutput = fs::exists(out / names[i]);
            if (inInput && ReadFile(in / names[i]) != source[i])
                wrong += "source changed: " + names[i] + "\n";
            if (!inInput && (!move || !inOutput)) wrong += "source lost: " + names[i] + "\n";
            if (inOutput) {
                const std::string now = ReadFile(out / names[i]);
                const bool replaced = !move && i + 1 < names.size();
                if (now != source[i] && !(replaced && now == old[i])) {
                    wrong += "incomplete under its final name: " + names[i] + " (" +
                             std::to_string(now.size()) + " of " + std::to_string(size) +
                             " bytes)\n";
                }
            } else if (!move && i + 1 < names.size()) {
                wrong += "old target lost: " + names[i] + "\n";
            }
        }
        for (const std::string& name : EntryNames(out)) {
            if (!IsTemporaryName(name) &&
                std::find(names.begin(), names.end(), name) == names.end())
                wrong += "unexpected entry: " + name + "\n";
        }
        return wrong;
    };

    // How long an uninterrupted run takes: the kills fall within it.
    prepare();
    QElapsedTimer timer;
    timer.start();
    {
        QProcess child;
        QVERIFY(start(child));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const auto files = ParseChildReports(child.readAllStandardOutput(), TransferMode::Copy);
        QCOMPARE(files.size(), names.size());
        for (const ReportedFile& file : files)
            QVERIFY2(file.outcome.done, Describe(file.outcome).c_str());
    }
    const qint64 runMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);

    const char* given = std::getenv("KESTRIN_KILL_SEED");
    const unsigned seed =
        given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    qInfo(
        "kill moments from seed %u (KESTRIN_KILL_SEED=%u repeats them); a whole run takes %lld ms",
        seed, seed, runMicroseconds / 1000);
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> moment(0, runMicroseconds);
    for (int round = 0; round < 10; ++round) {
        prepare();
        const qint64 at = moment(random);
        QProcess child;
        QVERIFY(start(child));
        QThread::usleep(static_cast<unsigned long>(at));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        const std::string when = "killed at " + std::to_string(at / 1000) + " ms of " +
                                 std::to_string(runMicroseconds / 1000) + ", seed " +
                                 std::to_string(seed) + ":\n";
        std::string wrong = problems();
        QVERIFY2(wrong.empty(), (when + wrong).c_str());

        QProcess again;
        QVERIFY(start(again));
        const std::string againId = std::to_string(again.processId());
        QVERIFY(again.waitForFinished(60000));
        QCOMPARE(again.exitCode(), 0);
        wrong = problems();
        // The complete run leaves none of its own. The killed run's are too
        // young for a run to remove, but are a dead run's once old enough.
        for (const std::string& name : EntryNames(out)) {
            if (IsTemporaryName(name) && ProcessIdIn(name) == againId)
                wrong += "temporary file left: " + name + "\n";
        }
        int error = 0;
        platform::RemoveStaleTemporaries(platform::OpenFolder(out.string() + "/", error),
                                         std::chrono::seconds(0));
        for (const std::string& name : EntryNames(out)) {
            if (IsTemporaryName(name)) wrong += "not removed as a dead run's: " + name + "\n";
        }
        if (move) {
            std::size_t refused = 0;
            for (const ReportedFile& file :
                 ParseChildReports(again.readAllStandardOutput(), TransferMode::Move)) {
                if (!file.outcome.done && refused++ < 5)
                    wrong +=
                        "not moved again: " + file.inputName + ": " + Describe(file.outcome) + "\n";
            }
            if (refused > 5) wrong += "and " + std::to_string(refused - 5) + " more not moved\n";
            const auto left = std::count_if(names.begin(), names.end(), [&](const std::string& n) {
                return fs::exists(in / n);
            });
            if (left > 0) wrong += std::to_string(left) + " files still in the input folder\n";
        }
        QVERIFY2(wrong.empty(), (when + "after a complete run again:\n" + wrong).c_str());
    }
}

// A run ended (as by a kill) in the middle of a Move onto a memory card:
// right after the publishing of a copy was noted (its source still there),
// or right after a file lower-cased in place was renamed to its step name.
// Nothing is lost, and the next run finishes every file from the ended
// run's record: each file then once, under its new name, whole, and no file
// of the program's own left once the dead run's are old enough. Ended in
// the instant between a copy's publishing and its note, that one file stays
// in both places, refused by the next run. A folder of backups (the same
// names, bytes and times) moved onto the ended run's copies is refused: the
// backups stay.
void TransferInterruptedTest::runEndedMidMoveIsFinishedByTheNext_data() {
    QTest::addColumn<bool>("exfat");
    QTest::addColumn<bool>("inPlace");  // the files lower-cased on the card
    QTest::addColumn<QString>("endAfter");
    QTest::addColumn<bool>("backups");        // then a folder of backups moved onto the card
    QTest::addColumn<QString>("leftInBoth");  // the file a next run refuses
    for (const bool exfat : {true, false}) {
        const std::string card = exfat ? "exFAT" : "FAT";
        QTest::newRow((card + ": moved onto the card").c_str())
            << exfat << false << "write:published 5" << false << "";
        QTest::newRow((card + ": moved onto the card, ended as a copy was published").c_str())
            << exfat << false << ".part 5" << false << "IMG_1005.JPG";
        QTest::newRow((card + ": lower-cased in place").c_str())
            << exfat << true << ".respelled 4" << false << "";
        QTest::newRow((card + ": backups moved onto the ended run's copies").c_str())
            << exfat << false << "write:published 5" << true << "";
    }
}

void TransferInterruptedTest::runEndedMidMoveIsFinishedByTheNext() {
    QFETCH(bool, exfat);
    QFETCH(bool, inPlace);
    QFETCH(QString, endAfter);
    QFETCH(bool, backups);
    QFETCH(QString, leftInBoth);
    const std::string refused = leftInBoth.toStdString();
    TemporaryFolder base;
    const fs::path disk = base.Path() + "/disk", card = base.Path() + "/card";
    const fs::path backupFolder = base.Path() + "/backups";
    fs::create_directories(disk);
    CardMount mount(exfat ? CardFormat::ExFat : CardFormat::Fat, base.Path() + "/card.img", card,
                    true);
    if (!mount.Mounted()) {
        if (mount.Unavailable()) QSKIP(mount.Problem().c_str());
        QFAIL(mount.Problem().c_str());
    }
    const fs::path in = inPlace ? card : disk;
    // Photos of many clusters, all of one time, as a camera's are.
    const auto time = fs::file_time_type(std::chrono::seconds(1500000000));
    std::map<std::string, std::string> photos;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "IMG_" + std::to_string(1001 + i) + ".JPG";
        photos[name] = Content(name, 1, 40000 + std::size_t(i));
        WriteFile(in / name, photos[name]);
        fs::last_write_time(in / name, time);
        if (backups) {
            fs::create_directories(backupFolder);
            WriteFile(backupFolder / name, photos[name]);
            fs::last_write_time(backupFolder / name, time);
        }
    }
    const QString newNames = inPlace ? "--small-letters" : "";
    const auto finalName = [&](const std::string& name) {
        return inPlace ? SmallLetters(name) : name;
    };
    QCOMPARE(RunChild(in, card, newNames, endAfter), 137);

    // Every photo whole somewhere: at its old or new name, or (lower-cased)
    // under a step name of the program's own.
    const std::string lost = FirstLost({disk, card}, photos);
    QVERIFY2(lost.empty(), ("lost when the run ended: " + lost).c_str());

    // Backups moved onto the card meanwhile take the names still free.
    std::set<std::string> takenByBackups;
    if (backups) {
        std::vector<ReportedFile> reports;
        QCOMPARE(RunChild(backupFolder, card, "", "", &reports), 0);
        QCOMPARE(reports.size(), photos.size());
        for (const ReportedFile& file : reports) {
            const bool kept = fs::exists(backupFolder / file.inputName);
            QCOMPARE(kept, !file.outcome.done);
            if (kept) QCOMPARE(ReadFile(backupFolder / file.inputName), photos[file.inputName]);
            if (kept) QCOMPARE(file.outcome.error, EEXIST);
            if (!kept) takenByBackups.insert(file.inputName);
        }
        QVERIFY(takenByBackups.size() < photos.size());
    }

    // The plan of the next run, as the preview makes it: the copies the
    // ended run left may be finished.
    PlanRequest request;
    request.inputFolder = in.string();
    request.outputFolder = card.string();
    request.mode = TransferMode::Move;
    std::vector<std::string> planInputs, planNames;
    if (inPlace) {
        for (const auto& [photo, data] : photos) planInputs.push_back(photo);
    } else {
        planInputs = ListFolderFiles(in.string()).Strings();
    }
    for (const std::string& name : planInputs) planNames.push_back(finalName(name));
    request.inputs = std::make_shared<const NameList>(planInputs);
    request.newNames = std::make_shared<const NameList>(planNames);
    const std::vector<FileDecision> plan = PlanTransfer(request);
    QCOMPARE(plan.size(), planInputs.size());
    std::map<std::string, FileDecision> planned;
    for (std::size_t i = 0; i < plan.size(); ++i) planned[planInputs[i]] = plan[i];
    if (!inPlace && endAfter.startsWith("write:published")) {
        QVERIFY2(
            std::any_of(plan.begin(), plan.end(),
                        [](const FileDecision& d) { return d.step == PlannedStep::MayFinishMove; }),
            "no interrupted move planned to be finished");
    }

    // The next run, in place with the list the window still shows (the old
    // names, some of them respelled meanwhile: done as well).
    std::vector<ReportedFile> reports;
    if (inPlace) {
        PlainLists lists;
        lists.mode = TransferMode::Move;
        for (const auto& [photo, data] : photos) {
            lists.inputs.push_back(photo);
            lists.newNames.push_back(finalName(photo));
        }
        RecordingSink sink;
        sink.lists = &lists;
        RunTransfer(in.string(), card.string(), lists, sink, {}, TestWorkers());
        reports = sink.files;
    } else {
        QCOMPARE(RunChild(in, card, newNames, "", &reports), 0);
    }
    // One report for each file the next run was given: those the ended run
    // had moved whole before it ended are no longer in the input folder.
    QCOMPARE(reports.size(), planInputs.size());
    for (const ReportedFile& file : reports) {
        QVERIFY(planned.contains(file.inputName));
        const FileDecision& decision = planned[file.inputName];
        QVERIFY2(Agrees(decision, file.outcome), (file.inputName + " planned " + Letter(decision) +
                                                  ", run " + Describe(file.outcome))
                                                     .c_str());
    }
    for (const ReportedFile& file : reports) {
        const bool taken = (takenByBackups.contains(file.inputName) || file.inputName == refused) &&
                           file.outcome.error == EEXIST;
        QVERIFY2(file.outcome.done || taken,
                 (file.inputName + ": " + Describe(file.outcome)).c_str());
    }
    // Old enough, as the dead run's files are for a run after some minutes.
    int error = 0;
    platform::RemoveStaleTemporaries(platform::OpenFolder(card.string() + "/", error),
                                     std::chrono::seconds(0));
    std::set<std::string> expected;
    for (const auto& [photo, data] : photos) expected.insert(finalName(photo));
    std::set<std::string> leftInInput = takenByBackups;
    if (!refused.empty()) {
        leftInInput.insert(refused);
        QCOMPARE(ReadFile(in / refused), photos[refused]);
    }
    const std::set<std::string> names = EntryNames(card);
    std::string listed;
    for (const std::string& name : names) listed += name + " ";
    QVERIFY2(names == expected, listed.c_str());
    for (const auto& [photo, data] : photos) QCOMPARE(ReadFile(card / finalName(photo)), data);
    if (!inPlace) {
        std::string left, taken;
        for (const std::string& name : EntryNames(disk)) left += name + " ";
        for (const std::string& name : takenByBackups) taken += name + " ";
        QVERIFY2(EntryNames(disk) == leftInInput, ("left " + left + "; taken " + taken).c_str());
    }
}

// Two Move runs at once from two folders onto the same names in one exFAT
// card's folder, where a rename can only look before it renames: neither run
// replaces a file the other has just put there, so every file is once at
// least in its folder or on the card, and each one reported moved is there.
void TransferInterruptedTest::twoRunsAtOnceOntoOneCardKeepEveryFile() {
    TemporaryFolder base;
    const fs::path card = base.Path() + "/card";
    CardMount mount(CardFormat::ExFat, base.Path() + "/card.img", card, true);
    if (!mount.Mounted()) {
        if (mount.Unavailable()) QSKIP(mount.Problem().c_str());
        QFAIL(mount.Problem().c_str());
    }
    const fs::path folders[2] = {base.Path() + "/one", base.Path() + "/two"};
    std::map<std::string, std::string> contents;  // by the file's first place
    for (int run = 0; run < 2; ++run) {
        fs::create_directories(folders[run]);
        for (int i = 0; i < 200; ++i) {
            const std::string name = "f" + std::to_string(i) + ".txt";
            const std::string data = Content(name, run + 1, 3000);
            WriteFile(folders[run] / name, data);
            contents[(folders[run] / name).string()] = data;
        }
    }
    QProcess runs[2];
    for (int run = 0; run < 2; ++run) {
        runs[run].start(ChildProgram(), {QString::fromStdString(folders[run].string()),
                                         QString::fromStdString(card.string()), "move"});
        QVERIFY(runs[run].waitForStarted());
    }
    std::vector<ReportedFile> reports[2];
    for (int run = 0; run < 2; ++run) {
        QVERIFY(runs[run].waitForFinished(120000));
        QCOMPARE(runs[run].exitCode(), 0);
        reports[run] = ParseChildReports(runs[run].readAllStandardOutput(), TransferMode::Move);
        QCOMPARE(reports[run].size(), std::size_t(200));
    }
    const std::string lost = FirstLost({folders[0], folders[1], card}, contents);
    QVERIFY2(lost.empty(), ("lost: " + lost).c_str());
    for (int run = 0; run < 2; ++run) {
        for (const ReportedFile& file : reports[run]) {
            if (!file.outcome.done) continue;
            QCOMPARE(ReadFile(card / file.newName),
                     contents[(folders[run] / file.inputName).string()]);
        }
    }
}

// A Move in place through a view of the input folder with numbers of its own
// (a FUSE file system over it, as sshfs to this machine is): "a.jpg" keeps
// its name and is refused (the file there is itself), "c.JPG" becomes
// "c.jpg". The run ends right after that copy is published. The next run
// finds a note for "a.jpg" in the dead run's record, whose copy was never
// published: it proves nothing, and "a.jpg" stays.
void TransferInterruptedTest::refusedMoveThroughAViewStaysAfterAKill() {
    TemporaryFolder base;
    const fs::path in = base.Path() + "/in", view = base.Path() + "/view";
    fs::create_directories(in);
    FuseMount mount(KESTRIN_FAILING_FS, in.string(), view.string(), base.Path() + "/control");
    if (!mount.Mounted()) {
        if (mount.Unavailable()) QSKIP(mount.Problem().c_str());
        QFAIL(mount.Problem().c_str());
    }
    WriteFile(in / "a.jpg", Content("a.jpg", 1, 20000));
    WriteFile(in / "c.JPG", Content("c.JPG", 1, 20000));
    std::vector<ReportedFile> reports;
    QCOMPARE(RunChild(in, view, "--small-letters", ".part 1", &reports), 137);
    QCOMPARE(ReadFile(in / "a.jpg"), Content("a.jpg", 1, 20000));
    QCOMPARE(RunChild(in, view, "--small-letters", "", &reports), 0);
    QCOMPARE(ReadFile(in / "a.jpg"), Content("a.jpg", 1, 20000));
    for (const ReportedFile& file : reports) {
        if (file.inputName == "a.jpg") QCOMPARE(file.outcome.error, EEXIST);
    }
    QCOMPARE(ReadFile(in / "c.jpg"), Content("c.JPG", 1, 20000));
}

// Across file systems a move is a copy and then the source's removal. The
// source replaced meanwhile the way editors save (a new file renamed over
// it) is a new version the move must not remove: the copy goes, the new
// version stays, and the file is reported as changed. The source is
// replaced from the run's own report of the copy's progress, while the copy
// is under way.
void TransferInterruptedTest::sourceReplacedWhileMovedStays() {
    TemporaryFolder memoryBase("/dev/shm");
    TemporaryFolder diskBase;
    if (!memoryBase.isValid() ||
        DeviceOf(memoryBase.path().toStdString()) == DeviceOf(diskBase.path().toStdString())) {
        QSKIP("/dev/shm is not a file system of its own here: no move across file systems");
    }
    const fs::path in = memoryBase.Path() + "/in";
    const fs::path out = diskBase.Path() + "/out";
    const fs::path source = in / "big.raw";
    // Long enough to copy that its progress is told while it is copied.
    const std::string original = Content("big.raw", 1, 512 * kMiB);
    const std::string newVersion = "saved again by the editor\n";
    fs::create_directories(in);
    fs::create_directories(out);
    WriteFile(source, original);

    // Saves the new version as an editor does, once part of the source is copied.
    struct SavingSink : RecordingSink {
        std::function<void()> save;
        std::int64_t copiedWhenSaved = -1, size = 0;
        void FileProgress(std::int64_t, std::int64_t, std::int64_t copied,
                          std::int64_t total) override {
            if (copiedWhenSaved >= 0 || copied >= total) return;
            copiedWhenSaved = copied;
            size = total;
            save();
        }
    };
    PlainLists lists;
    lists.mode = TransferMode::Move;
    lists.inputs = {"big.raw"};
    lists.newNames = {"big.raw"};
    SavingSink sink;
    sink.lists = &lists;
    sink.save = [&] {
        WriteFile(in / ".big.raw.swp", newVersion);
        fs::rename(in / ".big.raw.swp", source);
    };
    const Snapshot before = TakeJoinedSnapshot({{"in", in.string()}, {"out", out.string()}});
    RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
    const Snapshot after = TakeJoinedSnapshot({{"in", in.string()}, {"out", out.string()}});

    QVERIFY2(sink.copiedWhenSaved > 0, "no progress was told while the source was copied");
    QCOMPARE(sink.size, std::int64_t(original.size()));
    QCOMPARE(sink.files.size(), std::size_t(1));
    const std::string mismatch = Mismatch(sink.files[0].outcome, Fails(FileFailure::Changed));
    QVERIFY2(mismatch.empty(), mismatch.c_str());
    QCOMPARE(ReadFile(source), newVersion);
    QVERIFY(!fs::exists(out / "big.raw"));
    const std::string problems =
        CheckRun(before, after, sink.files, "in", "out",
                 {{1, [&](Snapshot& s) {
                       s["in/big.raw"] = {SnapshotEntry::Kind::File, newVersion};
                   }}});
    QVERIFY2(problems.empty(), problems.c_str());
}

void TransferInterruptedTest::cancelInTheMiddleOfALargeFile_data() {
    QTest::addColumn<bool>("move");
    // Both are made durable by the run, and so handed to the disk while they
    // are copied: the Cancel comes while that is under way.
    QTest::newRow("copy replacing an older file") << false;
    QTest::newRow("move across file systems") << true;
}

// Cancel told from the run's first report of a large file's progress: the
// run ends, with nothing of the copy left, and the older file it was to
// replace and the source as they were.
void TransferInterruptedTest::cancelInTheMiddleOfALargeFile() {
    QFETCH(bool, move);
    TemporaryFolder memoryBase("/dev/shm");
    TemporaryFolder diskBase;
    if (move && (!memoryBase.isValid() || DeviceOf(memoryBase.path().toStdString()) ==
                                              DeviceOf(diskBase.path().toStdString()))) {
        QSKIP("/dev/shm is not a file system of its own here: no move across file systems");
    }
    const fs::path in = (move ? memoryBase.Path() : diskBase.Path()) + "/in";
    const fs::path out = diskBase.Path() + "/out";
    fs::create_directories(in);
    fs::create_directories(out);
    // Long enough to copy that its progress is told while it is copied.
    const std::string data = Content("big.raw", 1, 256 * kMiB);
    WriteFile(in / "big.raw", data);
    if (!move) WriteFile(out / "big.raw", "the older file\n");

    struct CancellingSink : RecordingSink {
        std::int64_t copiedWhenCancelled = -1;
        void FileProgress(std::int64_t, std::int64_t, std::int64_t copied,
                          std::int64_t total) override {
            if (copiedWhenCancelled >= 0 || copied >= total) return;
            copiedWhenCancelled = copied;
            stop.request_stop();
        }
    };
    PlainLists lists =
        PlainLists::KeepingNames({"big.raw"}, move ? TransferMode::Move : TransferMode::Copy);
    CancellingSink sink;
    sink.lists = &lists;
    const Snapshot before = TakeJoinedSnapshot({{"in", in.string()}, {"out", out.string()}});
    RunTransfer(in.string(), out.string(), lists, sink, sink.stop.get_token(), TestWorkers());
    const Snapshot after = TakeJoinedSnapshot({{"in", in.string()}, {"out", out.string()}});

    QVERIFY2(sink.copiedWhenCancelled > 0, "no progress was told while the file was copied");
    // A file stopped in its copy is not reported: as if it had not begun.
    QCOMPARE(sink.files.size(), std::size_t(0));
    QVERIFY(ReadFile(in / "big.raw") == data);
    const std::string problems = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
}

QTEST_APPLESS_MAIN(TransferInterruptedTest)
#include "tst_transfer_interrupted.moc"
