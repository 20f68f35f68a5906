#include "fileops/posix/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <string_view>

#include "fileops/platform_files.h"
#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {
namespace {

// A name of the program's own: the prefix, the creating process's id in
// decimal, a random part and a counter in lowercase hex, a suffix that says
// what the file is; every part of a fixed width, e.g.
// ".kestrin-0000012345-3f9a0c1d2e4b5a69-0000002a.part". No one types such a
// name by chance, so a file of anyone else's is never taken for one of the
// program's own. The random part begins with a mark of the machine and its
// boot (8 hex digits), so that on a folder shared with other machines a
// dead run's files are told from those of a run elsewhere.
constexpr std::string_view kPrefix = ".kestrin-";
// A copy being written.
constexpr std::string_view kSuffix = ".part";
// The record of a run's moves in flight, and a file between two spellings
// of its name: neither is ever removed as a dead run's leftover.
constexpr std::string_view kRecordSuffix = ".moves";
constexpr std::string_view kSpellingSuffix = ".respelled";
constexpr std::size_t kPidDigits = 10;
constexpr std::size_t kRandomDigits = 16;
constexpr std::size_t kBootDigits = 8;
constexpr std::size_t kCounterDigits = 8;
constexpr std::size_t kPidAt = kPrefix.size();
constexpr std::size_t kRandomAt = kPidAt + kPidDigits + 1;
constexpr std::size_t kCounterAt = kRandomAt + kRandomDigits + 1;
constexpr std::size_t kSuffixAt = kCounterAt + kCounterDigits;

// A temporary younger than this is never taken for a dead run's.
constexpr std::chrono::seconds kStaleAge = std::chrono::minutes(10);

bool RenameUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool LinkUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// Whether an unnamed file can be given a name: through /proc, where it is.
bool CanNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// Gives the unnamed file fd the name name in folder, never over anything
// there: 0 or the errno value. Straight from the descriptor where the kernel
// lets the process (a cheaper call); else through its name in /proc.
int LinkUnnamed(int fd, int folder, const std::string& name) {
    static std::atomic<bool> directRefused{false};
    if (!directRefused.load(std::memory_order_relaxed)) {
        if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno != ENOENT && errno != EPERM && errno != EINVAL) return errno;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    // The kernel refused what /proc allowed: not asked again.
    directRefused.store(true, std::memory_order_relaxed);
    return 0;
}

bool AllOf(std::string_view text, bool (*is)(char)) {
    for (const char c : text) {
        if (!is(c)) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// Whether the process whose id a temporary name carries runs on this
// machine (or may: an id out of range says nothing).
bool NamedProcessRuns(std::string_view name) {
    std::int64_t pid = 0;
    for (const char c : name.substr(kPidAt, kPidDigits)) pid = pid * 10 + (c - '0');
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// value in base (10 or 16), zero-padded to width digits, after text.
void AppendDigits(std::string& text, std::uint64_t value, unsigned base, std::size_t width) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::size_t end = text.size() + width;
    text.resize(end, '0');
    for (std::size_t i = end; i-- > end - width && value != 0; value /= base)
        text[i] = kDigits[value % base];
}

// The mark of this machine and its boot: a hash of the kernel's boot id,
// or a random number where there is none to read.
std::uint32_t BootMark() {
    static const std::uint32_t mark = [] {
        std::ifstream file("/proc/sys/kernel/random/boot_id");
        std::string id;
        if (!std::getline(file, id) || id.empty()) return std::random_device()();
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char c : id) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }();
    return mark;
}

// A new name of this process's own: its id, its random part, the next
// count, then suffix.
std::string NextOwnName(std::string_view suffix) {
    static std::atomic<std::uint32_t> counter{0};
    static const std::uint64_t random = (std::uint64_t{BootMark()} << 32) | std::random_device()();
    std::string name(kPrefix);
    name.reserve(kSuffixAt + suffix.size());
    AppendDigits(name, static_cast<std::uint64_t>(::getpid()), 10, kPidDigits);
    name += '-';
    AppendDigits(name, random, 16, kRandomDigits);
    name += '-';
    AppendDigits(name, counter.fetch_add(1), 16, kCounterDigits);
    name += suffix;
    return name;
}

std::string NextTemporaryName() { return NextOwnName(kSuffix); }

// Whether name (one of the program's own) was made during this boot of this
// machine.
bool MadeInThisBoot(std::string_view name) {
    std::string mark;
    AppendDigits(mark, BootMark(), 16, kBootDigits);
    return name.substr(kRandomAt, kBootDigits) == mark;
}

// Whether name is of the program's own pattern with that suffix.
bool IsOwnName(std::string_view name, std::string_view suffix) {
    return name.size() == kSuffixAt + suffix.size() && name.starts_with(kPrefix) &&
           name.ends_with(suffix) && AllOf(name.substr(kPidAt, kPidDigits), IsDigit) &&
           name[kRandomAt - 1] == '-' && AllOf(name.substr(kRandomAt, kRandomDigits), IsLowerHex) &&
           name[kCounterAt - 1] == '-' &&
           AllOf(name.substr(kCounterAt, kCounterDigits), IsLowerHex);
}

// Takes the lock of a new temporary: 0, or EWOULDBLOCK when another run
// holds it, or the errno of a lock that cannot be had. Where the file system
// may be shared, no run removes temporaries, locked or not: there the file
// may stay unlocked.
int LockNew(int folder, int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    const int error = errno;
    if (error == EWOULDBLOCK) return error;
    return posix::MaybeShared(folder) ? 0 : error;
}

// The lock of a folder, held while a name there is looked up and then
// renamed onto, where the file system has no rename that never replaces.
// Taken through a descriptor of its own, so that each run holds it apart.
// Where it cannot be had, the look and the rename go on unguarded, as
// before there was such a lock.
class FolderLock {
  public:
    explicit FolderLock(int folder)
        : fd_(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // the lock goes with it
    }

  private:
    int fd_;
};

// Closes fd and returns -1 with errno set to error.
int Fail(int fd, int error) {
    if (fd >= 0) ::close(fd);
    errno = error;
    return -1;
}

// A locked unnamed file given a temporary name, or -1 with errno (ENOTSUP
// when the folder holds no unnamed files or they cannot be named).
int CreateNamedUnnamed(int folder, std::string& name) {
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(-1, ENOTSUP);
    if (const int error = LockNew(folder, fd)) return Fail(fd, error);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NextTemporaryName();
        const int error = LinkUnnamed(fd, folder, name);
        if (error == 0) return fd;
        if (error != EEXIST)
            return Fail(fd, LinkUnsupported(error) || error == ENOENT ? ENOTSUP : error);
    }
    return Fail(fd, EEXIST);
}

// A new file created under a temporary name, then locked and kept only if
// the name still leads to it; or -1 with errno.
int CreateNamedLocked(int folder, std::string& name, std::string_view suffix = kSuffix,
                      int access = O_WRONLY) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NextOwnName(suffix);
        const int fd = ::openat(folder, name.c_str(),
                                access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        const int error = LockNew(folder, fd);
        // Between its creation and the lock another run may have taken it
        // for a dead run's (and removed it, or is about to).
        struct stat own, named;
        const bool stat = ::fstat(fd, &own) == 0;
        const bool there =
            stat && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
        const bool same = there && posix::SameFile(own, named);
        // Where identities may not be trusted, no run removes anything.
        if (error == 0 && there && (same || posix::MaybeShared(folder))) return fd;
        if (same) ::unlinkat(folder, name.c_str(), 0);
        if (error != 0 && error != EWOULDBLOCK) return Fail(fd, error);
        if (!stat) return Fail(fd, errno);
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool IsOwnTemporaryName(std::string_view name) {
    return IsOwnName(name, kSuffix) || IsOwnName(name, kRecordSuffix) ||
           IsOwnName(name, kSpellingSuffix);
}

void RemoveStaleTemporaries(const HeldFolder& folder, const BeforeRemoving& beforeRemoving) {
    RemoveStaleTemporaries(folder, kStaleAge, beforeRemoving);
}

void RemoveStaleTemporaries(const HeldFolder& folder, std::chrono::seconds minimumAge,
                            const BeforeRemoving& beforeRemoving) {
    if (!folder.IsOpen()) return;
    // Where a lock may not reach the machine of a run, a live run's file
    // would look like a dead one's: only those made here since the machine
    // started are taken, where their process is gone.
    const bool shared = posix::MaybeShared(folder.Handle());
    const int copy = ::dup(folder.Handle());
    if (copy < 0) return;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return;
    }
    ::rewinddir(dir);
    // Only copies of the program's own are looked at further, once the
    // records found beside them are read.
    std::vector<std::string> records, candidates;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (IsOwnName(name, kRecordSuffix)) records.emplace_back(name);
        if (!IsOwnName(name, kSuffix)) continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
        if (NamedProcessRuns(name) || (shared && !MadeInThisBoot(name))) continue;
        candidates.emplace_back(name);
    }
    ::closedir(dir);
    if (beforeRemoving && !beforeRemoving(records)) return;
    struct timespec now;
    if (candidates.empty() || ::clock_gettime(CLOCK_REALTIME, &now) != 0) return;
    const int handle = folder.Handle();
    for (const std::string& name : candidates) {
        // A plain file, looked at before it is opened: a pipe or a device
        // under such a name is never opened.
        struct stat named;
        if (::fstatat(handle, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode))
            continue;
        // Its status last changed (which no one can set back) long enough
        // ago. A time still to come says nothing: FAT drivers give a file
        // that was never closed a creation time decades ahead. Such a file
        // is judged by its process and its lock alone.
        const auto changed = std::chrono::seconds(named.st_ctim.tv_sec);
        const auto at = std::chrono::seconds(now.tv_sec);
        if (changed <= at && changed > at - minimumAge) continue;
        posix::FileDescriptor fd(::openat(
            handle, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd.Get() < 0) continue;
        // A running copy of the program holds the lock of each file it writes.
        struct stat opened, still;
        if (::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            !posix::SameFile(opened, named) || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::fstatat(handle, name.c_str(), &still, AT_SYMLINK_NOFOLLOW) == 0 &&
            posix::SameFile(still, opened))
            ::unlinkat(handle, name.c_str(), 0);
    }
}

namespace posix {

int CreateOwnRecord(int folder, std::string& name) {
    return CreateNamedLocked(folder, name, kRecordSuffix, O_RDWR | O_APPEND);
}

std::string NewSpellingStepName() { return NextOwnName(kSpellingSuffix); }

bool IsOwnRecordName(std::string_view name) { return IsOwnName(name, kRecordSuffix); }

bool NamedRunMayLive(int folder, std::string_view name) {
    return NamedProcessRuns(name) || (MaybeShared(folder) && !MadeInThisBoot(name));
}

int CreateOwnTemporary(int folder, std::string& name) {
    // Locked from the moment it has its name: an unnamed file, locked, then
    // named. Where a folder holds no unnamed files, a new file is locked
    // after its creation and kept only if its name still leads to it.
    if (CanNameUnnamedFiles()) {
        const int fd = CreateNamedUnnamed(folder, name);
        if (fd >= 0 || errno != ENOTSUP) return fd;
    }
    return CreateNamedLocked(folder, name);
}

int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to,
                    bool tryRename) {
    if (tryRename) {
        if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (!RenameUnsupported(errno)) return errno;
    }
    if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) == 0) {
        if (::unlinkat(fromFolder, from.c_str(), 0) == 0) return 0;
        const int error = errno;  // the file stays where it was, once
        ::unlinkat(toFolder, to.c_str(), 0);
        return error;
    }
    if (!LinkUnsupported(errno)) return errno;
    // Neither (FAT and exFAT through FUSE): look the name up, the file
    // system comparing as it does, and rename only onto nothing. The look
    // and the rename hold the folder's lock, which every run here takes for
    // them, so that no other run puts a file under that name in between
    // (where the rename would replace it); and within this run a mutex, as
    // a lock taken through one open folder does not keep its other threads
    // out.
    static std::mutex inThisRun;
    const std::lock_guard hold(inThisRun);
    const FolderLock lock(toFolder);
    struct stat st;
    if (::fstatat(toFolder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

bool RenamesNoReplace(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string other = NextTemporaryName();
        if (::renameat2(folder, name.c_str(), folder, other.c_str(), RENAME_NOREPLACE) == 0) {
            name = std::move(other);
            return true;
        }
        if (errno != EEXIST) return !RenameUnsupported(errno);
    }
    return true;
}

UnpublishedFile::UnpublishedFile(int folder, bool unnamed, unsigned mode) : folder_(folder) {
    if (unnamed && CanNameUnnamedFiles()) {
        fd_.Reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC,
                           static_cast<mode_t>(mode != 0 ? mode : 0600)));
        if (fd_.Get() >= 0) {
            createdMode_ = mode;
            return;
        }
    }
    fd_.Reset(CreateOwnTemporary(folder, name_));
    if (fd_.Get() < 0) error_ = errno;
}

UnpublishedFile::~UnpublishedFile() {
    if (!published_ && !name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
}

int UnpublishedFile::PublishNoReplace(const std::string& name) {
    if (!name_.empty()) {
        if (const int error = fd_.Close(); error != 0) return error;
        const int error = RenameNoReplace(folder_, name_, folder_, name, tryRename_);
        published_ = error == 0;
        return error;
    }
    if (const int error = LinkUnnamed(fd_.Get(), folder_, name); error != 0) return error;
    if (const int error = fd_.Close(); error != 0) {
        if (::unlinkat(folder_, name.c_str(), 0) != 0) leftoverError_ = errno;
        return error;
    }
    published_ = true;
    return 0;
}

int UnpublishedFile::Flush() {
    if (fd_.Get() >= 0) return ::fsync(fd_.Get()) == 0 ? 0 : errno;
    if (name_.empty() || published_) return EBADF;
    FileDescriptor again(
        ::openat(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (again.Get() < 0) return errno;
    if (::fsync(again.Get()) != 0) return errno;
    return again.Close();
}

int UnpublishedFile::PublishReplacing(const std::string& name) {
    if (name_.empty()) {
        // The old file is lost once renamed over: its replacement must be
        // on disk first, under a name of the program's own, locked.
        if (fd_.Get() < 0) return EINVAL;
        if (::fsync(fd_.Get()) != 0) return errno;
        if (const int error = LockNew(folder_, fd_.Get()); error != 0) return error;
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            std::string temporary = NextTemporaryName();
            error = LinkUnnamed(fd_.Get(), folder_, temporary);
            if (error == 0) name_ = std::move(temporary);
        }
        if (error != 0) return error;
    }
    if (const int error = fd_.Close(); error != 0) return error;
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
    published_ = true;
    return 0;
}

}  // namespace posix
}  // namespace kestrin::platform
