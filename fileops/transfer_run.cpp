#include "fileops/transfer_run.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/file_name_parts.h"
#include "engine/new_name_check.h"
#include "fileops/platform_files.h"
#include "fileops/transfer_pool.h"

namespace kestrin {
namespace {

using IdentitySet = std::unordered_set<platform::FileIdentity, platform::FileIdentityHash>;

// One run's state: both folders, held open from the start so that every
// step is taken in the folders as they were then; the files it must not
// replace.
class Run {
  public:
    Run(const std::string& inputFolder, const std::string& outputFolder, const TransferLists& lists)
        : lists_(lists),
          input_(platform::OpenFolder(WithTrailingSeparator(inputFolder), inputError_)),
          output_(platform::OpenFolder(WithTrailingSeparator(outputFolder), outputError_)) {
        if (!input_.IsOpen() || !output_.IsOpen()) return;
        traits_ = platform::ProbeFolder(output_);
        // Where identities cannot tell files apart, names do, compared as
        // the output file system compares them.
        byName_ = traits_.foldsCase || !traits_.stableIdentity;
        const auto in = platform::IdentityOf(input_);
        sameFolder_ = in && in == platform::IdentityOf(output_);
        oneDevice_ = platform::LearnFolderPair(input_, output_);
        platform::RemoveStaleTemporaries(output_);
        // A Copy that learns of a target from the link that publishes its
        // copy looks at the inputs only when a target first stands there:
        // until then, no file was replaced.
        if (byName_ && sameFolder_) {
            for (std::int64_t i = 0; i < lists.InputCount(); ++i)
                inputNames_.insert(NameKey(lists.InputName(i)));
        }
        // Renames within one file system need them only where one goes
        // across after all (another mount of the file system).
        if (!traits_.newFilesKnown || (lists.Mode() == TransferMode::Move && !oneDevice_))
            RememberInputs();
    }

    // One file as handed out: what was decided before, and what a worker
    // made of it.
    struct Work {
        std::int64_t position = 0;
        std::string inputName, newName;
        TransferMode mode = TransferMode::Copy;
        // Decided before the file work: a failure.
        std::optional<FileOutcome> decided;
        // Copy and Move across file systems are prepared by a worker;
        // anything else is done whole in its turn.
        enum class Kind { Whole, Copy, MoveAcross } kind = Kind::Whole;
        bool replacing = false;
        // A Move to another spelling of its name, where case does not tell names apart.
        bool respell = false;
        // What no other file in hand may touch until this one is published:
        // the names it reads and writes.
        std::vector<std::string> keys;
        platform::PreparedCopy prepared;
        bool ready = false;  // nothing left for a worker to do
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
        }
    }

    // The part of the file's work a worker does.
    void Prepare(Work& work, const platform::CopyProgress& progress) const {
        if (work.kind == Work::Kind::Copy) {
            work.prepared = platform::PrepareCopy(input_, work.inputName, output_, work.replacing,
                                                  progress, &traits_);
        } else if (work.kind == Work::Kind::MoveAcross) {
            work.prepared = platform::PrepareMoveAcross(
                input_, work.inputName, output_, traits_.flushReachesStorage, progress, &traits_);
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
        if (!oneDevice_) RememberInputs();
        if (work.respell) {
            return Outcome(platform::MoveToOtherSpelling(output_, work.inputName, work.newName,
                                                         traits_.stableIdentity),
                           work.newName, mode);
        }
        // Moves across file systems wait for one flush of the batch where
        // that flush reaches the storage; elsewhere each is flushed alone.
        std::vector<platform::PendingMove>* batch = traits_.flushReachesStorage ? &batch_ : nullptr;
        if (work.kind == Work::Kind::MoveAcross && !work.prepared.declined) {
            return Outcome(platform::PublishMovedCopy(work.prepared, input_, work.inputName,
                                                      output_, work.newName, batch),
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
            input_, work.inputName, output_, work.newName, progress, batch, &copies_);
        // The first move across within one device: the names still to come.
        if (result.pending) RememberInputs(work.position + 1);
        return Outcome(result, work.newName, mode);
    }

    FileOutcome Transfer(std::int64_t position, TransferMode mode, const std::string& inputName,
                         const std::string& newName, const platform::CopyProgress& progress) {
        Work work;
        work.position = position;
        work.mode = mode;
        work.inputName = inputName;
        work.newName = newName;
        Decide(work);
        return Complete(work, progress);
    }

    // How many workers suit the output folder's storage, for count files.
    std::size_t Workers(std::size_t asked, std::int64_t count) const {
        std::size_t chosen = asked;
        if (chosen == 0) {
            // Files on a FUSE or network mount wait on a daemon or the
            // network, each flushed on its own: more of them overlap. A
            // local disk overlaps its reads with 8 (measured: 20,000 files
            // of 4 KiB from a cold cache in two thirds of the time 4 take,
            // as fast warm). A card does one thing at a time.
            chosen = traits_.restrictedNames && traits_.flushReachesStorage ? 2 : 8;
        }
        return std::max<std::size_t>(
            1, std::min<std::size_t>(chosen,
                                     static_cast<std::size_t>(std::max<std::int64_t>(count, 1))));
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
    // Why the file is refused before any work, or nothing.
    std::optional<FileOutcome> Refusal(Work& work) {
        const TransferMode mode = work.mode;
        const std::string& inputName = work.inputName;
        const std::string& newName = work.newName;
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
    // on (where files before it were moved already).
    void RememberInputs(std::int64_t namesFrom = 0) {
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
        // From the start, a file of one name in the list has none to come;
        // later, another of its names may wait in the batch.
        const std::int64_t least = namesFrom == 0 ? 2 : 1;
        std::erase_if(namesToCome_, [&](const auto& names) { return names.second < least; });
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
        const std::string key = NameKey(newName);
        if (inputs_.contains(existing->identity) || (byName_ && inputNames_.contains(key)))
            return FileFailure::WouldReplaceInput;
        if (written_.contains(existing->identity) || writtenNames_.contains(key))
            return FileFailure::WouldReplaceWritten;
        return FileFailure::None;
    }

    const TransferLists& lists_;
    int inputError_ = 0, outputError_ = 0;
    const platform::HeldFolder input_;
    const platform::HeldFolder output_;
    platform::FolderTraits traits_;
    bool byName_ = false;
    bool sameFolder_ = false;
    bool oneDevice_ = true;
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
};

using SteadyClock = std::chrono::steady_clock;

// Moves across file systems are made durable in batches: up to this many
// files, or this long after the first of them.
constexpr std::size_t kBatchFiles = 256;
constexpr auto kBatchTime = std::chrono::milliseconds(100);
// A batch waits for the further names of a file it holds (to remove them
// together) up to this many files.
constexpr std::size_t kBatchFilesAwaitingNames = 8 * kBatchFiles;

// One file after the other, on the calling thread.
void RunOneByOne(Run& run, const TransferLists& lists, TransferProgress& progress, bool& running) {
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
        const FileOutcome outcome = run.Transfer(i, lists.Mode(), inputName, newName, within);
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
}

// The files handed to workers ahead of their turn, in the order of the
// list; each is published (and reported) in its turn, on the calling
// thread, so that the run makes and reports its files in the order of the
// list as one worker does. A file waits to be decided while a file in hand
// touches one of its names: its guards then see what that file did. Cancel
// drops every file not yet published: nothing of those is left. Where the
// lists changed since a file was handed out, the files in hand are dropped
// and handed out anew.
void RunPooled(Run& run, std::size_t workers, const TransferLists& lists,
               TransferProgress& progress, bool& running) {
    using Work = Run::Work;
    std::atomic<bool> dropping{false};
    TransferPool<Work> pool(workers, [&](Work& work) {
        // A worker tells how far its copy has come; the run's thread tells
        // the windows. Dropping the files in hand stops their copies.
        const platform::CopyProgress within = [&](std::int64_t copied, std::int64_t size) {
            work.size.store(size, std::memory_order_relaxed);
            work.copied.store(copied, std::memory_order_relaxed);
            return !dropping.load(std::memory_order_relaxed);
        };
        if (!dropping.load(std::memory_order_relaxed)) run.Prepare(work, within);
    });
    // Up to this many files in hand, so that a large one in its turn does
    // not keep the workers waiting.
    const std::size_t window = 8 * workers;

    std::deque<std::unique_ptr<Work>> ahead;    // in hand, by position
    std::unordered_map<std::string, int> busy;  // the keys of the files in hand
    const auto release = [&](const Work& work) {
        if (work.decided) return;
        for (const std::string& key : work.keys) {
            if (const auto it = busy.find(key); it != busy.end() && --it->second == 0)
                busy.erase(it);
        }
    };
    // Drops every file in hand, once no worker holds it: its copy goes.
    const auto dropAll = [&] {
        dropping.store(true, std::memory_order_relaxed);
        pool.TakeUnstarted();
        while (pool.InHand() > 0) pool.TakeFinished(std::chrono::milliseconds(10));
        ahead.clear();
        busy.clear();
        dropping.store(false, std::memory_order_relaxed);
    };

    // The reports, as RunOneByOne makes them: moves whose sources go with
    // their batch, and the files decided after them, once it is finished.
    struct Waiting {
        std::int64_t position;
        std::string inputName, newName;
        std::optional<FileOutcome> decided;
    };
    std::vector<Waiting> waiting;
    SteadyClock::time_point batchStart;
    SteadyClock::time_point lastPump = SteadyClock::now();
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
        lastPump = SteadyClock::now();
        waiting.clear();
        return goOn;
    };

    const std::int64_t last = lists.InputCount() - 1;
    std::int64_t position = 0;   // the next to hand out
    std::unique_ptr<Work> next;  // read from the lists, waiting for its keys
    bool stop = false;
    std::vector<Work*> toHand;
    while (!stop) {
        // Hand out, once half the files in hand are done, several together.
        const bool refill = ahead.size() <= window / 2;
        while (refill && ahead.size() < window) {
            if (!next) {
                if (position > last || position >= lists.InputCount()) break;
                next = std::make_unique<Work>();
                next->position = position++;
                next->inputName = lists.InputName(next->position);
                next->newName = lists.NewName(next->position);
                next->mode = lists.Mode();
                next->keys = run.Keys(next->inputName, next->newName);
            }
            if (std::any_of(next->keys.begin(), next->keys.end(),
                            [&](const std::string& key) { return busy.contains(key); }))
                break;
            run.Decide(*next);
            if (next->decided) {
                next->ready = true;
            } else {
                for (const std::string& key : next->keys) ++busy[key];
                if (next->kind == Work::Kind::Whole) {
                    next->ready = false;  // done whole in its turn
                } else {
                    toHand.push_back(next.get());
                }
            }
            ahead.push_back(std::move(next));
        }
        pool.Hand(toHand);
        toHand.clear();
        if (ahead.empty()) break;

        // Wait for the file whose turn it is; the windows hear how far its
        // copy has come, and handle their events.
        Work& turn = *ahead.front();
        const bool byWorker = !turn.decided && turn.kind != Work::Kind::Whole;
        if (byWorker && !turn.ready) {
            for (Work* work : pool.TakeFinished(std::chrono::milliseconds(10), &turn))
                work->ready = true;
            if (!turn.ready) {
                if (SteadyClock::now() - lastPump >= kFileProgressInterval) {
                    progress.FileProgress(turn.position, lists.InputCount(),
                                          turn.copied.load(std::memory_order_relaxed),
                                          turn.size.load(std::memory_order_relaxed));
                    progress.PumpEvents();
                    lastPump = SteadyClock::now();
                    if (!running) {
                        dropAll();
                        finishBatch();
                        break;
                    }
                }
                continue;
            }
        }

        // Its turn: the lists as they are now.
        const std::int64_t i = turn.position;
        if (i >= lists.InputCount()) break;
        if (lists.InputName(i) != turn.inputName || lists.NewName(i) != turn.newName ||
            lists.Mode() != turn.mode) {
            dropAll();
            next.reset();
            position = i;
            continue;
        }
        // A file done whole tells how far it has come as RunOneByOne's do.
        SteadyClock::time_point filePump = SteadyClock::now();
        const platform::CopyProgress within = [&](std::int64_t copied, std::int64_t size) {
            const SteadyClock::time_point now = SteadyClock::now();
            if (now - filePump < kFileProgressInterval) return true;
            progress.FileProgress(i, lists.InputCount(), copied, size);
            progress.PumpEvents();
            filePump = lastPump = SteadyClock::now();
            return running;
        };
        const std::unique_ptr<Work> work = std::move(ahead.front());
        ahead.pop_front();
        // Out of room while other copies in hand held some: made again
        // alone, as one worker would have made it.
        if (byWorker && !work->prepared.Ready() &&
            (work->prepared.failure.error == ENOSPC || work->prepared.failure.error == EDQUOT)) {
            dropAll();
            next.reset();
            position = i + 1;
            work->prepared = platform::PreparedCopy();
            work->ready = false;
        }
        const FileOutcome outcome = run.Complete(*work, within);
        release(*work);
        if (outcome.failure == FileFailure::Cancelled) {
            dropAll();
            finishBatch();
            break;
        }
        if (outcome.pending || !waiting.empty()) {
            if (waiting.empty()) batchStart = SteadyClock::now();
            waiting.push_back({i, work->inputName, work->newName,
                               outcome.pending ? std::nullopt : std::optional(outcome)});
            const bool full =
                waiting.size() >= kBatchFiles || SteadyClock::now() - batchStart >= kBatchTime;
            const bool awaiting = run.NamesToCome() && waiting.size() < kBatchFilesAwaitingNames;
            if (i < last && (!full || awaiting)) continue;
            stop = !finishBatch();
            continue;
        }
        progress.FileDone(work->inputName, work->newName, i + 1, lists.InputCount(), outcome);
        progress.PumpEvents();
        lastPump = SteadyClock::now();
        stop = !running;
    }
    dropAll();
    finishBatch();
}

}  // namespace

std::size_t TransferWorkers(const std::string& outputFolder, std::int64_t count) {
    const struct : TransferLists {
        std::int64_t InputCount() const override { return 0; }
        std::string InputName(std::int64_t) const override { return {}; }
        std::string NewName(std::int64_t) const override { return {}; }
        TransferMode Mode() const override { return TransferMode::Copy; }
    } none;
    const Run run(outputFolder, outputFolder, none);
    return run.Workers(0, count);
}

void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, bool& running,
                 std::size_t workers) {
    Run run(inputFolder, outputFolder, lists);
    running = true;
    progress.RunStarted(lists.Mode());
    const std::size_t chosen = run.Workers(workers, lists.InputCount());
    if (chosen <= 1) {
        RunOneByOne(run, lists, progress, running);
    } else {
        RunPooled(run, chosen, lists, progress, running);
    }
    running = false;
}

}  // namespace kestrin
