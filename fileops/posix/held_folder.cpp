// Folders held open for a run: every step is taken relative to them.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/platform_files.h"
#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) ::close(handle_);
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    if (handle_ >= 0) ::close(handle_);
}

HeldFolder OpenFolder(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) error = errno == ENOTDIR ? ENOENT : errno;
    return HeldFolder(fd);
}

int FolderWriteError(const HeldFolder& folder) {
    // Asked as the run's own process is (its effective ids), of the folder
    // itself: a file system mounted read-only answers EROFS, for root too.
    if (::faccessat(folder.Handle(), ".", W_OK | X_OK, AT_EACCESS) == 0) return 0;
    return errno;
}

std::optional<FileIdentity> IdentityOf(const HeldFolder& folder) {
    struct stat st;
    if (::fstat(folder.Handle(), &st) != 0) return std::nullopt;
    return posix::IdentityOf(st);
}

bool OneFolder(const HeldFolder& a, const HeldFolder& b) {
    struct stat x, y;
    if (::fstat(a.Handle(), &x) != 0 || ::fstat(b.Handle(), &y) != 0) return false;
    if (posix::SameFile(x, y)) return true;
    // Seen through a view of its own numbers (sshfs to this machine, a FUSE
    // view): a file of the program's own made in b shows in a. Only a FUSE
    // or network file system on one side makes such a view; elsewhere
    // nothing is written.
    if (!posix::KeptThroughDaemonOrNetwork(posix::FileSystemKind(a.Handle())) &&
        !posix::KeptThroughDaemonOrNetwork(posix::FileSystemKind(b.Handle()))) {
        return false;
    }
    std::string name;
    const int fd = posix::CreateOwnTemporary(b.Handle(), name);
    if (fd < 0) return false;
    struct stat seen;
    const bool one = ::fstatat(a.Handle(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0;
    ::unlinkat(b.Handle(), name.c_str(), 0);
    ::close(fd);
    return one;
}

bool LearnFolderPair(const HeldFolder& from, const HeldFolder& to) {
    struct stat a, b;
    if (::fstat(from.Handle(), &a) != 0 || ::fstat(to.Handle(), &b) != 0) return true;
    if (a.st_dev == b.st_dev) return true;
    struct statfs x, y;
    const bool sameKind = ::fstatfs(from.Handle(), &x) != 0 || ::fstatfs(to.Handle(), &y) != 0 ||
                          x.f_type == y.f_type;
    posix::NoteFolderPair(a.st_dev, b.st_dev, sameKind);
    return false;
}

}  // namespace kestrin::platform
