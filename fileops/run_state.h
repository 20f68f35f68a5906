#pragma once
// One run's state and the steps of one file, for the run's loops
// (fileops/transfer_run.cpp): both folders held open, the guards against
// replacing inputs and files written, and the batch of moves across file
// systems. Inside the file layer only.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/file_name_parts.h"
#include "fileops/platform_files.h"
#include "fileops/target_decision.h"
#include "fileops/transfer_run.h"

namespace kestrin::run_detail {

using IdentitySet = std::unordered_set<platform::FileIdentity, platform::FileIdentityHash>;

// One run's state: both folders, held open from the start so that every
// step is taken in the folders as they were then; the files it must not
// replace.
class Run {
  public:
    // Only looking (lookOnly): what a run there would be, without the
    // records of moves it would keep, nor the clean-up of what dead runs left.
    Run(const std::string& inputFolder, const std::string& outputFolder, const TransferLists& lists,
        bool lookOnly = false)
        : lists_(lists),
          input_(platform::OpenFolder(WithTrailingSeparator(inputFolder), inputError_)),
          output_(platform::OpenFolder(WithTrailingSeparator(outputFolder), outputError_)) {
        if (!input_.IsOpen() || !output_.IsOpen()) return;
        traits_ = platform::ProbeFolder(output_);
        // Where identities cannot tell files apart, names do, compared as
        // the output file system compares them.
        byName_ = traits_.foldsCase || !traits_.stableIdentity;
        sameFolder_ = platform::OneFolder(input_, output_);
        oneDevice_ = platform::LearnFolderPair(input_, output_);
        if (!lookOnly) records_.emplace(input_, WithTrailingSeparator(inputFolder), output_);
        // A Copy that learns of a target from the link that publishes its
        // copy looks at the inputs only when a target first stands there:
        // until then, no file was replaced.
        if (byName_ && sameFolder_) {
            for (std::int64_t i = 0; i < lists.InputCount(); ++i)
                inputNames_.insert(NameKey(lists.InputName(i)));
        }
        // A Move needs them only for a file of several names that goes
        // across (its names to come), looked at when the first such file
        // has its turn: until then no name of one was moved.
        if (!traits_.newFilesKnown) RememberInputs();
    }

    // One file as handed out: what was decided before, and what a worker
    // made of it.
    struct Work {
        std::int64_t position = 0;
        std::string inputName, newName;
        TransferMode mode = TransferMode::Copy;
        // Decided before the file work: a failure.
        std::optional<FileOutcome> decided;
        // Copy and Move across file systems are prepared by a worker, and
        // a rename between two folders of one file system is made by one;
        // anything else is done whole in its turn.
        enum class Kind { Whole, Copy, MoveAcross, Rename } kind = Kind::Whole;
        bool replacing = false;
        // A Move to another spelling of its name, where case does not tell names apart.
        bool respell = false;
        // What no other file in hand may touch until this one is published:
        // the names it reads and writes.
        std::vector<std::string> keys;
        platform::PreparedCopy prepared;
        platform::OperationResult renamed;  // a Rename's result
        bool ready = false;                 // nothing left for a worker to do
        std::atomic<std::int64_t> copied{0}, size{0};
    };

    // The names a file reads and writes, as keys no two files in hand share.
    std::vector<std::string> Keys(const std::string& inputName, const std::string& newName) const {
        return {(sameFolder_ ? "o" : "i") + platform::FoldedName(inputName),
                "o" + platform::FoldedName(newName)};
    }

    // Decides what can be decided when the file is handed out: a failure,
    // or how the file is to be done.
    void Decide(Work& work) {
        work.decided = Refusal(work);
        if (work.decided) return;
        if (work.mode == TransferMode::Copy) {
            work.kind = Work::Kind::Copy;
        } else if (!work.respell && !oneDevice_) {
            work.kind = Work::Kind::MoveAcross;
        } else if (!sameFolder_ && !renamesCross_ && traits_.stableIdentity) {
            // Between two folders the renames of the files in hand touch
            // names of their own (their keys), whatever their order; where
            // identities are stable, one made ahead can be put back.
            work.kind = Work::Kind::Rename;
        }
    }

    // The part of the file's work a worker does.
    void Prepare(Work& work, const platform::CopyProgress& progress) const {
        if (work.kind == Work::Kind::Copy) {
            work.prepared = platform::PrepareCopy(input_, work.inputName, output_, work.replacing,
                                                  progress, &traits_);
        } else if (work.kind == Work::Kind::MoveAcross) {
            // Flushed here, by the worker, where one flush of the batch
            // would not reach the storage.
            work.prepared = platform::PrepareMoveAcross(input_, work.inputName, output_,
                                                        traits_.flushReachesStorage, progress,
                                                        &traits_, work.newName, Records());
        } else if (work.kind == Work::Kind::Rename) {
            work.renamed = platform::MoveWithin(input_, work.inputName, output_, work.newName);
        }
    }

    // The file done in its turn: a prepared copy published, or the whole
    // file work done now.
    FileOutcome Complete(Work& work, const platform::CopyProgress& progress) {
        if (work.decided) return *work.decided;
        if (!work.ready) {
            Prepare(work, progress);
            work.ready = true;
        }
        const TransferMode mode = work.mode;
        if (mode == TransferMode::Copy) {
            platform::OperationResult result = platform::PublishCopy(work.prepared, work.newName);
            // Something stands at the target: replaced, unless it must not be.
            if (!result.ok && result.error == EEXIST && work.prepared.Ready()) {
                RememberInputs();
                bool replacing = false;
                if (const FileFailure refused =
                        CopyRefusal(work.inputName, work.newName, replacing);
                    refused != FileFailure::None) {
                    work.prepared = platform::PreparedCopy();
                    return FileOutcome::Failed(refused);
                }
                result = platform::PublishCopyReplacing(work.prepared, work.newName);
            }
            return Outcome(result, work.newName, mode);
        }
        if (work.kind == Work::Kind::Rename) {
            if (work.renamed.ok || work.renamed.error != EXDEV)
                return Outcome(work.renamed, work.newName, mode);
            // Two mounts of one file system: moved across after all, and the
            // files after it are done whole.
            renamesCross_ = true;
        }
        const bool whole = work.kind != Work::Kind::MoveAcross || work.prepared.declined;
        if (!oneDevice_ && whole) RememberInputs(work.position);
        if (work.respell) {
            return Outcome(platform::MoveToOtherSpelling(output_, work.inputName, work.newName,
                                                         traits_.stableIdentity, Records()),
                           work.newName, mode);
        }
        // Moves across file systems wait for one flush of the batch where
        // that flush reaches the storage. Elsewhere a copy made ahead was
        // flushed and closed on its own, by its worker, and waits in the
        // batch only for the flush of the output folder that makes its name
        // durable; a file moved whole there is flushed alone.
        std::vector<platform::PendingMove>* batch = traits_.flushReachesStorage ? &batch_ : nullptr;
        if (work.kind == Work::Kind::MoveAcross && !work.prepared.declined) {
            return Outcome(platform::PublishMovedCopy(work.prepared, input_, work.inputName,
                                                      output_, work.newName, &batch_, Records()),
                           work.newName, mode);
        }
        if (!namesToCome_.empty()) {
            if (const auto entry = platform::InspectEntry(input_, work.inputName)) {
                if (const auto it = namesToCome_.find(entry->identity);
                    it != namesToCome_.end() && --it->second == 0) {
                    namesToCome_.erase(it);
                }
            }
        }
        const platform::OperationResult result = platform::MoveNoReplace(
            input_, work.inputName, output_, work.newName, progress, batch, &copies_, Records());
        // The first move across within one device: the names still to come.
        if (result.pending) RememberInputs(work.position + 1, true);
        return Outcome(result, work.newName, mode);
    }

    // Undoes a Rename made ahead of its turn (Cancel, or the lists changed):
    // 0, or the errno value where the file stays moved.
    int UndoRename(const Work& work) const {
        return platform::UndoMoveWithin(input_, work.inputName, output_, work.newName,
                                        work.renamed.written);
    }

    // How many workers suit the output folder's storage, for count files of
    // a run that starts in mode.
    std::size_t Workers(std::size_t asked, std::int64_t count, TransferMode mode) const {
        std::size_t chosen = asked;
        if (chosen == 0) {
            // Files on a FUSE or network mount wait on a daemon or the
            // network, each flushed on its own: more of them overlap. A
            // local disk overlaps its reads with 8 (measured: 20,000 files
            // of 4 KiB from a cold cache in two thirds of the time 4 take,
            // as fast warm). A card does one thing at a time.
            chosen = traits_.restrictedNames && traits_.flushReachesStorage ? 2 : 8;
            // Renames between two folders of one file system wait on the
            // file system's own lock for such renames, so that few overlap
            // (measured on ext4: 20,000 renames take 0.85 to 0.95 of one
            // thread's time with 2, no less with 4 or 8).
            if (mode == TransferMode::Move && oneDevice_ && !sameFolder_ && traits_.stableIdentity)
                chosen = 2;
        }
        // Whatever was asked: a driver that cannot take two writers at once
        // gets one.
        if (traits_.oneWriterAtATime) chosen = 1;
        return std::max<std::size_t>(
            1, std::min<std::size_t>(chosen,
                                     static_cast<std::size_t>(std::max<std::int64_t>(count, 1))));
    }

    // A driver that cannot take two writers at once.
    bool OneWriterAtATime() const { return traits_.oneWriterAtATime; }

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
            platform::FinishMoves(input_, output_, batch, !traits_.flushReachesStorage, Records());
        std::vector<FileOutcome> outcomes;
        for (std::size_t k = 0; k < results.size(); ++k)
            outcomes.push_back(Outcome(results[k], newNames[k], TransferMode::Move));
        return outcomes;
    }

  private:
    // The record of this run's moves in flight (none where a folder could
    // not be opened).
    platform::MoveRecords* Records() const { return records_ ? &*records_ : nullptr; }

    // Why the file is refused before any work, or nothing.
    std::optional<FileOutcome> Refusal(Work& work) {
        const TransferMode mode = work.mode;
        const std::string& inputName = work.inputName;
        const std::string& newName = work.newName;
        if (!input_.IsOpen()) return FileOutcome::Failed(FileFailure::InputFolder, inputError_);
        if (!output_.IsOpen()) return FileOutcome::Failed(FileFailure::OutputFolder, outputError_);
        if (const FileFailure refused = NameRefusal(inputName, newName, traits_.restrictedNames);
            refused != FileFailure::None)
            return FileOutcome::Failed(refused);
        if (mode == TransferMode::Move) {
            // A name changed in case only, where case does not tell names
            // apart: the file at the target may be the source itself.
            work.respell = sameFolder_ && traits_.foldsCase && newName != inputName &&
                           platform::FoldedName(newName) == platform::FoldedName(inputName);
            return std::nullopt;
        }
        // Where copies are not made unnamed, what stands at the target is
        // looked at before.
        if (!traits_.newFilesKnown) {
            if (const FileFailure refused = CopyRefusal(inputName, newName, work.replacing);
                refused != FileFailure::None) {
                return FileOutcome::Failed(refused);
            }
        }
        return std::nullopt;
    }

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
        if (result.written.inode != 0) written_.insert(result.written);
        writtenNames_.insert(NameKey(newName));
        if (result.pending) {
            FileOutcome pending;
            pending.pending = true;
            return pending;
        }
        return FileOutcome::Succeeded();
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
    // Looked at once, before the first file moved or replaced; a name this
    // run has written in the input folder since is not an input's. The
    // names of a file still to be moved are counted from position namesFrom
    // on (where files before it were moved already); oneNameWaits: a name
    // of such a file may wait in the batch already.
    void RememberInputs(std::int64_t namesFrom = 0, bool oneNameWaits = false) {
        if (inputsKnown_) return;
        inputsKnown_ = true;
        const TransferLists& lists = lists_;
        const std::int64_t count = lists.InputCount();
        inputs_.reserve(static_cast<std::size_t>(count) * 2);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string name = lists.InputName(i);
            if (sameFolder_ && writtenNames_.contains(NameKey(name))) continue;
            const auto entry = platform::InspectEntry(input_, name);
            if (!entry) continue;
            inputs_.insert(entry->identity);
            if (entry->linkCount > 1 && !entry->isFolder && i >= namesFrom)
                ++namesToCome_[entry->identity];
            if (entry->isLink) {
                if (const auto followed = platform::FollowedIdentity(input_, name))
                    inputs_.insert(*followed);
            }
        }
        // Where no name of it waits, a file of one name in the list has none to come.
        const std::int64_t least = oneNameWaits ? 1 : 2;
        std::erase_if(namesToCome_, [&](const auto& names) { return names.second < least; });
    }

    // Why Copy must not write newName, or None; replacing tells whether an
    // entry of that name stands in the output folder.
    FileFailure CopyRefusal(const std::string& inputName, const std::string& newName,
                            bool& replacing) const {
        const auto existing = platform::InspectEntry(output_, newName);
        replacing = existing.has_value();
        if (!existing) return FileFailure::None;
        TargetFacts target;
        target.present = true;
        if (const auto from = platform::InspectEntry(input_, inputName))
            target.sourceSpecial = from->isSpecial;
        target.folder = existing->isFolder;
        target.special = existing->isSpecial;
        const std::string key = NameKey(newName);
        target.isInput =
            inputs_.contains(existing->identity) || (byName_ && inputNames_.contains(key));
        target.written = written_.contains(existing->identity) || writtenNames_.contains(key);
        return kestrin::CopyRefusal(target);
    }

    const TransferLists& lists_;
    int inputError_ = 0, outputError_ = 0;
    const platform::HeldFolder input_;
    const platform::HeldFolder output_;
    platform::FolderTraits traits_;
    bool byName_ = false;
    bool sameFolder_ = false;
    bool oneDevice_ = true;
    bool renamesCross_ = false;  // a rename between the folders answered EXDEV
    IdentitySet inputs_;
    IdentitySet written_;
    std::unordered_set<std::string> inputNames_;    // NameKey, when names must tell
    std::unordered_set<std::string> writtenNames_;  // NameKey
    bool inputsKnown_ = false;
    std::vector<platform::PendingMove> batch_;
    // Files of several names: how many of their names in the list are still
    // to be moved, and the copies published for them.
    std::unordered_map<platform::FileIdentity, std::int64_t, platform::FileIdentityHash>
        namesToCome_;
    platform::PublishedCopies copies_;
    // After the folders: closed before them.
    mutable std::optional<platform::MoveRecords> records_;
};

}  // namespace kestrin::run_detail
