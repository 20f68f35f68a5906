#include "fileops/posix/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include "fileops/platform_files.h"

namespace kestrin::platform {
namespace {

constexpr char kPrefix[] = ".kestrin-";
constexpr char kSuffix[] = ".part";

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

}  // namespace

bool IsOwnTemporaryName(std::string_view name) {
    return name.size() > sizeof kPrefix + sizeof kSuffix && name.starts_with(kPrefix) &&
           name.ends_with(kSuffix);
}

void RemoveStaleTemporaries(const HeldFolder& folder) {
    const int copy = ::dup(folder.Handle());
    if (copy < 0) return;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsOwnTemporaryName(name)) continue;
        const int fd =
            ::openat(folder.Handle(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A running copy of the program holds the lock of each file it writes.
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder.Handle(), name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

namespace posix {

int CreateOwnTemporary(int folder, std::string& name) {
    static std::atomic<unsigned> counter{0};
    static const std::string stem = [] {
        char text[48];
        std::snprintf(text, sizeof text, "%s%d-%08x-", kPrefix, static_cast<int>(::getpid()),
                      std::random_device{}());
        return std::string(text);
    }();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + std::to_string(counter.fetch_add(1)) + kSuffix;
        const int fd =
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
    if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!RenameUnsupported(errno)) return errno;
    if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) == 0) {
        if (::unlinkat(fromFolder, from.c_str(), 0) == 0) return 0;
        const int error = errno;  // the file stays where it was, once
        ::unlinkat(toFolder, to.c_str(), 0);
        return error;
    }
    if (!LinkUnsupported(errno)) return errno;
    // Neither: look the name up, the file system comparing as it does, and
    // rename only onto nothing.
    struct stat st;
    if (::fstatat(toFolder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

UnpublishedFile::UnpublishedFile(int folder, bool unnamed) : folder_(folder) {
    if (unnamed && CanNameUnnamedFiles()) {
        fd_.Reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (fd_.Get() >= 0) return;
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
        const int error = RenameNoReplace(folder_, name_, folder_, name);
        published_ = error == 0;
        return error;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.Get());
    if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    if (const int error = fd_.Close(); error != 0) {
        if (::unlinkat(folder_, name.c_str(), 0) != 0) leftoverError_ = errno;
        return error;
    }
    published_ = true;
    return 0;
}

int UnpublishedFile::PublishReplacing(const std::string& name) {
    if (name_.empty()) return EINVAL;
    if (const int error = fd_.Close(); error != 0) return error;
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
    published_ = true;
    return 0;
}

}  // namespace posix
}  // namespace kestrin::platform
