#include "fileops/transfer_steps.h"

#include <cerrno>
#include <functional>

#include "engine/file_name_parts.h"
#include "fileops/target_decision.h"
#include "fileops/worker_count.h"

namespace kestrin::run_detail {
namespace {

FileFailure Failure(const platform::OperationResult& result, TransferMode mode) {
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

}  // namespace

TransferSteps::TransferSteps(const std::string& inputFolder, const std::string& outputFolder,
                             const TransferLists& lists)
    : input_(platform::OpenFolder(WithTrailingSeparator(inputFolder), inputError_)),
      output_(platform::OpenFolder(WithTrailingSeparator(outputFolder), outputError_)) {
    if (!input_.IsOpen() || !output_.IsOpen()) {
        guards_.emplace(lists, false, false, false);
        return;
    }
    traits_ = platform::ProbeFolder(output_);
    sameFolder_ = platform::OneFolder(input_, output_);
    oneDevice_ = platform::LearnFolderPair(input_, output_);
    // Where identities cannot tell files apart, names do, compared as the
    // output file system compares them.
    guards_.emplace(lists, traits_.foldsCase, traits_.foldsCase || !traits_.stableIdentity,
                    sameFolder_);
    records_.emplace(input_, WithTrailingSeparator(inputFolder), output_);
    // Where copies are not made unnamed, what stands at a target is looked
    // at before each copy. A Move needs them only for a file of several
    // names that goes across (its names to come), looked at when the first
    // such file has its turn: until then no name of one was moved.
    if (!traits_.newFilesKnown) RememberInputs();
}

std::array<std::uint64_t, 2> TransferSteps::Keys(const std::string& inputName,
                                                 const std::string& newName) const {
    // The lowest bit tells the folder: the input's own, or the output's.
    const auto key = [](bool output, const std::string& name) -> std::uint64_t {
        const std::uint64_t hash = std::hash<std::string>{}(platform::FoldedName(name));
        return (hash << 1) | (output ? 1 : 0);
    };
    return {key(sameFolder_, inputName), key(true, newName)};
}

void TransferSteps::Decide(FileWork& work) {
    work.decided = Refusal(work);
    if (work.decided) return;
    if (work.mode == TransferMode::Copy) {
        work.kind = FileWork::Kind::Copy;
    } else if (!work.respell && !oneDevice_) {
        work.kind = FileWork::Kind::MoveAcross;
    } else if (renamesAhead_ && !sameFolder_ && !renamesCross_ && traits_.stableIdentity) {
        // Between two folders the renames of the files in hand touch names
        // of their own (their keys), whatever their order; where identities
        // are stable, one made ahead can be put back.
        work.kind = FileWork::Kind::Rename;
    }
}

void TransferSteps::Prepare(FileWork& work, const platform::CopyProgress& progress) const {
    if (work.kind == FileWork::Kind::Copy) {
        work.prepared = platform::PrepareCopy(input_, work.inputName, output_, work.replacing,
                                              progress, &traits_);
    } else if (work.kind == FileWork::Kind::MoveAcross) {
        // Flushed here, by the worker, where one flush of the batch would
        // not reach the storage.
        work.prepared = platform::PrepareMoveAcross(input_, work.inputName, output_,
                                                    traits_.flushReachesStorage, progress, &traits_,
                                                    work.newName, Records());
    } else if (work.kind == FileWork::Kind::Rename) {
        work.renamed = platform::MoveWithin(input_, work.inputName, output_, work.newName);
    }
}

FileOutcome TransferSteps::Complete(FileWork& work, const platform::CopyProgress& progress) {
    if (work.decided) return *work.decided;
    if (!work.ready) {
        Prepare(work, progress);
        work.ready = true;
    }
    return work.mode == TransferMode::Copy ? CompleteCopy(work) : CompleteMove(work, progress);
}

FileOutcome TransferSteps::CompleteCopy(FileWork& work) {
    platform::OperationResult result = platform::PublishCopy(work.prepared, work.newName);
    // Something stands at the target: replaced, unless it must not be.
    if (!result.ok && result.error == EEXIST && work.prepared.Ready()) {
        RememberInputs();
        bool replacing = false;
        if (const FileFailure refused =
                guards_->CopyRefusal(input_, output_, work.inputName, work.newName, replacing);
            refused != FileFailure::None) {
            work.prepared = platform::PreparedCopy();
            return FileOutcome::Failed(refused);
        }
        result = platform::PublishCopyReplacing(work.prepared, work.newName);
    }
    return Outcome(result, work.position, TransferMode::Copy);
}

FileOutcome TransferSteps::CompleteMove(FileWork& work, const platform::CopyProgress& progress) {
    constexpr TransferMode kMove = TransferMode::Move;
    if (work.kind == FileWork::Kind::Rename) {
        if (work.renamed.ok || work.renamed.error != EXDEV)
            return Outcome(work.renamed, work.position, kMove);
        // Two mounts of one file system: moved across after all, and the
        // files after it are done whole.
        renamesCross_ = true;
    }
    const bool whole = work.kind != FileWork::Kind::MoveAcross || work.prepared.declined;
    if (!oneDevice_ && whole) RememberInputs(work.position);
    if (work.respell) {
        return Outcome(platform::MoveToOtherSpelling(output_, work.inputName, work.newName,
                                                     traits_.stableIdentity, Records()),
                       work.position, kMove);
    }
    // Moves across file systems wait for one flush of the batch where that
    // flush reaches the storage. Elsewhere a copy made ahead was flushed and
    // closed on its own, by its worker, and waits in the batch only for the
    // flush of the output folder that makes its name durable; a file moved
    // whole there is flushed alone.
    if (work.kind == FileWork::Kind::MoveAcross && !work.prepared.declined) {
        return Outcome(platform::PublishMovedCopy(work.prepared, input_, work.inputName, output_,
                                                  work.newName, pending_.Batch(), Records()),
                       work.position, kMove);
    }
    pending_.NameMoving(input_, work.inputName);
    // The input folder seen at the output folder's place through another
    // mount of its device (a bind mount) is one folder: the file is renamed
    // in it, as held for input, and never copied between the two mounts,
    // whose copies would keep the old names until the batch ends.
    const platform::HeldFolder& to = sameFolder_ && oneDevice_ ? input_ : output_;
    const platform::OperationResult result = platform::MoveNoReplace(
        input_, work.inputName, to, work.newName, progress,
        traits_.flushReachesStorage ? pending_.Batch() : nullptr, pending_.Copies(), Records());
    // The first move across within one device: the names still to come.
    if (result.pending) RememberInputs(work.position + 1, true);
    return Outcome(result, work.position, kMove);
}

int TransferSteps::UndoRename(const FileWork& work) const {
    return platform::UndoMoveWithin(input_, work.inputName, output_, work.newName,
                                    work.renamed.written);
}

std::size_t TransferSteps::Workers(std::size_t asked, std::int64_t count, TransferMode mode) const {
    return ChooseWorkers(asked, count, mode, traits_, oneDevice_, sameFolder_);
}

std::vector<FileOutcome> TransferSteps::FinishPending() {
    std::vector<FileOutcome> outcomes;
    for (const PendingMoves::Finished& move :
         pending_.Finish(input_, output_, !traits_.flushReachesStorage, Records())) {
        // Noted under its name as it joined the batch.
        outcomes.push_back(Outcome(move.result, WrittenFiles::kNotedBefore, TransferMode::Move));
    }
    return outcomes;
}

std::optional<FileOutcome> TransferSteps::Refusal(FileWork& work) {
    const std::string& inputName = work.inputName;
    const std::string& newName = work.newName;
    if (!input_.IsOpen()) return FileOutcome::Failed(FileFailure::InputFolder, inputError_);
    if (!output_.IsOpen()) return FileOutcome::Failed(FileFailure::OutputFolder, outputError_);
    if (const FileFailure refused = NameRefusal(inputName, newName, traits_.restrictedNames);
        refused != FileFailure::None) {
        return FileOutcome::Failed(refused);
    }
    if (StaysAsItIs(work.mode, sameFolder_, inputName, newName)) {
        // A pipe, socket or device node is refused for what it is, as ever.
        if (const auto entry = platform::InspectEntry(input_, inputName); entry && entry->isSpecial)
            return FileOutcome::Failed(FileFailure::NotPlainFile);
        return FileOutcome::Unchanged();
    }
    if (work.mode == TransferMode::Move) {
        // A name changed in case only, where case does not tell names
        // apart: the file at the target may be the source itself.
        work.respell = sameFolder_ && traits_.foldsCase && newName != inputName &&
                       platform::FoldedName(newName) == platform::FoldedName(inputName);
        return std::nullopt;
    }
    // Where copies are not made unnamed, what stands at the target is
    // looked at before; not on a FUSE or network mount, where each look
    // waits for a round trip on the run's thread: there the publishing,
    // which never replaces, finds a file at the target, and the run decides
    // of it then, as where copies are unnamed (2,000 files of 64 KiB onto
    // sshfs to this machine, medians of five: 8.1 s against 9.6 s).
    if (!traits_.newFilesKnown && traits_.flushReachesStorage) {
        if (const FileFailure refused =
                guards_->CopyRefusal(input_, output_, inputName, newName, work.replacing);
            refused != FileFailure::None) {
            return FileOutcome::Failed(refused);
        }
    }
    return std::nullopt;
}

FileOutcome TransferSteps::Outcome(const platform::OperationResult& result, std::int64_t position,
                                   TransferMode mode) {
    // Stopped while it was copied: nothing of it was left.
    if (result.error == ECANCELED)
        return FileOutcome::Failed(FileFailure::Cancelled, result.error, result.step);
    if (!result.ok) {
        return FileOutcome::Failed(Failure(result, mode), result.error, result.step,
                                   result.leftoverError);
    }
    // A pending move's copy stands under its name already: no later file of
    // the run may replace it.
    guards_->NoteWritten(result.written, position);
    if (result.pending) {
        FileOutcome pending;
        pending.pending = true;
        return pending;
    }
    return FileOutcome::Succeeded();
}

void TransferSteps::RememberInputs(std::int64_t namesFrom, bool oneNameWaits) {
    guards_->RememberInputs(input_, pending_.Names(), namesFrom, oneNameWaits);
}

}  // namespace kestrin::run_detail
