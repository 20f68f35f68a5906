#include "fileops/posix/early_write_back.h"

#include <fcntl.h>

#include <algorithm>
#include <system_error>

namespace kestrin::platform::posix {
namespace {

// How much at a time: a part large enough that the disk writes it in long
// runs, small enough that the disk begins soon after the copy does.
constexpr off_t kPart = 8 * 1024 * 1024;

}  // namespace

void EarlyWriteBack::Written(off_t upTo) {
    if (unserved_ || upTo - noted_ < kPart) return;
    noted_ = upTo;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        written_ = upTo;
    }
    if (!thread_.joinable()) {
        // Where no thread can be had (the program's tasks limited), the
        // flush that follows the copy writes all of it.
        try {
            thread_ = std::jthread([this](std::stop_token stop) { Serve(std::move(stop)); });
        } catch (const std::system_error&) {
            unserved_ = true;
        }
        return;
    }
    wake_.notify_one();
}

void EarlyWriteBack::Serve(std::stop_token stop) {
    off_t handed = 0;
    std::unique_lock<std::mutex> lock(lock_);
    // Once the copy ends (done, or stopped on Cancel), nothing more is handed
    // on: its end waits for the call in hand, which may wait while slow
    // storage writes what it was given, a part at a time for that reason.
    while (wake_.wait(lock, stop, [&] { return written_ > handed; }) && !stop.stop_requested()) {
        const off_t upTo = std::min(written_, handed + kPart);
        lock.unlock();
        // Only advice: the storage begins to write these pages, and the
        // flush that follows the copy says whether they were kept. A file
        // system that refuses it is not asked again for this file.
        if (::sync_file_range(fd_, handed, upTo - handed, SYNC_FILE_RANGE_WRITE) != 0) return;
        handed = upTo;
        lock.lock();
    }
}

}  // namespace kestrin::platform::posix
