#pragma once
// A few threads that do the file work of a run: the run's thread hands out
// pieces of work (which it keeps owning) and takes them back finished;
// nothing else is shared.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace kestrin {

template <typename Work>
class TransferPool {
  public:
    // count threads, each running execute on one piece of work at a time.
    TransferPool(std::size_t count, std::function<void(Work&)> execute)
        : execute_(std::move(execute)), count_(count) {
        threads_.reserve(count);
        for (std::size_t k = 0; k < count; ++k)
            threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    // Work not begun yet is dropped, never run: its owner may be gone by
    // then (an exception on the handing thread). Work begun is finished:
    // the threads, the last of the members, are asked to stop and joined
    // before anything they use goes.
    ~TransferPool() {
        {
            const std::lock_guard guard(lock_);
            waiting_.clear();
        }
        // All asked at once, so that they stop side by side rather than
        // each in turn as it is joined.
        for (std::jthread& thread : threads_) thread.request_stop();
    }

    // Handed out and not yet taken back.
    std::size_t InHand() const { return inHand_; }

    // Hands out works. A sleeping thread is woken only where none is
    // awake, or where more works wait than the awake ones take soon (then
    // the threads are behind, as a cold cache makes them): a busy thread
    // takes the next work itself, and the handing thread wakes more while it
    // waits (TakeFinished).
    void Hand(const std::vector<Work*>& works) {
        if (works.empty()) return;
        bool wake = false;
        {
            const std::lock_guard guard(lock_);
            waiting_.insert(waiting_.end(), works.begin(), works.end());
            // None awake, or more waiting than the awake ones take soon.
            wake = sleeping_ > 0 && (sleeping_ == count_ ||
                                     waiting_.size() > kWaitingPerAwake * (count_ - sleeping_));
        }
        inHand_ += works.size();
        if (wake) toDo_.notify_one();
    }

    // The work finished since last asked, waiting up to wait for awaited
    // (or, without it, for any) to be among it, or for a worker to wake it:
    // the handing thread is woken only for the work it waits for. Before it
    // sleeps, one more thread is woken where work waits that no awake thread
    // has taken. (Neither this nor a worker out of work looks for a while
    // before sleeping: measured, it gained nothing on many cores and cost
    // time on two.)
    std::vector<Work*> TakeFinished(std::chrono::milliseconds wait, const Work* awaited = nullptr) {
        std::unique_lock guard(lock_);
        const auto arrived = [&] {
            return woken_ || (awaited ? std::find(finished_.begin(), finished_.end(), awaited) !=
                                            finished_.end()
                                      : !finished_.empty());
        };
        if (inHand_ > 0 && !arrived()) {
            if (!waiting_.empty() && sleeping_ > 0) {
                guard.unlock();
                toDo_.notify_one();
                guard.lock();
            }
            if (!arrived()) {
                awaited_ = awaited;
                waited_ = true;
                done_.wait_for(guard, wait, arrived);
                waited_ = false;
                awaited_ = nullptr;
            }
        }
        woken_ = false;
        // Copied out, so that the list a worker added to keeps its room:
        // memory a worker's allocator gave is not freed by this thread.
        std::vector<Work*> taken(finished_.begin(), finished_.end());
        finished_.clear();
        inHand_ -= taken.size();
        return taken;
    }

    // Wakes the handing thread from TakeFinished, from a worker whose work
    // has something to tell before it is finished.
    void WakeHandingThread() {
        {
            const std::lock_guard guard(lock_);
            woken_ = true;
        }
        done_.notify_one();
    }

    // The work no thread has begun yet, taken back unstarted.
    std::vector<Work*> TakeUnstarted() {
        const std::lock_guard guard(lock_);
        std::vector<Work*> taken(waiting_.begin(), waiting_.end());
        waiting_.clear();
        inHand_ -= taken.size();
        return taken;
    }

  private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock guard(lock_);
        while (!stop.stop_requested()) {
            if (waiting_.empty()) {
                ++sleeping_;
                const bool given = toDo_.wait(guard, stop, [this] { return !waiting_.empty(); });
                --sleeping_;
                // Asked to stop: what waits is not begun.
                if (!given || stop.stop_requested()) return;
            }
            Work* work = waiting_.front();
            waiting_.pop_front();
            guard.unlock();
            execute_(*work);
            guard.lock();
            finished_.push_back(work);
            // The handing thread is woken only where it sleeps, and outside
            // the lock, which it then takes at once.
            if (waited_ && (awaited_ == nullptr || awaited_ == work)) {
                guard.unlock();
                done_.notify_one();
                guard.lock();
            }
        }
    }

    std::function<void(Work&)> execute_;
    std::mutex lock_;
    // The workers wait for work or for the pool's end; the handing thread
    // waits for work finished.
    std::condition_variable_any toDo_;
    std::condition_variable done_;
    std::deque<Work*> waiting_;
    std::vector<Work*> finished_;
    static constexpr std::size_t kWaitingPerAwake = 8;
    const std::size_t count_;
    std::size_t sleeping_ = 0;       // threads waiting for work
    const Work* awaited_ = nullptr;  // what the handing thread waits for
    bool waited_ = false;            // the handing thread sleeps in TakeFinished
    bool woken_ = false;             // a worker asked for the handing thread
    std::size_t inHand_ = 0;         // only the handing thread reads or changes it
    // Last, so that the threads are stopped and joined first.
    std::vector<std::jthread> threads_;
};

}  // namespace kestrin
