#include "fileops/posix/posix_support.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace kestrin::platform::posix {

std::string ReasonFor(int error) {
    switch (error) {
        case EEXIST:
        case ENOTEMPTY:
            return "a file of that name exists";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ENOENT:
            return "file or folder not found";
        case ENOTDIR:
            return "folder not found";
        case EISDIR:
            return "a folder of that name exists";
        case ENOSPC:
        case EDQUOT:
            return "disk full";
        case EROFS:
            return "read-only file system";
        case ENAMETOOLONG:
            return "name too long";
        case EIO:
            return "input/output error";
        case ECANCELED:
            return "cancelled";
        default:
            return std::strerror(error);
    }
}

OperationResult Failed(int error) {
    OperationResult result = Failed(ReasonFor(error));
    result.cancelled = error == ECANCELED;
    return result;
}

OperationResult Failed(std::string reason) {
    OperationResult result;
    result.reason = std::move(reason);
    return result;
}

FileIdentity IdentityOf(const struct stat& st) {
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

FileDescriptor::~FileDescriptor() { Close(); }

int FileDescriptor::Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 || errno == EINTR ? 0 : errno;
}

bool SameUnchanged(const struct stat& a, const struct stat& b) {
    const auto same = [](const struct timespec& x, const struct timespec& y) {
        return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
    };
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           same(a.st_mtim, b.st_mtim) && same(a.st_ctim, b.st_ctim);
}

}  // namespace kestrin::platform::posix
