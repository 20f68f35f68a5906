#include "fileops/pooled_run.h"

#include <algorithm>
#include <cerrno>

namespace kestrin::run_detail {

PooledRun::PooledRun(TransferSteps& run, std::size_t workers, std::size_t filesInHand,
                     const TransferLists& lists, TransferProgress& progress, std::stop_token stop)
    : run_(run),
      lists_(lists),
      progress_(progress),
      stop_(std::move(stop)),
      count_(lists.InputCount()),
      window_(std::max<std::size_t>(1, filesInHand)),
      pool_(workers, [this](Work& work) {
          // A worker tells how far its copy has come; the run's thread tells
          // the progress. Dropping the files in hand stops their copies.
          SteadyClock::time_point due = SteadyClock::now() + kFileProgressInterval;
          const platform::CopyProgress within = [&](std::int64_t copied, std::int64_t size) {
              work.size.store(size, std::memory_order_relaxed);
              work.copied.store(copied, std::memory_order_relaxed);
              if (work.awaited.load(std::memory_order_acquire) && copied < size &&
                  SteadyClock::now() >= due) {
                  AskToTell(work);
                  due = SteadyClock::now() + kFileProgressInterval;
              }
              return !dropping_.load(std::memory_order_relaxed) && !stop_.stop_requested();
          };
          if (!dropping_.load(std::memory_order_relaxed)) run_.Prepare(work, within);
      }) {}

PooledRun::~PooledRun() = default;

void PooledRun::Go() {
    bool goOn = true;
    while (goOn && kept_.empty() && !Stopped()) {
        // The window is filled again once half of it is done, so that the
        // workers are handed many files at once, and woken once for them,
        // rather than one each time a file is published (which woke a
        // sleeping worker for each small file). A file waiting for the
        // names of one in hand is looked at again after every file.
        if (next_ || ahead_.size() <= window_ / 2) HandOut();
        if (ahead_.empty()) break;
        Work& turn = *ahead_.front();
        if (!AwaitTurn(turn)) break;
        std::unique_ptr<Work> work = std::move(ahead_.front());
        ahead_.pop_front();
        goOn = Finish(std::move(work));
    }
    DropAll();
    FinishBatch();
    for (const std::unique_ptr<Work>& work : kept_) {
        const FileOutcome outcome = run_.Complete(*work, {});
        progress_.FileDone(work->inputName, work->newName, work->position + 1, count_, outcome);
    }
}

void PooledRun::HandOut() {
    while (ahead_.size() < window_) {
        if (!next_) {
            if (position_ >= count_) break;
            next_ = std::make_unique<Work>();
            next_->position = position_++;
            next_->inputName = lists_.InputName(next_->position);
            next_->newName = lists_.NewName(next_->position);
            next_->mode = lists_.Mode();
            next_->keys = run_.Keys(next_->inputName, next_->newName);
        }
        if (std::any_of(next_->keys.begin(), next_->keys.end(),
                        [&](std::uint64_t key) { return busy_.contains(key); }))
            break;
        run_.Decide(*next_);
        if (next_->decided) {
            next_->ready = true;
        } else {
            for (const std::uint64_t key : next_->keys) ++busy_[key];
            // A file done whole waits for its turn; the rest go to a worker.
            next_->ready = false;
            if (next_->kind != FileWork::Kind::Whole) toHand_.push_back(next_.get());
        }
        ahead_.push_back(std::move(next_));
    }
    pool_.Hand(toHand_);
    toHand_.clear();
}

bool PooledRun::AwaitTurn(Work& turn) {
    const bool byWorker = !turn.decided && turn.kind != FileWork::Kind::Whole;
    if (!byWorker || turn.ready) return true;
    turn.awaited.store(true, std::memory_order_release);
    bool stopped = false;
    while (!turn.ready) {
        for (Work* work : pool_.TakeFinished(std::chrono::milliseconds(10), &turn))
            work->ready = true;
        TellAsked(turn);
        if (!turn.ready && Stopped()) {
            stopped = true;
            break;
        }
    }
    turn.awaited.store(false, std::memory_order_release);
    // A worker that asked meanwhile waits no longer.
    TellAsked(turn);
    return !stopped;
}

void PooledRun::AskToTell(const Work& work) {
    std::unique_lock<std::mutex> lock(telling_);
    progressAsked_.store(true, std::memory_order_release);
    const std::uint64_t seen = toldCount_;
    pool_.WakeHandingThread();
    // Bounded: a run's thread that stops waiting for this file tells no more.
    told_.wait_for(lock, std::chrono::milliseconds(100), [&] {
        return toldCount_ != seen || !work.awaited.load(std::memory_order_acquire) ||
               dropping_.load(std::memory_order_relaxed) || stop_.stop_requested();
    });
}

void PooledRun::TellAsked(const Work& turn) {
    // Looked at after every file and every wake: no lock unless a worker asked.
    if (!progressAsked_.exchange(false, std::memory_order_acq_rel)) return;
    if (turn.awaited.load(std::memory_order_acquire) && !turn.ready) {
        progress_.FileProgress(turn.position, count_, turn.copied.load(std::memory_order_relaxed),
                               turn.size.load(std::memory_order_relaxed));
        lastTold_ = SteadyClock::now();
    }
    {
        const std::lock_guard<std::mutex> lock(telling_);
        ++toldCount_;
    }
    told_.notify_all();
}

bool PooledRun::Finish(std::unique_ptr<Work> work) {
    const std::int64_t i = work->position;
    // A file done whole on this thread tells how far it has come too.
    SteadyClock::time_point fileTold = SteadyClock::now();
    const platform::CopyProgress within = [&](std::int64_t copied, std::int64_t size) {
        if (stop_.stop_requested()) return false;
        const SteadyClock::time_point now = SteadyClock::now();
        if (now - fileTold < kFileProgressInterval) return true;
        progress_.FileProgress(i, count_, copied, size);
        fileTold = lastTold_ = SteadyClock::now();
        return true;
    };
    // Out of room, or of descriptors, while other copies in hand held some:
    // made again alone, as one worker would have made it. Where descriptors
    // ran out, fewer files are in hand from now on.
    const bool byWorker = !work->decided && work->kind != FileWork::Kind::Whole;
    const int prepareError = work->prepared.failure.error;
    const bool outOfFiles = prepareError == EMFILE || prepareError == ENFILE;
    if (byWorker && !work->prepared.Ready() &&
        (prepareError == ENOSPC || prepareError == EDQUOT || outOfFiles)) {
        if (outOfFiles) window_ = std::max<std::size_t>(1, (ahead_.size() + 1) / 2);
        DropAll();
        next_.reset();
        position_ = i + 1;
        work->prepared = platform::PreparedCopy();
        work->ready = false;
    }
    const FileOutcome outcome = run_.Complete(*work, within);
    Release(*work);
    if (outcome.failure == FileFailure::Cancelled) return false;
    if (batch_.Takes(i, work->inputName, work->newName, outcome)) {
        if (!batch_.Due(i + 1 >= count_, run_.NamesToCome())) return true;
        return FinishBatch();
    }
    progress_.FileDone(work->inputName, work->newName, i + 1, count_, outcome);
    lastTold_ = SteadyClock::now();
    return true;
}

void PooledRun::DropAll() {
    {
        const std::lock_guard<std::mutex> lock(telling_);
        dropping_.store(true, std::memory_order_relaxed);
    }
    told_.notify_all();
    pool_.TakeUnstarted();
    // What a worker finished is done: a rename that stays moved is reported
    // as made, never made again.
    while (pool_.InHand() > 0) {
        for (Work* work : pool_.TakeFinished(std::chrono::milliseconds(10))) work->ready = true;
    }
    for (std::unique_ptr<Work>& work : ahead_) {
        if (work->kind == FileWork::Kind::Rename && work->renamed.ok && run_.UndoRename(*work) != 0)
            kept_.push_back(std::move(work));
    }
    ahead_.clear();
    busy_.clear();
    dropping_.store(false, std::memory_order_relaxed);
}

bool PooledRun::FinishBatch() {
    const bool goOn = batch_.Finish([&] { return run_.FinishPending(); }, count_, progress_, stop_);
    lastTold_ = SteadyClock::now();
    return goOn;
}

void PooledRun::Release(const Work& work) {
    if (work.decided) return;
    for (const std::uint64_t key : work.keys) {
        if (const auto it = busy_.find(key); it != busy_.end() && --it->second == 0)
            busy_.erase(it);
    }
}

}  // namespace kestrin::run_detail
