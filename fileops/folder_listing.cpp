#include "fileops/folder_listing.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/file_name_parts.h"
#include "engine/name_order.h"
#include "fileops/platform_files.h"

namespace kestrin {

namespace {

// The names a thread reads, batch by batch, for another to take.
class BatchQueue {
  public:
    void Put(NameList&& batch) {
        const std::lock_guard<std::mutex> lock(mutex_);
        batches_.push_back(std::move(batch));
        ready_.notify_one();
    }
    void End(std::exception_ptr failure) {
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        failure_ = failure;
        ready_.notify_one();
    }
    // The next batch; nothing once the reading has ended and every batch is
    // taken. Throws what the reading threw.
    std::optional<NameList> Take() {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return !batches_.empty() || ended_; });
        if (!batches_.empty()) {
            NameList batch = std::move(batches_.front());
            batches_.pop_front();
            return batch;
        }
        if (failure_) std::rethrow_exception(failure_);
        return std::nullopt;
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<NameList> batches_;
    bool ended_ = false;
    std::exception_ptr failure_;
};

}  // namespace

namespace {

NameList ListSorted(std::string_view folder, std::vector<FolderEntry>* others) {
    const std::string path = WithTrailingSeparator(folder);
    // Told on the reading thread, and read once it has ended.
    platform::TakeOtherEntry other;
    if (others) {
        other = [others](std::string_view name, EntryKind kind) {
            others->push_back({std::string(name), kind});
        };
    }
    std::vector<NameList> sorted;
    const auto sortAndKeep = [&sorted](NameList&& batch) {
        SortInNameOrder(batch);
        sorted.push_back(std::move(batch));
    };
    // One thread reads the folder while this one sorts what has been read,
    // a batch at a time; the sorted batches are merged at the end.
    BatchQueue queue;
    std::thread reader;
    try {
        reader = std::thread([&queue, &path, &other] {
            try {
                platform::ListFileNames(
                    path, kListingBatchNames,
                    [&queue](NameList&& batch) { queue.Put(std::move(batch)); }, other);
                queue.End(nullptr);
            } catch (...) {
                queue.End(std::current_exception());
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: read and sort on this one.
        platform::ListFileNames(path, kListingBatchNames, sortAndKeep, other);
        return MergeInNameOrder(sorted);
    }
    try {
        while (std::optional<NameList> batch = queue.Take()) sortAndKeep(std::move(*batch));
    } catch (...) {
        reader.join();
        throw;
    }
    reader.join();
    return MergeInNameOrder(sorted);
}

}  // namespace

NameList ListFolderFiles(std::string_view folder) { return ListSorted(folder, nullptr); }

FolderListing ListFolder(std::string_view folder) {
    FolderListing listing;
    listing.files = ListSorted(folder, &listing.others);
    return listing;
}

bool IsFolderPath(const std::string& path) { return platform::IsFolder(path); }

}  // namespace kestrin
