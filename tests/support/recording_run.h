#pragma once
// What the tests and the benchmarks run the transfer with: lists of plain
// data that change only when the caller changes them, and a sink that
// records every report (or, for runs of very many files, only counts them).

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "fileops/transfer_run.h"

namespace kestrin::testing {

// The workers the tests' runs are made with: KESTRIN_TEST_WORKERS where it
// is set (ctest runs the transfer tests once more with 1), else 0, the
// run's own choice.
inline std::size_t TestWorkers() {
    const char* text = std::getenv("KESTRIN_TEST_WORKERS");
    return text ? std::size_t(std::strtoul(text, nullptr, 10)) : 0;
}

// Lists that never change unless the caller changes them; past the end of
// either list, the empty text.
struct PlainLists : TransferLists {
    std::vector<std::string> inputs, newNames;
    TransferMode mode = TransferMode::Copy;
    std::int64_t InputCount() const override { return std::int64_t(inputs.size()); }
    std::string InputName(std::int64_t i) const override {
        return i < std::int64_t(inputs.size()) ? inputs[std::size_t(i)] : std::string();
    }
    std::string NewName(std::int64_t i) const override {
        return i < std::int64_t(newNames.size()) ? newNames[std::size_t(i)] : std::string();
    }
    TransferMode Mode() const override { return mode; }

    // Every name its own new name.
    static PlainLists KeepingNames(std::vector<std::string> names,
                                   TransferMode mode = TransferMode::Copy) {
        PlainLists lists;
        lists.newNames = names;
        lists.inputs = std::move(names);
        lists.mode = mode;
        return lists;
    }
};

// One FileDone as the run reported it, with the mode it ran in.
struct ReportedFile {
    std::string inputName, newName;
    TransferMode mode = TransferMode::Copy;
    FileOutcome outcome;
    std::int64_t done = 0, total = 0;
};

// Records the reports of a run; optional hooks run at its start and after
// each file, given how many files were reported. A hook stops the run
// through stop.
struct RecordingSink : TransferProgress {
    // Where each file's mode is read; without lists, the mode the run started in.
    const TransferLists* lists = nullptr;
    // False: only the counts are kept, as for a run of very many files.
    bool keepFiles = true;
    // Where the hooks stop the run: RunTransfer is given stop.get_token().
    std::stop_source stop;

    std::vector<TransferMode> started;
    std::vector<ReportedFile> files;
    std::int64_t reported = 0, failed = 0;
    std::function<void()> onStarted;
    std::function<void(std::int64_t reported)> onFile;

    void RunStarted(TransferMode mode) override {
        started.push_back(mode);
        if (onStarted) onStarted();
    }
    void FileDone(const std::string& in, const std::string& out, std::int64_t done,
                  std::int64_t total, const FileOutcome& outcome) override {
        ++reported;
        if (!outcome.done) ++failed;
        if (keepFiles) {
            files.push_back(
                {in, out, lists ? lists->Mode() : started.back(), outcome, done, total});
        }
        if (onFile) onFile(reported);
    }
};

}  // namespace kestrin::testing
