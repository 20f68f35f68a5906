#pragma once
// A few threads that do the file work of a run: the run's thread hands out
// pieces of work (which it keeps owning) and takes them back finished;
// nothing else is shared.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrin {

template <typename Work>
class TransferPool {
  public:
    // count threads, each running execute on one piece of work at a time.
    TransferPool(std::size_t count, std::function<void(Work&)> execute)
        : execute_(std::move(execute)) {
        threads_.reserve(count);
        for (std::size_t k = 0; k < count; ++k) threads_.emplace_back([this] { Serve(); });
    }
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool() {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            closing_ = true;
        }
        toDo_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // Handed out and not yet taken back.
    std::size_t InHand() const { return inHand_; }

    void Hand(Work* work) {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            waiting_.push_back(work);
        }
        ++inHand_;
        toDo_.notify_one();
    }

    // The work finished since last asked, waiting up to wait for the first.
    std::vector<Work*> TakeFinished(std::chrono::milliseconds wait) {
        std::unique_lock<std::mutex> guard(lock_);
        if (finished_.empty() && inHand_ > 0)
            done_.wait_for(guard, wait, [this] { return !finished_.empty(); });
        std::vector<Work*> taken;
        taken.swap(finished_);
        inHand_ -= taken.size();
        return taken;
    }

    // The work no thread has begun yet, taken back unstarted.
    std::vector<Work*> TakeUnstarted() {
        const std::lock_guard<std::mutex> guard(lock_);
        std::vector<Work*> taken;
        taken.assign(waiting_.begin(), waiting_.end());
        waiting_.clear();
        inHand_ -= taken.size();
        return taken;
    }

  private:
    void Serve() {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            toDo_.wait(guard, [this] { return closing_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            Work* work = waiting_.front();
            waiting_.pop_front();
            guard.unlock();
            execute_(*work);
            guard.lock();
            finished_.push_back(work);
            done_.notify_one();
        }
    }

    std::function<void(Work&)> execute_;
    std::mutex lock_;
    std::condition_variable toDo_, done_;
    std::deque<Work*> waiting_;
    std::vector<Work*> finished_;
    std::size_t inHand_ = 0;  // only the handing thread changes it, under the lock
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kestrin
