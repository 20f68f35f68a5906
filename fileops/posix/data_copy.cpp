// Copying a file's data: a clone where the file systems share blocks, the
// kernel's in-place copy where it can, plain reads and writes where nothing
// else works; holes stay holes; progress is told as it goes.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "fileops/posix/early_write_back.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {
namespace {

// Small enough that progress is told often on a slow memory card. Each part
// is to take no longer than a frame of the progress window, so that the
// bar moves and a stop is heeded within one: a part done in less than half
// of it doubles (up to kLargestChunk); after one that took longer, the
// next is what went in a frame at that pace (at most half the last). A
// 2 GiB file in the page cache goes in about a hundred parts of 16 and
// 32 MiB, in the time one call for all of it takes.
constexpr off_t kChunk = 512 * 1024;
constexpr off_t kLargestChunk = 64 * 1024 * 1024;
constexpr auto kFrame = std::chrono::milliseconds(16);
// A file of at least this size that the run makes durable is handed to the
// storage while it is copied; one the run leaves to the system's flush, from
// this size on.
constexpr off_t kWriteBackSize = 64 * 1024 * 1024;
constexpr off_t kUnflushedWriteBackSize = 1024 * 1024 * 1024;
// A file of at least this size has its blocks taken before it is written.
constexpr off_t kAllocateSize = 64 * 1024 * 1024;
// A file of at least this size is read far ahead.
constexpr off_t kReadAheadSize = 4 * 1024 * 1024;

// The answers of the kernel's copy when it cannot copy this pair of files
// (other file systems, a sandbox that forbids it), or this range of them:
// plain reads and writes take over from where it stopped, at any offset,
// each part being written at its own offset of the target.
bool CopyRangeRefused(int error) {
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP ||
           error == EPERM || error == EACCES || error == EBADF || error == ETXTBSY;
}

// What a pair of devices cannot do at all, learned before the first file
// from their kinds (NoteFolderPair) or from a first refusal that holds for
// every file of the pair: asking for every file would only cost time. Any
// other refusal (another file system behind a link, a sandbox) is a fact
// about that pair of files, and the next file asks again.
struct PairRefusals {
    bool clone = false, copyRange = false;
};

PairRefusals Refused(dev_t from, dev_t to, const PairRefusals* learn = nullptr) {
    static std::mutex lock;
    static std::map<std::pair<dev_t, dev_t>, PairRefusals> refused;
    const std::lock_guard<std::mutex> guard(lock);
    PairRefusals& pair = refused[{from, to}];
    if (learn) {
        pair.clone = pair.clone || learn->clone;
        pair.copyRange = pair.copyRange || learn->copyRange;
    }
    return pair;
}

class DataCopy {
  public:
    DataCopy(int in, int out, off_t size, const CopyProgress& progress, bool copyRange, dev_t from,
             dev_t to, bool durable)
        : in_(in),
          out_(out),
          size_(size),
          progress_(progress),
          useCopyRange_(copyRange),
          from_(from),
          to_(to) {
        // Where the run flushes the copy, its data goes to the storage as
        // it is copied, not all of it once the copy is done (measured on
        // ext4: a 2 GiB file moved from /dev/shm, flush included, in 1.76 s
        // against 2.92 s without, medians of five; 100 files of 64 MiB in
        // 4.3 s against 5.4 s, of three). So does a copy nothing flushes
        // once it is of a size that the system's flush, or an unmount, would
        // otherwise wait for as long as for the copy itself: a 2 GiB file
        // into blocks taken first (Allocate) copied with a sync after it in
        // 0.6 times the time of cp and sync from the page cache and 0.9
        // times from a cold one, and alone in 0.95 times cp's. Smaller files
        // are left to the kernel: 100 files of 64 MiB from a cold cache took
        // 1.3 times as long handed on early, the disk writing while it had
        // to read.
        if (size >= (durable ? kWriteBackSize : kUnflushedWriteBackSize)) writeBack_.emplace(out);
    }

    // Copies length bytes from offset; a file that ends before is a changed one.
    int Range(off_t offset, off_t length) {
        const off_t end = offset + length;
        while (offset < end) {
            const off_t step = std::min(chunk_, end - offset);
            const auto began = std::chrono::steady_clock::now();
            ssize_t n = -1;
            if (useCopyRange_) {
                loff_t from = offset, to = offset;
                n = ::copy_file_range(in_, &from, out_, &to, static_cast<std::size_t>(step), 0);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    if (!CopyRangeRefused(errno)) return errno;
                    // Between two kinds of file system it never works; one
                    // that copied a part before can work for other files.
                    if (errno == EXDEV && copied_ == 0) {
                        const PairRefusals learnt{false, true};
                        Refused(from_, to_, &learnt);
                    }
                    useCopyRange_ = false;
                    continue;
                }
                // Some FUSE, network and special file systems answer 0 for
                // a file, or a range of one, they cannot copy this way:
                // only a read tells whether the file ended.
                if (n == 0) {
                    useCopyRange_ = false;
                    continue;
                }
            } else if (useSend_ && offset == sent_) {
                // The kernel moves the bytes from one file to the other in
                // one call where it can, at the target's position.
                off_t from = offset;
                n = ::sendfile(out_, in_, &from, static_cast<std::size_t>(step));
                if (n < 0) {
                    if (errno == EINTR) continue;
                    if (!CopyRangeRefused(errno)) return errno;
                    useSend_ = false;
                    continue;
                }
                // As copy_file_range may answer.
                if (n == 0) {
                    useSend_ = false;
                    continue;
                }
                sent_ += n;
            } else if (const int error = ReadAndWrite(
                           offset, static_cast<std::size_t>(std::min<off_t>(step, sizeof buffer_)),
                           n);
                       error != 0) {
                return error;
            }
            // The file ended before its size: cut short while it was read.
            if (n == 0) return kSourceChanged;
            offset += n;
            copied_ += n;
            // Larger parts where they go quickly: fewer calls for a large
            // file, progress still told often on slow storage.
            const auto took = std::chrono::steady_clock::now() - began;
            if (took < kFrame / 2) chunk_ = std::min(chunk_ * 2, kLargestChunk);
            // Slower than a frame (the storage holding writes back, a slow
            // card): the next part is what went in one frame at this pace,
            // at once, rather than one long part after another.
            if (took > kFrame) {
                const off_t inAFrame = static_cast<off_t>(n * kFrame / took);
                chunk_ = std::max(std::min(inAFrame, chunk_ / 2), kChunk);
            }
            if (writeBack_) writeBack_->Written(offset);
            if (progress_ && !progress_(copied_, size_)) return ECANCELED;
        }
        return 0;
    }

    // A file whose size says nothing (0, as for some special file systems): read to its end.
    int ToTheEnd() {
        for (off_t offset = 0;;) {
            ssize_t n = 0;
            if (const int error = ReadAndWrite(offset, sizeof buffer_, n); error != 0) return error;
            if (n == 0) return 0;
            offset += n;
        }
    }

  private:
    // Reads up to length bytes at offset into the buffer and writes all that
    // came at the same offset of the target; n is how many (0 at the end).
    int ReadAndWrite(off_t offset, std::size_t length, ssize_t& n) {
        do {
            n = ::pread(in_, buffer_, length, offset);
        } while (n < 0 && errno == EINTR);
        if (n < 0) return errno;
        for (ssize_t put = 0; put < n;) {
            const ssize_t w =
                ::pwrite(out_, buffer_ + put, static_cast<std::size_t>(n - put), offset + put);
            if (w < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            put += w;
        }
        return 0;
    }

    int in_, out_;
    off_t size_;
    const CopyProgress& progress_;
    off_t chunk_ = kChunk;
    bool useCopyRange_;
    dev_t from_, to_;
    bool useSend_ = true;
    off_t sent_ = 0;  // the target's position, while sendfile writes it
    off_t copied_ = 0;
    std::optional<EarlyWriteBack> writeBack_;
    char buffer_[128 * 1024];
};

// Takes the blocks of a copy of size bytes before it is written, where the
// file system can: the writes then only fill them, with no blocks to be
// reserved a page at a time, and the disk's write-back has none to find
// while the copy goes on (a 2 GiB file copied from the page cache in 0.75
// of the time). The copy's size is not set, so that it still tells how much
// was written. Only a help: where the file system cannot (exFAT, many FUSE
// and network mounts) or the disk has not room for all of it, the writes
// take their blocks as they go and say what fails.
void Allocate(int out, off_t size) {
    int result;
    do {
        result = ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, size);
    } while (result != 0 && errno == EINTR);
}

}  // namespace

void NoteFolderPair(dev_t from, dev_t to, bool sameKind) {
    // Blocks are shared within one file system only, and the kernel's copy
    // works between two only where they are of one kind.
    if (from == to) return;
    const PairRefusals refusals{!sameKind, !sameKind};
    Refused(from, to, &refusals);
}

int CopyData(int in, int out, const struct stat& source, dev_t targetDevice,
             const CopyProgress& progress, bool durable) {
    const off_t size = source.st_size;
    const PairRefusals refused = Refused(source.st_dev, targetDevice);
    // A clone shares the blocks: instant.
    if (!refused.clone) {
        if (::ioctl(out, FICLONE, in) == 0) {
            if (progress) progress(size, size);
            return 0;
        }
        if (errno == EOPNOTSUPP || errno == ENOTTY || errno == ENOSYS || errno == EXDEV) {
            const PairRefusals learnt{true, false};
            Refused(source.st_dev, targetDevice, &learnt);
        }
    }
    // Read ahead further, as for any file read from start to end (a 2 GiB
    // file from a cold cache copied in nine tenths of the time); not worth
    // its call for a small file.
    if (size >= kReadAheadSize) ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);
    DataCopy copy(in, out, size, progress, !refused.copyRange, source.st_dev, targetDevice,
                  durable);
    if (size == 0) return copy.ToTheEnd();
    // Fewer blocks than the size needs: holes, which stay holes.
    const bool sparse = static_cast<off_t>(source.st_blocks) * 512 < size;
    if (!sparse) {
        if (size >= kAllocateSize) Allocate(out, size);
        return copy.Range(0, size);
    }
    for (off_t position = 0; position < size;) {
        const off_t data = ::lseek(in, position, SEEK_DATA);
        if (data < 0) {
            if (errno == ENXIO) break;                      // only a hole is left
            if (position == 0) return copy.Range(0, size);  // holes not told here
            return errno;
        }
        off_t hole = ::lseek(in, data, SEEK_HOLE);
        if (hole < 0) hole = size;
        if (const int error = copy.Range(data, std::min(hole, size) - data); error != 0)
            return error;
        position = hole;
    }
    // The copy ends where the source ends, in a hole or not.
    return ::ftruncate(out, size) == 0 ? 0 : errno;
}

}  // namespace kestrin::platform::posix
