#include "fileops/posix/posix_support.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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
        default:
            return std::strerror(error);
    }
}

OperationResult Failed(int error) { return Failed(ReasonFor(error)); }

OperationResult Failed(std::string reason) { return OperationResult{false, std::move(reason), {}}; }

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

namespace {

// The fast methods fail with these when the file systems cannot do them.
bool Unsupported(int error) {
    return error == EOPNOTSUPP || error == ENOTTY || error == EXDEV || error == EINVAL ||
           error == ENOSYS || error == EBADF || error == ETXTBSY;
}

int ReadWriteLoop(int in, int out) {
    static constexpr std::size_t kBufferSize = 128 * 1024;
    static thread_local char buffer[kBufferSize];
    for (;;) {
        const ssize_t got = ::read(in, buffer, kBufferSize);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t put =
                ::write(out, buffer + written, static_cast<std::size_t>(got - written));
            if (put < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            written += put;
        }
    }
}

}  // namespace

int CopyData(int in, int out, off_t size, CopyMethods& methods) {
    if (methods.tryClone) {
        if (::ioctl(out, FICLONE, in) == 0) return 0;
        if (!Unsupported(errno)) return errno;
        methods.tryClone = false;
    }
    if (methods.tryCopyRange) {
        off_t copied = 0;
        for (;;) {
            const std::size_t chunk =
                size > 0 ? static_cast<std::size_t>(size - copied) : (1u << 30);
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (copied == 0 && Unsupported(errno)) {
                    methods.tryCopyRange = false;
                    break;
                }
                return errno;
            }
            copied += n;
            // Stop at the size seen when the file was opened, or at its end.
            if (n == 0 || (size > 0 && copied >= size)) return 0;
        }
    }
    return ReadWriteLoop(in, out);
}

bool SameUnchanged(const struct stat& a, const struct stat& b) {
    const auto same = [](const struct timespec& x, const struct timespec& y) {
        return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
    };
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           same(a.st_mtim, b.st_mtim) && same(a.st_ctim, b.st_ctim);
}

}  // namespace kestrin::platform::posix
