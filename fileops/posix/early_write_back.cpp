#include "fileops/posix/early_write_back.h"

#include <fcntl.h>

#include <algorithm>

namespace kestrin::platform::posix {
namespace {

// How much at a time: a part large enough that the disk writes it in long
// runs, small enough that the disk begins soon after the copy does.
constexpr off_t kPart = 8 * 1024 * 1024;

}  // namespace

void EarlyWriteBack::Written(off_t upTo) {
    if (upTo - noted_ < kPart) return;
    noted_ = upTo;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        written_ = upTo;
    }
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) { Serve(std::move(stop)); });
        return;
    }
    wake_.notify_one();
}

void EarlyWriteBack::Serve(std::stop_token stop) {
    off_t handed = 0;
    std::unique_lock<std::mutex> lock(lock_);
    // Once stopped, the wait answers whether anything is left, and what is
    // left stays for the flush.
    while (wake_.wait(lock, stop, [&] { return written_ > handed; }) && !stop.stop_requested()) {
        const off_t upTo = written_;
        lock.unlock();
        // A part at a time, so that the end of the copy waits for one part
        // at most: a call for all that is waiting returns only once the
        // disk has taken most of it, and the copy would end at the disk's
        // pace. What is left when the copy ends goes with the flush.
        while (handed < upTo && !stop.stop_requested()) {
            const off_t part = std::min(upTo - handed, kPart);
            // Only advice: the storage begins to write these pages, and its
            // answer changes nothing; the flush that follows the copy (the
            // run's own or the system's) says whether they were kept.
            ::sync_file_range(fd_, handed, part, SYNC_FILE_RANGE_WRITE);
            handed += part;
        }
        lock.lock();
    }
}

}  // namespace kestrin::platform::posix
