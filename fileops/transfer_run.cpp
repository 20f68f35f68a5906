#include "fileops/transfer_run.h"

#include <cerrno>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/file_name_parts.h"
#include "engine/new_name_check.h"
#include "fileops/platform_files.h"

namespace kestrin {
namespace {

using IdentitySet = std::unordered_set<platform::FileIdentity, platform::FileIdentityHash>;

// One run's state: both folders, held open from the start so that every
// step is taken in the folders as they were then; the files it must not
// replace.
class Run {
  public:
    Run(const std::string& inputFolder, const std::string& outputFolder, const TransferLists& lists)
        : input_(platform::OpenFolder(WithTrailingSeparator(inputFolder), inputError_)),
          output_(platform::OpenFolder(WithTrailingSeparator(outputFolder), outputError_)) {
        if (!input_.IsOpen() || !output_.IsOpen()) return;
        traits_ = platform::ProbeFolder(output_);
        // Where identities cannot tell files apart, names do, compared as
        // the output file system compares them.
        byName_ = traits_.foldsCase || !traits_.stableIdentity;
        const auto in = platform::IdentityOf(input_);
        sameFolder_ = in && in == platform::IdentityOf(output_);
        platform::RemoveStaleTemporaries(output_);
        RememberInputs(lists);
    }

    FileOutcome Transfer(TransferMode mode, const std::string& inputName,
                         const std::string& newName, const platform::CopyProgress& progress) {
        if (!input_.IsOpen()) return FileOutcome::Failed(FileFailure::InputFolder, inputError_);
        if (!output_.IsOpen()) return FileOutcome::Failed(FileFailure::OutputFolder, outputError_);
        if (inputName.empty()) return FileOutcome::Failed(FileFailure::NoInput);
        if (!UnusableNameReason(inputName).empty())
            return FileOutcome::Failed(FileFailure::UnusableInputName);
        // An unusable name is never used in the folder, so nothing can be
        // written outside it.
        if (!UnusableNameReason(newName).empty())
            return FileOutcome::Failed(FileFailure::UnusableNewName);
        if (traits_.restrictedNames &&
            ProblemOfName(newName, NamingRules::MemoryCard) != NameProblem::None)
            return FileOutcome::Failed(FileFailure::RefusedName);
        // A name changed in case only, where case does not tell names
        // apart: the file at the target may be the source itself.
        if (mode == TransferMode::Move && sameFolder_ && traits_.foldsCase &&
            newName != inputName &&
            platform::FoldedName(newName) == platform::FoldedName(inputName)) {
            return Outcome(
                platform::MoveToOtherSpelling(output_, inputName, newName, traits_.stableIdentity),
                newName, mode);
        }
        if (mode == TransferMode::Move) {
            if (!namesToCome_.empty()) {
                if (const auto entry = platform::InspectEntry(input_, inputName)) {
                    if (const auto it = namesToCome_.find(entry->identity);
                        it != namesToCome_.end() && --it->second == 0) {
                        namesToCome_.erase(it);
                    }
                }
            }
            // Moves across file systems wait for one flush of the batch where
            // that flush reaches the storage; elsewhere each is flushed alone.
            return Outcome(
                platform::MoveNoReplace(input_, inputName, output_, newName, progress,
                                        traits_.flushReachesStorage ? &batch_ : nullptr, &copies_),
                newName, mode);
        }
        bool replacing = false;
        if (const FileFailure refused = CopyRefusal(inputName, newName, replacing);
            refused != FileFailure::None) {
            return FileOutcome::Failed(refused);
        }
        return Outcome(
            platform::CopyReplacing(input_, inputName, output_, newName, replacing, progress),
            newName, mode);
    }

    // Whether the batch holds a file with more names in the list, still to
    // be moved: its names go together, once all of them are published.
    bool NamesToCome() const {
        if (namesToCome_.empty()) return false;
        for (const platform::PendingMove& move : batch_) {
            if (namesToCome_.contains(move.source.identity)) return true;
        }
        return false;
    }

    // Makes the batch durable and removes its sources: one outcome each, in order.
    std::vector<FileOutcome> FinishPending() {
        std::vector<platform::PendingMove> batch;
        batch.swap(batch_);
        std::vector<std::string> newNames;
        for (const platform::PendingMove& move : batch) newNames.push_back(move.newName);
        const std::vector<platform::OperationResult> results =
            platform::FinishMoves(input_, output_, batch);
        std::vector<FileOutcome> outcomes;
        for (std::size_t k = 0; k < results.size(); ++k)
            outcomes.push_back(Outcome(results[k], newNames[k], TransferMode::Move));
        return outcomes;
    }

  private:
    FileOutcome Outcome(const platform::OperationResult& result, const std::string& newName,
                        TransferMode mode) {
        // Stopped by Cancel while it was copied: nothing of it was left.
        if (result.error == ECANCELED)
            return FileOutcome::Failed(FileFailure::Cancelled, result.error, result.step);
        if (!result.ok) {
            return FileOutcome::Failed(Failure(result, mode), result.error, result.step,
                                       result.leftoverError);
        }
        // A pending move's copy stands under its name already: no later file
        // of the run may replace it.
        written_.insert(result.written);
        if (byName_) writtenNames_.insert(NameKey(newName));
        if (result.pending) {
            FileOutcome pending;
            pending.pending = true;
            return pending;
        }
        return FileOutcome::Done();
    }

    static FileFailure Failure(const platform::OperationResult& result, TransferMode mode) {
        switch (result.refusal) {
            case platform::Refusal::None:
                return FileFailure::System;
            case platform::Refusal::NotPlainFile:
                return FileFailure::NotPlainFile;
            case platform::Refusal::IsFolder:
                return FileFailure::IsFolder;
            case platform::Refusal::Changed:
                return mode == TransferMode::Copy ? FileFailure::ChangedDuringCopy
                                                  : FileFailure::Changed;
        }
        return FileFailure::System;
    }

    // A name as the output file system compares names.
    std::string NameKey(const std::string& name) const {
        return traits_.foldsCase ? platform::FoldedName(name) : name;
    }

    // The listed input files, as entries and as the files their links lead
    // to: copying in place must not destroy an input before it is read.
    void RememberInputs(const TransferLists& lists) {
        const std::int64_t count = lists.InputCount();
        inputs_.reserve(static_cast<std::size_t>(count) * 2);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string name = lists.InputName(i);
            if (byName_ && sameFolder_) inputNames_.insert(NameKey(name));
            const auto entry = platform::InspectEntry(input_, name);
            if (!entry) continue;
            inputs_.insert(entry->identity);
            if (entry->linkCount > 1 && !entry->isFolder) ++namesToCome_[entry->identity];
            if (entry->isLink) {
                if (const auto followed = platform::FollowedIdentity(input_, name))
                    inputs_.insert(*followed);
            }
        }
        std::erase_if(namesToCome_, [](const auto& names) { return names.second < 2; });
    }

    // Why Copy must not write newName, or None; replacing tells whether an
    // entry of that name stands in the output folder.
    FileFailure CopyRefusal(const std::string& inputName, const std::string& newName,
                            bool& replacing) const {
        const auto existing = platform::InspectEntry(output_, newName);
        replacing = existing.has_value();
        if (!existing) return FileFailure::None;
        // What the source is decides first: a pipe, socket or device node
        // is refused for what it is, whatever stands at the target.
        if (const auto from = platform::InspectEntry(input_, inputName); from && from->isSpecial)
            return FileFailure::NotPlainFile;
        if (existing->isFolder) return FileFailure::FolderAtTarget;
        // Not replaced: such an entry is not a file's data, and may be in use.
        if (existing->isSpecial) return FileFailure::SpecialAtTarget;
        const std::string key = byName_ ? NameKey(newName) : std::string();
        if (inputs_.contains(existing->identity) || inputNames_.contains(key))
            return FileFailure::WouldReplaceInput;
        if (written_.contains(existing->identity) || writtenNames_.contains(key))
            return FileFailure::WouldReplaceWritten;
        return FileFailure::None;
    }

    int inputError_ = 0, outputError_ = 0;
    const platform::HeldFolder input_;
    const platform::HeldFolder output_;
    platform::FolderTraits traits_;
    bool byName_ = false;
    bool sameFolder_ = false;
    IdentitySet inputs_;
    IdentitySet written_;
    std::unordered_set<std::string> inputNames_;    // NameKey, when names must tell
    std::unordered_set<std::string> writtenNames_;  // NameKey, when names must tell
    std::vector<platform::PendingMove> batch_;
    // Files of several names: how many of their names in the list are still
    // to be moved, and the copies published for them.
    std::unordered_map<platform::FileIdentity, std::int64_t, platform::FileIdentityHash>
        namesToCome_;
    platform::PublishedCopies copies_;
};

}  // namespace

void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, bool& running) {
    using SteadyClock = std::chrono::steady_clock;
    // Moves across file systems are made durable in batches: up to this many
    // files, or this long after the first of them.
    constexpr std::size_t kBatchFiles = 256;
    constexpr auto kBatchTime = std::chrono::milliseconds(100);
    // A batch waits for the further names of a file it holds (to remove them
    // together) up to this many files.
    constexpr std::size_t kBatchFilesAwaitingNames = 8 * kBatchFiles;

    Run run(inputFolder, outputFolder, lists);
    running = true;
    progress.RunStarted(lists.Mode());
    // The files reported once the batch is finished: moves whose sources go
    // then, and the files between them, decided already.
    struct Waiting {
        std::int64_t position;
        std::string inputName, newName;
        std::optional<FileOutcome> decided;
    };
    std::vector<Waiting> waiting;
    SteadyClock::time_point batchStart;
    // Reports the files of the batch once their sources are gone; false when
    // the run is to stop.
    const auto finishBatch = [&] {
        if (waiting.empty()) return true;
        const std::vector<FileOutcome> outcomes = run.FinishPending();
        bool goOn = true;
        std::size_t next = 0;
        for (std::size_t k = 0; k < waiting.size(); ++k) {
            const FileOutcome& outcome =
                waiting[k].decided ? *waiting[k].decided : outcomes.at(next++);
            progress.FileDone(waiting[k].inputName, waiting[k].newName, waiting[k].position + 1,
                              lists.InputCount(), outcome);
            progress.PumpEvents();
            goOn = goOn && running;
        }
        waiting.clear();
        return goOn;
    };

    const std::int64_t last = lists.InputCount() - 1;
    for (std::int64_t i = 0; i <= last && i < lists.InputCount(); ++i) {
        const std::string inputName = lists.InputName(i);
        const std::string newName = lists.NewName(i);
        // A long copy tells how far it has come and lets events be handled,
        // so the windows stay alive and Cancel acts within the file.
        SteadyClock::time_point lastPump = SteadyClock::now();
        const platform::CopyProgress within = [&](std::int64_t copied, std::int64_t size) {
            const SteadyClock::time_point now = SteadyClock::now();
            if (now - lastPump < kFileProgressInterval) return true;
            progress.FileProgress(i, lists.InputCount(), copied, size);
            progress.PumpEvents();
            lastPump = SteadyClock::now();
            return running;
        };
        const FileOutcome outcome = run.Transfer(lists.Mode(), inputName, newName, within);
        if (outcome.failure == FileFailure::Cancelled) {
            finishBatch();
            break;
        }
        // Reports stay in the order of the list: a file decided while a
        // batch waits is reported after the batch's earlier files.
        if (outcome.pending || !waiting.empty()) {
            if (waiting.empty()) batchStart = SteadyClock::now();
            waiting.push_back(
                {i, inputName, newName, outcome.pending ? std::nullopt : std::optional(outcome)});
            const bool full =
                waiting.size() >= kBatchFiles || SteadyClock::now() - batchStart >= kBatchTime;
            const bool awaiting = run.NamesToCome() && waiting.size() < kBatchFilesAwaitingNames;
            if (i < last && (!full || awaiting)) continue;
            if (!finishBatch()) break;
            continue;
        }
        progress.FileDone(inputName, newName, i + 1, lists.InputCount(), outcome);
        progress.PumpEvents();
        if (!running) break;
    }
    finishBatch();
    running = false;
}

}  // namespace kestrin
