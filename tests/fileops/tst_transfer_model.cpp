// Randomized runs against a simple model of what a run should do: random
// names (colliding, unusable and odd ones), formats and settings, Copy or
// Move, the same or another output folder, and Cancel at
// random files. Each run is also checked against the promise of a run, and
// made twice, by a pool of workers and by one worker: the trees after both
// and the reports of both must be the same.

#include <QTest>
#include <random>
#include <set>

#include "engine/format_expansion.h"
#include "engine/new_name_check.h"
#include "fileops/folder_listing.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/fake_text_services.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr unsigned kFirstSeed = 20261222;
constexpr int kRuns = 300;

const std::vector<std::string> kNamePool = {
    "a.jpg",    "A.JPG",   "b.jpg", "file1.jpg",    "file2.jpg",   "file3",
    "x",        ".hidden", "-dash", " space ",      "caf\xc3\xa9", "cafe\xcc\x81",
    "\xff\xfe", "same",    "new",   "two.dots.txt", "end.",        std::string(255, 'L')};
const std::vector<std::string> kFormats = {
    "%f.%e",
    "file%n.%e",
    "file%n",
    "%F.%E",
    "same",
    "%f",
    "%n",
    "x/%f",
    ".",
    "\\%%f",
    "%f%e",
    "%e.%f",
    "%f.%e.%f.%e.%f.%e.%f.%e.%f.%e.%f.%e.%f.%e.%f.%e.%f.%e.%f.%e"};

// What the model knows of a file: which file it is and what it holds.
struct ModelFile {
    int id;
    std::string content;
};

struct Model {
    std::map<std::string, ModelFile> files;  // by path relative to the root
    std::set<int> inputIds, writtenIds;
    int nextId = 0;

    // Whether the run should do this file, and what it then does.
    bool Apply(TransferMode mode, const std::string& source, const std::string& target,
               const std::string& inputName, const std::string& newName) {
        if (!UnusableNameReason(inputName).empty() || !UnusableNameReason(newName).empty())
            return false;
        const auto from = files.find(source);
        if (from == files.end()) return false;
        const auto to = files.find(target);
        // Copied onto its own name in its own folder, it stays as it is.
        if (mode == TransferMode::Copy && source == target) return true;
        if (mode == TransferMode::Move) {
            if (to != files.end()) return false;
            const ModelFile moved = from->second;
            files.erase(from);
            files[target] = moved;
            writtenIds.insert(moved.id);
            return true;
        }
        if (to != files.end() &&
            (inputIds.contains(to->second.id) || writtenIds.contains(to->second.id))) {
            return false;
        }
        const ModelFile copy{nextId++, from->second.content};
        files[target] = copy;
        writtenIds.insert(copy.id);
        return true;
    }
};

// What one run of a seed left: the tree around both folders, and the reports.
struct SeedRun {
    Snapshot after;
    std::vector<ReportedFile> files;
};

// Whether two runs of one seed reported the same files, the same way.
std::string SameReports(const std::vector<ReportedFile>& a, const std::vector<ReportedFile>& b) {
    if (a.size() != b.size())
        return std::to_string(a.size()) + " reports against " + std::to_string(b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].inputName != b[k].inputName || a[k].newName != b[k].newName ||
            a[k].mode != b[k].mode || Describe(a[k].outcome) != Describe(b[k].outcome)) {
            return "report " + std::to_string(k + 1) + ": " + a[k].inputName + " " +
                   Describe(a[k].outcome) + " against " + b[k].inputName + " " +
                   Describe(b[k].outcome);
        }
    }
    return {};
}

void RunSeed(unsigned seed, std::size_t workers, SeedRun& result);

}  // namespace

class TransferModelTest : public QObject {
    Q_OBJECT
  private slots:
    void randomRunsMatchTheModel();
};

void TransferModelTest::randomRunsMatchTheModel() {
    for (int run = 0; run < kRuns; ++run) {
        const unsigned seed = kFirstSeed + unsigned(run);
        // The pool (as many workers as the run chooses, or the tests ask
        // for), then one worker.
        SeedRun pooled, alone;
        RunSeed(seed, TestWorkers(), pooled);
        if (QTest::currentTestFailed()) return;
        RunSeed(seed, 1, alone);
        if (QTest::currentTestFailed()) return;
        const QByteArray context = "seed " + QByteArray::number(seed) + ", pool against one worker";
        const std::string reports = SameReports(pooled.files, alone.files);
        QVERIFY2(reports.empty(), context + ": " + QByteArray::fromStdString(reports));
        QVERIFY2(pooled.after == alone.after, context + ": the trees differ");
    }
}

namespace {

// One randomized run of seed, checked against the model and the promise.
void RunSeed(unsigned seed, std::size_t workers, SeedRun& result) {
    const AsciiLocale locale;
    {
        std::mt19937 random(seed);
        auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
        const QByteArray context =
            "seed " + QByteArray::number(seed) + ", workers " + QByteArray::number(int(workers));

        TemporaryFolder base;
        const std::string root = base.path().toStdString();
        const bool sameFolder = chance(0.35);
        const std::string inRel = "in", outRel = sameFolder ? "in" : "out";
        fs::create_directories(root + "/in");
        fs::create_directories(root + "/out");

        Model model;
        const std::size_t count = 1 + pick(8);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = kNamePool[pick(kNamePool.size())];
            const std::string content = name + "#" + std::to_string(random() % 1000);
            WriteFile(root + "/in/" + name, content);
        }
        // Some files already in the output folder, some named like new names will be.
        for (const char* existing : {"file1.jpg", "same", "x.jpg"}) {
            if (chance(0.3)) WriteFile(root + "/out/" + existing, std::string("old ") + existing);
        }

        PlainLists lists;
        lists.inputs = ListFolderFiles(root + "/in").Strings();
        const std::string format = kFormats[pick(kFormats.size())];
        const NumSetting settings{std::to_string(int(pick(5)) - 2),
                                  std::to_string(int(pick(3)) - 1), std::to_string(pick(4))};
        RunningNumber number(settings, locale);
        for (std::size_t i = 0; i < lists.inputs.size(); ++i) {
            lists.newNames.push_back(
                ExpandFormat(format, lists.inputs[i], std::int64_t(i), number, "d", "t", locale));
        }
        lists.mode = chance(0.5) ? TransferMode::Copy : TransferMode::Move;
        const std::size_t cancelAfter = chance(0.3) ? 1 + pick(lists.inputs.size()) : 0;

        const Snapshot before = TakeSnapshot(root);
        for (const auto& [path, entry] : before) {
            if (entry.kind != SnapshotEntry::Kind::File) continue;
            model.files[path] = ModelFile{model.nextId++, entry.content};
            if (path.starts_with("in/")) model.inputIds.insert(model.nextId - 1);
        }

        RecordingSink sink;
        sink.lists = &lists;
        sink.onFile = [&](std::int64_t done) {
            if (std::size_t(done) == cancelAfter) sink.stop.request_stop();
        };
        RunTransfer(root + "/in", root + "/" + outRel, lists, sink, sink.stop.get_token(), workers);
        const Snapshot after = TakeSnapshot(root);

        const std::size_t expectedCount = cancelAfter ? cancelAfter : lists.inputs.size();
        QVERIFY2(sink.files.size() == expectedCount, context);
        for (const ReportedFile& f : sink.files) {
            const bool predicted = model.Apply(f.mode, inRel + "/" + f.inputName,
                                               outRel + "/" + f.newName, f.inputName, f.newName);
            QVERIFY2(predicted == f.outcome.done,
                     context + " format " + QByteArray::fromStdString(format) + ": " +
                         QByteArray::fromStdString(f.inputName) + " -> " +
                         QByteArray::fromStdString(f.newName) + " " +
                         QByteArray::fromStdString(Describe(f.outcome)));
        }
        const std::string problems = CheckRun(before, after, sink.files, inRel, outRel);
        QVERIFY2(problems.empty(), context + "\n" + QByteArray::fromStdString(problems));
        result.after = after;
        result.files = sink.files;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
}

}  // namespace

QTEST_APPLESS_MAIN(TransferModelTest)
#include "tst_transfer_model.moc"
