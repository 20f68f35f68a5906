#pragma once
// A large copy's data handed to the storage while the rest of it is still
// being written, by a thread of its own, for a copy the run makes durable
// before it ends or one so large that the system's flush would wait long
// for it: the flush then finds most of the data on disk already, and the
// copying thread never waits for the disk meanwhile.

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kestrin::platform::posix {

class EarlyWriteBack {
  public:
    // fd: the copy being written, open until this is gone.
    explicit EarlyWriteBack(int fd) : fd_(fd) {}
    EarlyWriteBack(const EarlyWriteBack&) = delete;
    EarlyWriteBack& operator=(const EarlyWriteBack&) = delete;
    // Waits for the part being handed on, if any; what was not handed on
    // yet is left to the flush.
    ~EarlyWriteBack() = default;

    // All of the file before upTo is written: handed on as soon as enough
    // of it has come since the last part.
    void Written(off_t upTo);

  private:
    void Serve(std::stop_token stop);

    const int fd_;
    std::mutex lock_;
    std::condition_variable_any wake_;
    off_t written_ = 0;      // by the copying thread, under lock_
    off_t noted_ = 0;        // the copying thread's own: written_ as last told
    bool unserved_ = false;  // the copying thread's own: no thread could be had
    // Started with the first part; the last member, so that it is stopped
    // and joined before anything it uses goes.
    std::jthread thread_;
};

}  // namespace kestrin::platform::posix
