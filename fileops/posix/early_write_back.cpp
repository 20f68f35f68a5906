#include "fileops/posix/early_write_back.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace kestrin::platform::posix {
namespace {

// How much at a time: a part large enough that the disk writes it in long
// runs, small enough that the disk begins soon after the copy does.
constexpr off_t kPart = 8 * 1024 * 1024;
// A call returns once the storage has taken the part in, which on a slow
// card takes longer than a frame of the progress window: the part then
// halves (down to kLeastPart), so that the end of a copy, or a Cancel,
// still waits no longer than about a frame for it.
constexpr off_t kLeastPart = 256 * 1024;
constexpr auto kFrame = std::chrono::milliseconds(16);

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
    off_t handed = 0, part = kPart;
    std::unique_lock<std::mutex> lock(lock_);
    // Once the copy ends (done, or stopped on Cancel), nothing more is
    // handed on: what is left stays for the flush.
    while (wake_.wait(lock, stop, [&] { return written_ > handed; }) && !stop.stop_requested()) {
        const off_t upTo = written_;
        lock.unlock();
        // A part at a time, so that the end of the copy waits for one part
        // at most: a call for all that is waiting returns only once the
        // disk has taken most of it, and the copy would end at the disk's
        // pace.
        while (handed < upTo && !stop.stop_requested()) {
            const off_t length = std::min(upTo - handed, part);
            const auto began = std::chrono::steady_clock::now();
            // Only advice: the storage begins to write these pages, and the
            // flush that follows the copy (the run's own or the system's)
            // says whether they were kept. A file system that refuses it is
            // not asked again for this file.
            if (::sync_file_range(fd_, handed, length, SYNC_FILE_RANGE_WRITE) != 0) return;
            handed += length;
            const auto took = std::chrono::steady_clock::now() - began;
            if (took > kFrame) part = std::max(part / 2, kLeastPart);
            if (took < kFrame / 2) part = std::min(part * 2, kPart);
        }
        lock.lock();
    }
}

}  // namespace kestrin::platform::posix
