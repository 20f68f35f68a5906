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

#include "fileops/batch_reports.h"
#include "fileops/platform_files.h"
#include "fileops/run_state.h"
#include "fileops/transfer_pool.h"

namespace kestrin {
namespace {

using run_detail::BatchReports;
using run_detail::Run;

using SteadyClock = std::chrono::steady_clock;

// One file after the other, on the calling thread.
void RunOneByOne(Run& run, const TransferLists& lists, TransferProgress& progress, bool& running) {
    BatchReports batch;
    const auto finishBatch = [&] {
        return batch.Finish([&] { return run.FinishPending(); }, lists, progress, running);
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
        if (batch.Takes(i, inputName, newName, outcome)) {
            if (!batch.Due(i >= last, run.NamesToCome())) continue;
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
// drops every file not yet published: nothing of those is left, and a
// rename made ahead of its turn is undone. Where the lists changed since a
// file was handed out, the files in hand are dropped and handed out anew. A
// file whose rename could not be undone stays moved: it is reported, after
// the files before it, and the run ends there.
// Every file in hand holds up to two descriptors (a copy's source and its
// unnamed target); filesLeft is how many more the process may open. The
// run keeps some of them for its own steps and the program's other threads.
void RunPooled(Run& run, std::size_t workers, const TransferLists& lists,
               TransferProgress& progress, bool& running, std::size_t filesLeft) {
    using Work = Run::Work;
    std::atomic<bool> dropping{false};
    // The files in hand, by position, and those that stay moved: declared
    // before the pool, so that they outlive a worker finishing one of them
    // whichever way the run ends.
    std::deque<std::unique_ptr<Work>> ahead;
    std::vector<std::unique_ptr<Work>> kept;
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
    // not keep the workers waiting, and only as many as the descriptors
    // left can hold.
    constexpr std::size_t kKeptFiles = 16, kFilesInHand = 2;
    std::size_t window = std::clamp<std::size_t>(
        filesLeft > kKeptFiles ? (filesLeft - kKeptFiles) / kFilesInHand : 1, 1, 8 * workers);

    std::unordered_map<std::string, int> busy;  // the keys of the files in hand
    const auto release = [&](const Work& work) {
        if (work.decided) return;
        for (const std::string& key : work.keys) {
            if (const auto it = busy.find(key); it != busy.end() && --it->second == 0)
                busy.erase(it);
        }
    };
    // Drops every file in hand, once no worker holds it: its copy goes, its
    // rename is undone. What stays moved is kept, to be reported.
    const auto dropAll = [&] {
        dropping.store(true, std::memory_order_relaxed);
        pool.TakeUnstarted();
        // What a worker finished is done: a rename that stays moved is
        // reported as made, never made again.
        while (pool.InHand() > 0) {
            for (Work* work : pool.TakeFinished(std::chrono::milliseconds(10))) work->ready = true;
        }
        for (std::unique_ptr<Work>& work : ahead) {
            if (work->kind == Work::Kind::Rename && work->renamed.ok &&
                run.UndoRename(*work) != 0) {
                kept.push_back(std::move(work));
            }
        }
        ahead.clear();
        busy.clear();
        dropping.store(false, std::memory_order_relaxed);
    };

    // The reports, as RunOneByOne makes them.
    BatchReports batch;
    SteadyClock::time_point lastPump = SteadyClock::now();
    const auto finishBatch = [&] {
        const bool goOn =
            batch.Finish([&] { return run.FinishPending(); }, lists, progress, running);
        lastPump = SteadyClock::now();
        return goOn;
    };

    const std::int64_t last = lists.InputCount() - 1;
    std::int64_t position = 0;   // the next to hand out
    std::unique_ptr<Work> next;  // read from the lists, waiting for its keys
    bool stop = false;
    std::vector<Work*> toHand;
    while (!stop && kept.empty()) {
        // Hand out as files in hand are done.
        while (ahead.size() < window) {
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
        // Out of room, or of descriptors, while other copies in hand held
        // some: made again alone, as one worker would have made it. Where
        // descriptors ran out, fewer files are in hand from now on.
        const int prepareError = work->prepared.failure.error;
        const bool outOfFiles = prepareError == EMFILE || prepareError == ENFILE;
        if (byWorker && !work->prepared.Ready() &&
            (prepareError == ENOSPC || prepareError == EDQUOT || outOfFiles)) {
            if (outOfFiles) window = std::max<std::size_t>(1, (ahead.size() + 1) / 2);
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
        if (batch.Takes(i, work->inputName, work->newName, outcome)) {
            if (!batch.Due(i >= last, run.NamesToCome())) continue;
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
    for (const std::unique_ptr<Work>& work : kept) {
        const FileOutcome outcome = run.Complete(*work, {});
        progress.FileDone(work->inputName, work->newName, work->position + 1, lists.InputCount(),
                          outcome);
        progress.PumpEvents();
    }
}

}  // namespace

std::size_t TransferWorkers(const std::string& outputFolder, std::int64_t count) {
    return TransferWorkers(outputFolder, outputFolder, TransferMode::Copy, count);
}

std::size_t TransferWorkers(const std::string& inputFolder, const std::string& outputFolder,
                            TransferMode mode, std::int64_t count) {
    const struct : TransferLists {
        std::int64_t InputCount() const override { return 0; }
        std::string InputName(std::int64_t) const override { return {}; }
        std::string NewName(std::int64_t) const override { return {}; }
        TransferMode Mode() const override { return TransferMode::Copy; }
    } none;
    const Run run(inputFolder, outputFolder, none, true);
    return run.Workers(0, count, mode);
}

void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, bool& running,
                 std::size_t workers) {
    Run run(inputFolder, outputFolder, lists);
    // The first run raises the process's limit of open files.
    const std::size_t filesLeft = platform::FilesLeftToOpen();
    running = true;
    const TransferMode mode = lists.Mode();
    progress.RunStarted(mode);
    const std::size_t chosen = run.Workers(workers, lists.InputCount(), mode);
    if (chosen <= 1) {
        RunOneByOne(run, lists, progress, running);
    } else {
        RunPooled(run, chosen, lists, progress, running, filesLeft);
    }
    running = false;
}

}  // namespace kestrin
