// How many more files the process may open: its limit of descriptors,
// raised as far as it may go, less those it has open.

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <mutex>

#include "fileops/platform_files.h"

namespace kestrin::platform {
namespace {

// The soft limit of open files raised to the hard one, once for the
// process: many systems keep the soft limit low (1024, or less for a
// program started from a shell whose limit was lowered) for programs that
// still use select(), which this one does not.
void RaiseLimit() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct rlimit limits;
        if (::getrlimit(RLIMIT_NOFILE, &limits) != 0 || limits.rlim_cur >= limits.rlim_max) return;
        const struct rlimit raised = {limits.rlim_max, limits.rlim_max};
        // Refused, the run lives within the limit it has.
        if (::setrlimit(RLIMIT_NOFILE, &raised) != 0) return;
    });
}

// The descriptors open now: as /proc lists them, else each asked for, up
// to below (the limit, or a bound where the limit is very large).
std::size_t OpenDescriptors(int below) {
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        std::size_t count = 0;
        errno = 0;
        const dirent* entry;
        while ((entry = ::readdir(dir)) != nullptr) {
            if (entry->d_name[0] != '.') ++count;
        }
        const bool complete = errno == 0;
        // The listing's own descriptor is among them.
        if (::closedir(dir) == 0 && complete && count > 0) return count - 1;
    }
    std::size_t count = 0;
    for (int fd = 0; fd < below; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) ++count;
    }
    return count;
}

}  // namespace

std::size_t FilesLeftToOpen() {
    RaiseLimit();
    struct rlimit limits;
    if (::getrlimit(RLIMIT_NOFILE, &limits) != 0 || limits.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    const rlim_t limit = std::min<rlim_t>(limits.rlim_cur, std::numeric_limits<int>::max());
    const std::size_t open = OpenDescriptors(static_cast<int>(std::min<rlim_t>(limit, 1 << 16)));
    return limit > open ? static_cast<std::size_t>(limit - open) : 0;
}

}  // namespace kestrin::platform
