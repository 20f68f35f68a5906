/*
 * Runs real transfers between temporary folders and compares the reports of the run, and what is
 * left on disk, with the expected results. A test lays out files, fills a list of inputs and a
 * list of new names that belong together by index, and starts the run with a recorder, which
 * collects the reports and can also ask for a stop. Some tests call the platform's move functions
 * directly, to see the state between a copy and the removal of its source, or a move without a
 * batch. Several tests also take a snapshot of the folders before and after and hand both to
 * CheckRun, which returns an empty text when it finds no problem. Tests that need a second file
 * system skip themselves where /dev/shm does not offer one.
 */
#include <QTest>
#include <map>

#include "engine/new_name_check.h"
#include "fileops/platform_files.h"
#include "fileops/transfer_run.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// The two lists and the mode as plain data the test may change mid-run.
using Lists = PlainLists;

// An input folder in memory (/dev/shm) and an output folder on disk, where
// those are two file systems.
struct AcrossFileSystems {
    // The paths below are built from these two members, so both must stay declared ahead of them:
    // members are initialized in the order of their declaration.
    TemporaryFolder memory{"/dev/shm"};
    TemporaryFolder disk;
    fs::path in = fs::path(memory.Path()) / "in";
    fs::path out = fs::path(disk.Path()) / "out";
    AcrossFileSystems() {
        // Without a second file system the constructor stops here, and in and out stay paths with
        // no folders behind them.
        if (!Made()) return;
        fs::create_directory(in);
        fs::create_directory(out);
    }
    bool Made() const {
        // Validity is tested first, so that the device is not asked of a folder that could not be
        // made. Two folders with the same device number are on one file system, where a move would
        // be a plain rename.
        return memory.isValid() && DeviceOf(memory.Path()) != DeviceOf(disk.Path());
    }
};

// An input and an output folder with files in the input folder.
struct Folders {
    // Holds both folders in one tree, so a snapshot of the base gives paths such as "in/a.jpg",
    // and a file that escapes from either folder shows up in the base.
    TemporaryFolder base;
    fs::path in = fs::path(base.Path()) / "in";
    fs::path out = fs::path(base.Path()) / "out";
    Folders() {
        fs::create_directory(in);
        fs::create_directory(out);
    }
    // Writes to the input folder without touching any list, so a test can also place a file there
    // that the run is not told about.
    void Add(const std::string& name, const std::string& content) { WriteFile(in / name, content); }
    // The files (name, content) in the input folder, and lists holding them in this order.
    Lists Inputs(std::initializer_list<std::pair<std::string, std::string>> files) {
        // The new names stay empty and the mode keeps its default, Copy. The caller adds one new
        // name per input, in the same order.
        Lists lists;
        for (const auto& [name, content] : files) {
            Add(name, content);
            lists.inputs.push_back(name);
        }
        return lists;
    }
};

// Use a new one for each run: the reports are appended to the recorder, and a stop once requested
// cannot be taken back.
struct RunResult {
    RecordingSink recorder;
};

// The recorder is both the receiver of the reports and the source of the stop token, so a handler
// set on it beforehand can cancel the run from inside a report.
void Run(const fs::path& in, const fs::path& out, Lists& lists, RunResult& result) {
    RunTransfer(in.string(), out.string(), lists, result.recorder, result.recorder.stop.get_token(),
                TestWorkers());
}

// Gives a braced list of names the type that EntryNames returns. The parentheses of the call also
// keep the commas of the list from splitting the arguments of QCOMPARE, which bare braces would
// not do.
std::set<std::string> Set(std::initializer_list<std::string> names) { return names; }

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table of the test with the same name. The test then runs once for each row. A new test has to be
// declared as a slot here, or it is not run.
class TransferRunTest : public QObject {
    Q_OBJECT
  private slots:
    void copiesUnderNewNames();
    void copyReplacesAtomicallyAndKeepsAttributes();
    void copyNeverReplacesInputsOrItsOwnFiles_data();
    void copyNeverReplacesInputsOrItsOwnFiles();
    void copyReplacesALinkNotItsTarget();
    void singleFileFailures_data();
    void singleFileFailures();
    void moves_data();
    void moves();
    void movedFilesAndLinksWaitForTheirBatch();
    void movesChangingCaseOnACaseSensitiveFileSystem_data();
    void movesChangingCaseOnACaseSensitiveFileSystem();
    void moveKeepsBothBesideALookAlike_data();
    void moveKeepsBothBesideALookAlike();
    void movesKeepHardLinksAcrossFileSystems_data();
    void movesKeepHardLinksAcrossFileSystems();
    void stopsBetweenFiles_data();
    void stopsBetweenFiles();
    void cancelDuringARunOfManyFiles_data();
    void cancelDuringARunOfManyFiles();
    void emptyList();
    void nonUtf8NamesKeepTheirBytes();
};

// The plain case: three free names in another folder, reported in the order of the list and
// leaving the inputs where they were.
void TransferRunTest::copiesUnderNewNames() {
    Folders f;
    Lists lists = f.Inputs({{"a.jpg", "A"}, {"b.jpg", "B"}, {"c.jpg", "C"}});
    lists.newNames = {"file1.jpg", "file2.jpg", "file3.jpg"};
    RunResult r;
    // Without a trailing separator on the output folder, and with one on the input folder.
    RunTransfer(f.in.string() + "/", f.out.string(), lists, r.recorder, {}, TestWorkers());

    // The start is reported once for the whole run, not once per file.
    QCOMPARE(r.recorder.started, std::vector<TransferMode>{TransferMode::Copy});
    QCOMPARE(r.recorder.files.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        const ReportedFile& report = r.recorder.files[i];
        QCOMPARE(report.inputName, lists.inputs[i]);
        QCOMPARE(report.newName, lists.newNames[i]);
        // Whatever the number of workers, the reports follow the order of the list, and done
        // counts from 1: for i = 1 the report says 2 of 3.
        QCOMPARE(report.done, std::int64_t(i + 1));
        QCOMPARE(report.total, std::int64_t(3));
        QVERIFY2(report.outcome.done, Describe(report.outcome).c_str());
    }
    QCOMPARE(EntryNames(f.out), Set({"file1.jpg", "file2.jpg", "file3.jpg"}));
    QCOMPARE(ReadFile(f.out / "file2.jpg"), std::string("B"));
    QCOMPARE(EntryNames(f.in), Set({"a.jpg", "b.jpg", "c.jpg"}));
}

// Replaces a file by a large one and checks the content, the modification time and the permissions
// of the result. Listing the output folder afterwards shows whether anything was left beside the
// target.
void TransferRunTest::copyReplacesAtomicallyAndKeepsAttributes() {
    Folders f;
    // This is 3145745 bytes, 17 more than 3 MiB, so a copy made in blocks of a round size has to
    // get a short last block right.
    const std::string big(3 * 1024 * 1024 + 17, 'z');
    f.Add("a", big);
    // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a copy
    // that merely took the defaults would be noticed.
    fs::permissions(f.in / "a",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The seconds count from the epoch of the file clock, which need not be 1970. That does no
    // harm here, since the time is only compared with itself.
    const auto mtime = fs::file_time_type(std::chrono::seconds(1500000000));
    // Set after the content is written, because writing would set the time to now.
    fs::last_write_time(f.in / "a", mtime);
    WriteFile(f.out / "target", "old content");
    Lists lists;
    lists.inputs = {"a"};
    lists.newNames = {"target"};
    RunResult r;
    Run(f.in, f.out, lists, r);

    QVERIFY2(r.recorder.files[0].outcome.done, Describe(r.recorder.files[0].outcome).c_str());
    QCOMPARE(ReadFile(f.out / "target"), big);
    QCOMPARE(fs::last_write_time(f.out / "target"), mtime);
    QCOMPARE(fs::status(f.out / "target").permissions(),
             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file stays behind.
    QCOMPARE(EntryNames(f.out), Set({"target"}));
}

// The rows share the inputs a.jpg, b.jpg and file2.jpg, copied within their own folder. The last
// column lists the whole folder afterwards, so a file that is missing there fails the test as an
// unexpected one.
void TransferRunTest::copyNeverReplacesInputsOrItsOwnFiles_data() {
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<ExpectedList>("outcomes");
    QTest::addColumn<QStringList>("expected");  // name=content in the folder afterwards
    const Expected input = Fails(FileFailure::WouldReplaceInput);
    // Copying in place: b.jpg would become file2.jpg, which is still to be read.
    QTest::newRow("in place onto a waiting input")
        << QStringList{"file1.jpg", "file2.jpg", "file3.jpg"} << ExpectedList{kDone, input, kDone}
        << QStringList{"a.jpg=A", "b.jpg=B", "file2.jpg=F2", "file1.jpg=A", "file3.jpg=F2"};
    // Each stays as it is: there is nothing to copy.
    QTest::newRow("onto itself") << QStringList{"a.jpg", "b.jpg", "file2.jpg"}
                                 << ExpectedList{kDone, kDone, kDone}
                                 << QStringList{"a.jpg=A", "b.jpg=B", "file2.jpg=F2"};
    // The name "same" is free when a.jpg takes it. For b.jpg it then belongs to a file this run
    // wrote, so b.jpg is refused, "same" keeps the content A, and the third file is still copied.
    QTest::newRow("two entries, one new name")
        << QStringList{"same", "same", "other"}
        << ExpectedList{kDone, Fails(FileFailure::WouldReplaceWritten), kDone}
        << QStringList{"a.jpg=A", "b.jpg=B", "file2.jpg=F2", "same=A", "other=F2"};
}

// Checks each outcome and then the folder itself, since a correct report would not show that an
// input had been overwritten.
void TransferRunTest::copyNeverReplacesInputsOrItsOwnFiles() {
    QFETCH(QStringList, newNames);
    QFETCH(ExpectedList, outcomes);
    QFETCH(QStringList, expected);
    Folders f;
    Lists lists = f.Inputs({{"a.jpg", "A"}, {"b.jpg", "B"}, {"file2.jpg", "F2"}});
    for (const QString& name : newNames) lists.newNames.push_back(name.toStdString());
    RunResult r;
    Run(f.in, f.in, lists, r);  // the output folder is the input folder

    // The count comes first: a failed QCOMPARE returns from the test, so the loop below does not
    // read past the reports.
    QCOMPARE(r.recorder.files.size(), outcomes.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const std::string mismatch = Mismatch(r.recorder.files[i].outcome, outcomes[i]);
        QVERIFY2(mismatch.empty(), mismatch.c_str());
    }
    // Each expected file is read for its content while its name is collected. The comparison of
    // the names after the loop then finds files that no pair mentions.
    std::set<std::string> names;
    for (const QString& pair : expected) {
        const QStringList parts = pair.split('=');
        names.insert(parts[0].toStdString());
        QCOMPARE(ReadFile(f.in / parts[0].toStdString()), parts[1].toStdString());
    }
    QCOMPARE(EntryNames(f.in), names);
}

// The target name is held by a link to a file outside the output folder. Writing through that link
// would change the other file, so the copy has to take the place of the link itself.
void TransferRunTest::copyReplacesALinkNotItsTarget() {
    Folders f;
    f.Add("a", "new");
    WriteFile(f.base.path().toStdString() + "/elsewhere", "keep me");
    fs::create_symlink(f.base.path().toStdString() + "/elsewhere", f.out / "a");
    Lists lists;
    lists.inputs = {"a"};
    lists.newNames = {"a"};
    RunResult r;
    Run(f.in, f.out, lists, r);
    QVERIFY(r.recorder.files[0].outcome.done);
    // Reading the target follows links, so its content alone would look right even if the copy had
    // gone through the link. This check and the one on "elsewhere" tell the two cases apart.
    QVERIFY(!fs::is_symlink(f.out / "a"));
    QCOMPARE(ReadFile(f.out / "a"), std::string("new"));
    QCOMPARE(ReadFile(f.base.path().toStdString() + "/elsewhere"), std::string("keep me"));
}

// Each row spoils the first of two files, by what already holds its target name or by the new name
// itself. Mode and target matter together: a file at the target stops a move but not a copy.
void TransferRunTest::singleFileFailures_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<QByteArray>("newName");
    QTest::addColumn<QString>("atTarget");  // "", "file" or "folder"
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<QString>("nameReason");  // a part of UnusableNameReason of the new name
    const Expected unusable = Fails(FileFailure::UnusableNewName);
    QTest::newRow("move onto a file")
        << true << QByteArray("t") << "file" << FailsWith(EEXIST) << QString();
    // A copy may replace a file but not a folder, and reports this as a failure of its own kind. A
    // move refuses whatever holds the name, with the same EEXIST for a file and for a folder.
    QTest::newRow("copy onto a folder")
        << false << QByteArray("t") << "folder" << Fails(FileFailure::FolderAtTarget) << QString();
    QTest::newRow("move onto a folder")
        << true << QByteArray("t") << "folder" << FailsWith(EEXIST) << QString();
    QTest::newRow("copy, empty name") << false << QByteArray() << "" << unusable << "is empty";
    QTest::newRow("move, empty name") << true << QByteArray() << "" << unusable << "is empty";
    QTest::newRow("dot dot") << false << QByteArray("..") << "" << unusable << "";
    // Joined to the output folder this name would lead to the base folder, which is why the test
    // compares the listing of the base as well.
    QTest::newRow("climbs out") << false << QByteArray("../escaped") << "" << unusable
                                << "may not contain";
    QTest::newRow("move climbs out")
        << true << QByteArray("../escaped") << "" << unusable << "may not contain";
    // One byte more than the 255 that a name may have, so the row sits right at the limit.
    QTest::newRow("256 bytes") << false << QByteArray(256, 'n') << "" << unusable
                               << "longer than 255";
}

void TransferRunTest::singleFileFailures() {
    QFETCH(bool, move);
    QFETCH(QByteArray, newName);
    QFETCH(QString, atTarget);
    QFETCH(Expected, expected);
    QFETCH(QString, nameReason);
    Folders f;
    // "src" is the file meant to fail. "next" has nothing wrong with it and shows that one failure
    // does not end the run.
    Lists lists = f.Inputs({{"src", "S"}, {"next", "N"}});
    if (atTarget == "file") WriteFile(f.out / "t", "T");
    if (atTarget == "folder") fs::create_directory(f.out / "t");
    // Taken after the obstacle is in place, so that "t" counts as having been there before.
    const std::set<std::string> outBefore = EntryNames(f.out);
    const std::set<std::string> baseBefore = EntryNames(f.base.path().toStdString());
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    lists.newNames = {newName.toStdString(), "next-new"};
    RunResult r;
    Run(f.in, f.out, lists, r);

    const std::string mismatch = Mismatch(r.recorder.files[0].outcome, expected);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
    // The outcome is compared by its failure. The wording of the reason is asked of
    // UnusableNameReason directly, with the same name.
    if (expected.failure == FileFailure::UnusableNewName) {
        const std::string_view why = UnusableNameReason(newName.toStdString());
        QVERIFY(!why.empty());
        QVERIFY2(why.find(nameReason.toStdString()) != std::string_view::npos, why.data());
    }
    // A refused file keeps its source, in a move too, and the file that stood in its way keeps its
    // content.
    QCOMPARE(ReadFile(f.in / "src"), std::string("S"));
    if (atTarget == "file") QCOMPARE(ReadFile(f.out / "t"), std::string("T"));
    // The run goes on with the next file, and nothing else appeared anywhere.
    QVERIFY(r.recorder.files[1].outcome.done);
    std::set<std::string> outAfter = EntryNames(f.out);
    // "next-new" is the one name the run may add. Once it is taken out, the listing has to equal
    // the one from before.
    outAfter.erase("next-new");
    QCOMPARE(outAfter, outBefore);
    QCOMPARE(EntryNames(f.base.path().toStdString()), baseBefore);
}

void TransferRunTest::moves_data() {
    QTest::addColumn<bool>("otherFileSystem");
    QTest::newRow("same file system") << false;
    QTest::newRow("across file systems") << true;
}

// Moves a file, a file whose new name is taken, and a symbolic link. Both rows expect the same
// results, whether a move is a rename or a copy followed by a removal.
void TransferRunTest::moves() {
    QFETCH(bool, otherFileSystem);
    Folders f;
    TemporaryFolder shm("/dev/shm");
    fs::path out = f.out;
    if (otherFileSystem) {
        // Checks for the second file system before using it, as a move on one file system would
        // pass without testing the other way.
        if (!shm.isValid() || DeviceOf(shm.path().toStdString()) == DeviceOf(f.in)) {
            QSKIP("no second file system at /dev/shm");
        }
        out = shm.path().toStdString();
    }
    f.Add("a", std::string(100000, 'a'));
    f.Add("b", "B");
    // The link holds the relative text "a". It has to arrive as a link with that text, not as a
    // copy of the file it leads to.
    fs::create_symlink("a", f.in / "link");
    const auto mtime = fs::file_time_type(std::chrono::seconds(1400000000));
    // Moving across file systems makes a new file, whose time would be that of the move if it were
    // not carried over.
    fs::last_write_time(f.in / "a", mtime);
    WriteFile(out / "taken", "T");
    Lists lists;
    lists.mode = TransferMode::Move;
    lists.inputs = {"a", "b", "link"};
    lists.newNames = {"x", "taken", "y"};
    RunResult r;
    Run(f.in, out, lists, r);

    QCOMPARE(r.recorder.started, std::vector<TransferMode>{TransferMode::Move});
    // The refusal in the middle shows that the run goes on: "b" stays in the input folder, and the
    // link after it is still moved.
    const ExpectedList expected = {kDone, FailsWith(EEXIST), kDone};
    QCOMPARE(r.recorder.files.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string mismatch = Mismatch(r.recorder.files[i].outcome, expected[i]);
        QVERIFY2(mismatch.empty(), mismatch.c_str());
    }
    QCOMPARE(ReadFile(out / "x"), std::string(100000, 'a'));
    QCOMPARE(fs::last_write_time(out / "x"), mtime);
    QCOMPARE(ReadFile(f.in / "b"), std::string("B"));
    QCOMPARE(ReadFile(out / "taken"), std::string("T"));
    // The output folder has no file named "a", since that one arrived as "x", so the link leads
    // nowhere there. It is therefore examined as a link and not opened.
    QVERIFY(fs::is_symlink(out / "y"));
    QCOMPARE(fs::read_symlink(out / "y"), fs::path("a"));
    QCOMPARE(EntryNames(f.in), Set({"b"}));
    QCOMPARE(EntryNames(out), Set({"x", "taken", "y"}));
}

// Across file systems a moved file, and a moved link alike, is published at
// once but keeps its source until the batch's flush has put the copies on
// disk: a power cut in between must not lose it.
void TransferRunTest::movedFilesAndLinksWaitForTheirBatch() {
    Folders f;
    TemporaryFolder shm("/dev/shm");
    if (!shm.isValid() || DeviceOf(shm.path().toStdString()) == DeviceOf(f.in))
        QSKIP("no second file system at /dev/shm");
    f.Add("a", "A");
    fs::create_symlink("a", f.in / "link");
    int error = 0;
    const platform::HeldFolder from = platform::OpenFolder(f.in.string() + "/", error);
    const platform::HeldFolder to = platform::OpenFolder(shm.Path() + "/", error);
    QVERIFY(from.IsOpen() && to.IsOpen());
    // Given a batch, MoveNoReplace puts the copy in place and returns ok with pending set, leaving
    // the source for FinishMoves. Until then ok does not mean that the source is gone.
    std::vector<platform::PendingMove> batch;
    for (const char* name : {"a", "link"}) {
        const platform::OperationResult result =
            platform::MoveNoReplace(from, name, to, std::string(name) + ".new", {}, &batch);
        QVERIFY2(result.ok && result.pending, name);
    }
    // The state between the two steps: both sources are still there, and both copies already have
    // their final names.
    QCOMPARE(EntryNames(f.in), Set({"a", "link"}));
    QCOMPARE(EntryNames(shm.Path()), Set({"a.new", "link.new"}));
    // Takes the same two folders as the moves did and gives one result per pending move. Only
    // after this call may the sources be missing.
    const std::vector<platform::OperationResult> finished = platform::FinishMoves(from, to, batch);
    QCOMPARE(finished.size(), std::size_t(2));
    QVERIFY(finished[0].ok && finished[1].ok);
    QCOMPARE(EntryNames(f.in), Set({}));
    QCOMPARE(fs::read_symlink(fs::path(shm.Path()) / "link.new"), fs::path("a"));
}

// Where names differ in case, so do files: a move in place to the name in
// another case is a rename like any other, and never replaces that file.
void TransferRunTest::movesChangingCaseOnACaseSensitiveFileSystem_data() {
    QTest::addColumn<bool>("otherSpellingExists");
    QTest::addColumn<Expected>("expected");
    QTest::newRow("the new spelling is free") << false << kDone;
    QTest::newRow("another file holds the new spelling") << true << FailsWith(EEXIST);
}

// The list names IMG1.JPG alone, and the output folder is the input folder. What the move may do
// depends on whether img1.jpg is already there as a file of its own.
void TransferRunTest::movesChangingCaseOnACaseSensitiveFileSystem() {
    QFETCH(bool, otherSpellingExists);
    QFETCH(Expected, expected);
    Folders f;
    Lists lists = f.Inputs({{"IMG1.JPG", "photo"}});
    // Added after the list was made, so the run meets a file at the target that is not one of its
    // inputs.
    if (otherSpellingExists) f.Add("img1.jpg", "another photo");
    lists.mode = TransferMode::Move;
    lists.newNames = {"img1.jpg"};
    // Taken from the base, so that the paths begin with "in/", which matches the folder names
    // given to CheckRun below.
    const Snapshot before = TakeSnapshot(f.base.Path());
    RunResult r;
    Run(f.in, f.in, lists, r);
    const Snapshot after = TakeSnapshot(f.base.Path());

    const FileOutcome& outcome = r.recorder.files.at(0).outcome;
    const std::string mismatch = Mismatch(outcome, expected);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
    // A rename leaves the new spelling alone in the folder. After a refusal both files must still
    // hold their own content, so neither replaced the other.
    if (expected == kDone) {
        QCOMPARE(EntryNames(f.in), Set({"img1.jpg"}));
    } else {
        QCOMPARE(ReadFile(f.in / "IMG1.JPG"), std::string("photo"));
        QCOMPARE(ReadFile(f.in / "img1.jpg"), std::string("another photo"));
    }
    const std::string problems = CheckRun(before, after, r.recorder.files, "in", "in");
    QVERIFY2(problems.empty(), problems.c_str());
}

// A run killed across file systems can leave a source and its complete copy
// both, which the next run finishes from the killed run's record (see
// tst_transfer_interrupted). Without such a record a file at the target is
// only a file of that name, however like the source it is: a backup made
// with cp -p, a link with the same text. It stays, and the source with it.
void TransferRunTest::moveKeepsBothBesideALookAlike_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Expected>("expected");
    const Expected exists = FailsWith(EEXIST);
    QTest::newRow("the same bytes and time, no record") << "twin" << exists;
    QTest::newRow("one byte other") << "otherByte" << exists;
    QTest::newRow("another modification time") << "otherTime" << exists;
    QTest::newRow("one byte shorter") << "shorter" << exists;
    QTest::newRow("a link to a twin") << "linkToTwin" << exists;
    QTest::newRow("a link with the moved link's text, no record") << "sameLink" << exists;
    QTest::newRow("a moved link and one with other text") << "otherLink" << exists;
}

// Puts one thing named "p" in each folder and moves one onto the other. Each row varies how much
// the target resembles the source, and in each the move is refused and both stay.
void TransferRunTest::moveKeepsBothBesideALookAlike() {
    QFETCH(QString, target);
    QFETCH(Expected, expected);
    const AcrossFileSystems folders;
    if (!folders.Made()) QSKIP("no second file system at /dev/shm");
    const fs::path &in = folders.in, &out = folders.out;
    const std::string data(50000, 'p');
    const auto mtime = fs::file_time_type(std::chrono::seconds(1400000000));
    const auto put = [&](const fs::path& path, const std::string& content,
                         fs::file_time_type time) {
        WriteFile(path, content);
        // The time is set last, since writing the content would replace it.
        fs::last_write_time(path, time);
    };
    // Tells the rows that move a link from those that move a file. "sameLink" and "otherLink" end
    // in "Link", while "linkToTwin" does not: there the source is a file and just the target is a
    // link.
    const bool link = target.endsWith("Link");
    if (link) {
        fs::create_symlink("photo.jpg", in / "p");
    } else {
        put(in / "p", data, mtime);
    }
    if (target == "twin") put(out / "p", data, mtime);
    // Drops the first byte and adds another at the end: 49999 times p and one q. Size and time
    // equal those of the source, so the content alone differs.
    if (target == "otherByte") put(out / "p", data.substr(1) + "q", mtime);
    // Same bytes, but one second later, so only the time differs.
    if (target == "otherTime") put(out / "p", data, mtime + std::chrono::seconds(1));
    if (target == "shorter") put(out / "p", data.substr(1), mtime);
    // Followed through the link, the target has the same bytes and time as the source, yet what
    // holds the name is a link.
    if (target == "linkToTwin") {
        put(out / "twin", data, mtime);
        fs::create_symlink("twin", out / "p");
    }
    if (target == "sameLink") fs::create_symlink("photo.jpg", out / "p");
    if (target == "otherLink") fs::create_symlink("other.jpg", out / "p");
    Lists lists;
    lists.mode = TransferMode::Move;
    lists.inputs = {"p"};
    lists.newNames = {"p"};
    // The folders lie in two separate trees, so their snapshots are joined under the names "in"
    // and "out", as CheckRun expects them.
    const auto snapshot = [&] { return TakeJoinedSnapshot({{"in", in}, {"out", out}}); };
    const Snapshot before = snapshot();
    RunResult r;
    Run(in, out, lists, r);
    const Snapshot after = snapshot();

    const FileOutcome& outcome = r.recorder.files.at(0).outcome;
    const std::string mismatch = Mismatch(outcome, expected);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
    // A finished move leaves no source; a refused one leaves it.
    QCOMPARE(fs::exists(fs::symlink_status(in / "p")), !(expected == kDone));
    // A finished move is a move: the source once, at the target.
    const std::string problems = CheckRun(before, after, r.recorder.files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
}

// "a" and "b" are two links to one file, "c" a file of its own, moved from
// one file system to another: the links are links again there, and every
// source goes. A copy copies each link as a file of its own. Where a flush
// of the whole file system does not reach the storage, each file is moved
// and flushed alone ("one by one": the platform's move without a batch).
void TransferRunTest::movesKeepHardLinksAcrossFileSystems_data() {
    // The inputs of a row become its new names in the same order. The last column names those
    // results that have to be one file, and where it is empty each result is a file of its own.
    QTest::addColumn<bool>("oneByOne");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("linked");  // new names that must be one file
    for (const bool oneByOne : {false, true}) {
        // Starts a row with its first column already filled, so the values streamed after the call
        // begin with the second column, "move".
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(
                       (std::string(oneByOne ? "one by one, " : "in a batch, ") + name).c_str())
                   << oneByOne;
        };
        row("move, the links side by side") << true << QStringList{"a", "b", "c"}
                                            << QStringList{"a", "b", "c"} << QStringList{"a", "b"};
        // "a" becomes x1, "c" becomes x2 and "b" becomes x3, so the links to join are x1 and x3,
        // although another file was moved between them.
        row("move under new names, another file between the links")
            << true << QStringList{"a", "c", "b"} << QStringList{"x1", "x2", "x3"}
            << QStringList{"x1", "x3"};
        // "a" is not in the list and stays behind. A link cannot reach into another file system,
        // so the moved "b" is a file with a link count of 1.
        row("move of one link alone")
            << true << QStringList{"b", "c"} << QStringList{"b", "c"} << QStringList{};
    }
    QTest::newRow("copy") << false << false << QStringList{"a", "b", "c"}
                          << QStringList{"a", "b", "c"} << QStringList{};
}

// Moves or copies the files by one of two ways, then checks the results of both with the same
// code: outcomes, snapshots and link counts.
void TransferRunTest::movesKeepHardLinksAcrossFileSystems() {
    QFETCH(bool, oneByOne);
    QFETCH(bool, move);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, linked);
    const AcrossFileSystems folders;
    if (!folders.Made()) QSKIP("no second file system at /dev/shm");
    const fs::path &in = folders.in, &out = folders.out;
    WriteFile(in / "a", std::string(70000, 'a'));
    fs::create_hard_link(in / "a", in / "b");
    WriteFile(in / "c", "C");
    Lists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    for (const QString& name : inputs) lists.inputs.push_back(name.toStdString());
    for (const QString& name : newNames) lists.newNames.push_back(name.toStdString());
    const auto snapshot = [&] { return TakeJoinedSnapshot({{"in", in}, {"out", out}}); };
    const Snapshot before = snapshot();
    RunResult r;
    // Calls the platform's move for each file in turn. This branch moves whatever the row says,
    // which is why the copy row does not ask for it.
    if (oneByOne) {
        int error = 0;
        const platform::HeldFolder from = platform::OpenFolder(in.string() + "/", error);
        const platform::HeldFolder to = platform::OpenFolder(out.string() + "/", error);
        QVERIFY(from.IsOpen() && to.IsOpen());
        // Declared outside the loop, so that one object serves all the moves and the second link
        // to a file can be joined to the copy made for the first.
        platform::PublishedCopies copies;
        for (std::size_t i = 0; i < lists.inputs.size(); ++i) {
            // With no batch given, the move has to finish by itself, including the removal of the
            // source. No FinishMoves follows.
            const platform::OperationResult result = platform::MoveNoReplace(
                from, lists.inputs[i], to, lists.newNames[i], {}, nullptr, &copies);
            // No run reports these moves, so the reports are entered by hand, in the order of the
            // list. The checks below then work for both ways.
            r.recorder.files.push_back(
                {lists.inputs[i], lists.newNames[i], TransferMode::Move,
                 result.ok ? FileOutcome::Succeeded()
                           : FileOutcome::Failed(FileFailure::System, result.error)});
        }
    } else {
        Run(in, out, lists, r);
    }
    const Snapshot after = snapshot();

    QCOMPARE(r.recorder.files.size(), lists.inputs.size());
    for (const ReportedFile& file : r.recorder.files)
        QVERIFY2(file.outcome.done, (file.inputName + ": " + Describe(file.outcome)).c_str());
    const std::string problems = CheckRun(before, after, r.recorder.files, "in", "out");
    QVERIFY2(problems.empty(), problems.c_str());
    for (const std::string& name : lists.newNames) {
        const bool isLinked = linked.contains(QString::fromStdString(name));
        // In the row with new names x1 and x3 must each count 2 links and x2 just 1. After a copy
        // each file counts 1.
        QCOMPARE(fs::hard_link_count(out / name), std::uintmax_t(isLinked ? 2 : 1));
        // A count of 2 does not say which two names belong together, so the file itself is
        // compared with the first of the linked names. That one exists here, since the list holds
        // at least this name.
        if (isLinked) QVERIFY(fs::equivalent(out / name, out / linked[0].toStdString()));
    }
}

void TransferRunTest::stopsBetweenFiles_data() {
    QTest::addColumn<int>("afterFile");
    QTest::addColumn<QString>("expectedOut");  // one letter per input: c copied, - untouched
    QTest::newRow("cancel after the first") << 1 << "c----";
    QTest::newRow("cancel after the third") << 3 << "ccc--";
    // The request comes with the last report, when nothing is left to stop. All five files stay
    // copied.
    QTest::newRow("cancel after the last") << 5 << "ccccc";
}

// Requests the stop from within the report of a chosen file. That file still counts, and the next
// one must be neither reported nor found in the output folder.
void TransferRunTest::stopsBetweenFiles() {
    QFETCH(int, afterFile);
    QFETCH(QString, expectedOut);
    Folders f;
    Lists lists;
    for (char c = 'a'; c <= 'e'; ++c) {
        f.Add(std::string(1, c), std::string(1, c));
        lists.inputs.emplace_back(1, c);
        lists.newNames.push_back(std::string(1, c) + ".new");
    }
    RunResult r;
    // Set before the run starts, as the run calls it while it reports. Counting from 1, done
    // equals the number of files reported so far.
    r.recorder.onFile = [&](std::int64_t done) {
        if (done == afterFile) r.recorder.stop.request_stop();
    };
    Run(f.in, f.out, lists, r);

    QCOMPARE(int(r.recorder.files.size()), afterFile);
    QCOMPARE(r.recorder.started.front(), TransferMode::Copy);
    for (int i = 0; i < 5; ++i) {
        const std::string name(1, char('a' + i));
        // For "ccc--" the files a.new to c.new must exist, and d.new and e.new must not.
        const QChar expected = expectedOut[i];
        QCOMPARE(fs::exists(f.out / (name + ".new")), expected != '-');
        QCOMPARE(fs::exists(f.in / name), expected != 'm');
    }
}

void TransferRunTest::cancelDuringARunOfManyFiles_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("across");
    // Before Cancel, another program saves a file under the old name of
    // each file renamed ahead of its turn.
    QTest::addColumn<bool>("savedAtOldNames");
    QTest::addColumn<int>("workers");  // 0: the run's own choice
    // The copy goes from memory to disk. The inputs stay, so the input folder must look the same
    // before and after.
    QTest::newRow("copy") << false << true << false << 0;
    // Renamed in their turn, on the run's thread, by the run's own choice.
    QTest::newRow("move within one file system") << true << false << false << 0;
    // Renamed by two workers ahead of their turn: those not reported are
    // put back.
    QTest::newRow("move within one file system, renamed ahead") << true << false << false << 2;
    // Those that cannot be put back stay moved, and are reported done.
    QTest::newRow("move within one file system, renamed ahead, old names taken meanwhile")
        << true << false << true << 2;
    // Here the sources are removed batch by batch, so the number of files done at the stop is
    // checked as a range and not as an exact count.
    QTest::newRow("move across file systems") << true << true << false << 0;
}

// Cancel while the workers have many files in hand: the files reported
// are exactly the files written, each whole (a moved one gone from the
// input folder), and nothing else is left, no temporary file either.
void TransferRunTest::cancelDuringARunOfManyFiles() {
    QFETCH(bool, move);
    QFETCH(bool, across);
    QFETCH(bool, savedAtOldNames);
    QFETCH(int, workers);
    // Many more files than the workers can have in hand at once. The stop comes at file 20000 / 3
    // = 6666, with 13334 files still to be reported.
    constexpr int kFiles = 20000;
    const AcrossFileSystems folders;
    const Folders within;
    if (across && move && !folders.Made()) QSKIP("no second file system at /dev/shm");
    const fs::path in = across ? folders.in : within.in, out = across ? folders.out : within.out;
    Lists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(i);
        // The content starts with the name of the file, so a mix-up of two files is noticed, and
        // the length varies: f5 gets five dots, f97 none and f100 three.
        WriteFile(in / name, name + std::string(std::size_t(i % 97), '.'));
        lists.inputs.push_back(name);
        lists.newNames.push_back(name + ".new");
    }
    // Taken from the input folder itself, so its keys are bare file names and can be looked up by
    // the input name of a report.
    const Snapshot before = TakeSnapshot(in.string());
    RunResult r;
    std::map<std::string, std::string> saved;  // name in the input folder, content
    r.recorder.onFile = [&](std::int64_t done) {
        // Lets the rest run for a single report, the one with done = 6666.
        if (done != kFiles / 3) return;
        r.recorder.stop.request_stop();
        if (!savedAtOldNames) return;
        // Since done counts from 1, as an index it points to the first file not yet reported.
        for (std::size_t i = std::size_t(done); i < lists.inputs.size(); ++i) {
            const std::string& name = lists.inputs[i];
            // A name that still exists was not renamed ahead. A missing one was, and a new file
            // under it now keeps the rename from being undone without replacing that file.
            if (fs::exists(in / name)) continue;
            saved[name] = "saved meanwhile";
            WriteFile(in / name, saved[name]);
        }
    };
    // Called directly and not through Run, because the row may set the number of workers.
    RunTransfer(in.string(), out.string(), lists, r.recorder, r.recorder.stop.get_token(),
                workers > 0 ? std::size_t(workers) : TestWorkers());

    // A move's Cancel across file systems takes effect at the end of the batch in hand.
    if (move && across) {
        // The files of the batch in hand are finished and reported too, which allows 6666 to 6921
        // reports.
        QVERIFY(r.recorder.files.size() >= std::size_t(kFiles / 3));
        QVERIFY(r.recorder.files.size() < std::size_t(kFiles / 3 + 256));
    } else {
        // Exactly 6666 files, plus one for each old name taken meanwhile: those files could not go
        // back, so they count as moved and need a report.
        QCOMPARE(r.recorder.files.size(), std::size_t(kFiles / 3) + saved.size());
    }
    std::set<std::string> reported;
    for (const ReportedFile& file : r.recorder.files) {
        QVERIFY2(file.outcome.done, (file.inputName + ": " + Describe(file.outcome)).c_str());
        reported.insert(file.newName);
    }
    // Compares the whole folder with the reports, so a temporary file, a file written but not
    // reported, or one reported but not written would each fail here.
    QCOMPARE(EntryNames(out), reported);
    for (const ReportedFile& file : r.recorder.files) {
        // The content comes from the snapshot taken before the run, since a moved input can no
        // longer be read under its old name.
        QCOMPARE(ReadFile(out / file.newName), before.at(file.inputName).content);
    }
    // What was not reported stays where it was, and so does what was saved.
    const Snapshot inAfter = TakeSnapshot(in.string());
    // With s files saved meanwhile, a move reports 6666 + s files, so 20000 - (6666 + s) + s =
    // 13334 entries remain. After a copy all 20000 remain.
    QCOMPARE(inAfter.size(), before.size() - (move ? reported.size() : 0) + saved.size());
    for (const auto& [name, entry] : inAfter) {
        // Under a saved name there is now the other program's file. Its content shows that putting
        // files back did not overwrite it.
        if (const auto it = saved.find(name); it != saved.end()) {
            QCOMPARE(entry.content, it->second);
        } else {
            // Compares the whole entry and not just the content, so a file renamed ahead and put
            // back has to match its earlier snapshot in full.
            QVERIFY(before.at(name) == entry);
        }
    }
}

// A run with nothing to do still reports its start, and then no file.
void TransferRunTest::emptyList() {
    Folders f;
    Lists lists;
    RunResult r;
    Run(f.in, f.out, lists, r);
    QCOMPARE(r.recorder.started.size(), std::size_t(1));
    QVERIFY(r.recorder.files.empty());
}

// The bytes E9 and FF do not form valid UTF-8 here, so a name decoded to text and encoded again on
// the way would come out changed. The copy runs first and leaves its source, which the move then
// takes.
void TransferRunTest::nonUtf8NamesKeepTheirBytes() {
    Folders f;
    const std::string name = "photo-\xe9\xff.jpg";
    f.Add(name, "bytes");
    Lists lists;
    lists.inputs = {name};
    lists.newNames = {"new-\xe9.jpg"};
    RunResult r;
    Run(f.in, f.out, lists, r);
    QVERIFY(r.recorder.files[0].outcome.done);
    QCOMPARE(ReadFile(f.out / "new-\xe9.jpg"), std::string("bytes"));

    // The copy went to another name, so the old name is still free in the output folder and the
    // move can use it there.
    lists.mode = TransferMode::Move;
    lists.newNames = {name};
    // A new result, so that index 0 is the report of the move and not the earlier one of the copy.
    RunResult moved;
    Run(f.in, f.out, lists, moved);
    QCOMPARE(moved.recorder.files[0].outcome.failure, FileFailure::None);
    QVERIFY(!fs::exists(f.in / name));
    QCOMPARE(ReadFile(f.out / name), std::string("bytes"));
}

// Makes a main function that runs the slots without creating an application object. The include
// after it is needed because a class with Q_OBJECT is defined in a source file, so the code
// generated by moc has to be compiled along with it.
QTEST_APPLESS_MAIN(TransferRunTest)
#include "tst_transfer_run.moc"
