#pragma once
// The loop of a rename run: files handed to a pool of workers ahead of
// their turn, each published and reported in its turn on the run's thread.
// Inside the file layer only.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "fileops/batch_reports.h"
#include "fileops/file_work.h"
#include "fileops/transfer_pool.h"
#include "fileops/transfer_run.h"
#include "fileops/transfer_steps.h"

namespace kestrin::run_detail {

// The files handed to workers ahead of their turn, in the order of the
// list; each is published (and reported) in its turn, on the run's thread,
// so that the run makes and reports its files in the order of the list. A
// file waits to be decided while a file in hand touches one of its names:
// its guards then see what that file did. A stop drops every file not yet
// published: nothing of those is left, and a rename made ahead of its turn
// is undone. A file whose rename could not be undone stays moved: it is
// reported, after the files before it, and the run ends there.
class PooledRun {
  public:
    // filesInHand: how many files may be in hand at most (their copies
    // hold descriptors; a driver of one writer at a time takes one).
    PooledRun(TransferSteps& run, std::size_t workers, std::size_t filesInHand,
              const TransferLists& lists, TransferProgress& progress, std::stop_token stop);
    PooledRun(const PooledRun&) = delete;
    PooledRun& operator=(const PooledRun&) = delete;
    ~PooledRun();

    // Runs over the lists to their end or to a stop.
    void Go();

  private:
    using Work = FileWork;
    using SteadyClock = std::chrono::steady_clock;

    // Hands files out until the files in hand fill the window, or the next
    // one must wait for a file in hand that touches one of its names.
    void HandOut();
    // Waits for the file whose turn it is, telling how far its copy has
    // come: false where a stop came first (the files in hand are dropped).
    bool AwaitTurn(Work& turn);
    // The file in its turn, done and reported: false where the run ends.
    bool Finish(std::unique_ptr<Work> work);
    // The worker's side of telling how far the turn's copy has come.
    void AskToTell(const Work& work);
    // Tells it, where a worker asked.
    void TellAsked(const Work& turn);
    // Drops every file in hand, once no worker holds it: its copy goes, its
    // rename is undone. What stays moved is kept, to be reported.
    void DropAll();
    // Reports the files of the batch of moves, after finishing it: false
    // where a stop came meanwhile.
    bool FinishBatch();
    void Release(const Work& work);
    bool Stopped() const { return stop_.stop_requested(); }

    TransferSteps& run_;
    const TransferLists& lists_;
    TransferProgress& progress_;
    const std::stop_token stop_;
    const std::int64_t count_;
    std::size_t window_;
    // The files in hand, by position, and those that stay moved: declared
    // before the pool, so that they outlive a worker finishing one of them
    // whichever way the run ends.
    std::deque<std::unique_ptr<Work>> ahead_;
    std::vector<std::unique_ptr<Work>> kept_;
    std::unordered_map<std::uint64_t, int> busy_;  // the keys of the files in hand
    std::unique_ptr<Work> next_;                   // read from the lists, waiting for its keys
    std::int64_t position_ = 0;                    // the next to hand out
    std::vector<Work*> toHand_;
    BatchReports batch_;
    SteadyClock::time_point lastTold_ = SteadyClock::now();
    std::atomic<bool> dropping_{false};
    // A worker whose file has its turn asks the run's thread to tell how
    // far its copy has come, and waits until it has: a long copy is told
    // at every interval, as the run's thread would tell its own.
    std::mutex telling_;
    std::condition_variable told_;
    std::atomic<bool> progressAsked_{false};
    std::uint64_t toldCount_ = 0;
    // Last: its threads end before anything they touch goes.
    TransferPool<Work> pool_;
};

}  // namespace kestrin::run_detail
