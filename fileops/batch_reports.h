#pragma once
// The reports that wait for a batch of moves across file systems: each
// moved file is reported once its source is gone, with the batch, and the
// files decided while the batch waits are reported after it, so that the
// reports stay in the order of the list.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"

namespace kestrin::run_detail {

class BatchReports {
  public:
    // Up to this many files, or this long after the first of them.
    static constexpr std::size_t kFiles = 256;
    static constexpr auto kTime = std::chrono::milliseconds(100);
    // A batch waits for the further names of a file it holds (to remove
    // them together) up to this many files.
    static constexpr std::size_t kFilesAwaitingNames = 8 * kFiles;

    // Takes the file's report into the batch when it must wait: the file is
    // pending, or an earlier one waits. False: report it now.
    bool Takes(std::int64_t position, const std::string& inputName, const std::string& newName,
               const FileOutcome& outcome) {
        if (!outcome.pending && waiting_.empty()) return false;
        if (waiting_.empty()) start_ = std::chrono::steady_clock::now();
        waiting_.push_back({position, inputName, newName,
                            outcome.pending ? std::nullopt : std::optional(outcome)});
        return true;
    }

    // Whether the batch is to be finished now: after the last file, or when
    // it is full and no further names of one of its files are to come.
    bool Due(bool lastFile, bool namesToCome) const {
        const bool full =
            waiting_.size() >= kFiles || std::chrono::steady_clock::now() - start_ >= kTime;
        const bool awaiting = namesToCome && waiting_.size() < kFilesAwaitingNames;
        return lastFile || (full && !awaiting);
    }

    // Finishes the batch (finish removes its sources and gives the moves'
    // outcomes, in order) and reports its files, of total; false where a
    // stop was asked for meanwhile.
    bool Finish(const std::function<std::vector<FileOutcome>()>& finish, std::int64_t total,
                TransferProgress& progress, const std::stop_token& stop) {
        if (waiting_.empty()) return !stop.stop_requested();
        const std::vector<FileOutcome> outcomes = finish();
        std::size_t next = 0;
        for (const Waiting& file : waiting_) {
            const FileOutcome& outcome = file.decided ? *file.decided : outcomes.at(next++);
            progress.FileDone(file.inputName, file.newName, file.position + 1, total, outcome);
        }
        waiting_.clear();
        return !stop.stop_requested();
    }

  private:
    struct Waiting {
        std::int64_t position;
        std::string inputName, newName;
        std::optional<FileOutcome> decided;
    };
    std::vector<Waiting> waiting_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace kestrin::run_detail
