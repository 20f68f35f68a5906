// Move mode on POSIX: a rename that never replaces, or a copy that is
// complete on disk before the source goes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {

using posix::Failed;
using posix::FileDescriptor;

namespace {

bool RenameUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

int SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return errno;
    return ::fsync(dir.Get()) == 0 ? 0 : errno;
}

// Removes the source once the target holds it; if that fails, the target is
// removed again so the file stays where it was.
OperationResult RemoveSource(const std::string& source, const std::string& target,
                             const struct stat& moved) {
    if (::unlink(source.c_str()) != 0) {
        const int error = errno;
        ::unlink(target.c_str());
        return Failed(error);
    }
    return OperationResult{true, {}, posix::IdentityOf(moved)};
}

// For file systems without a no-replace rename: a hard link refuses an
// existing target; where links are refused too, an empty file created
// exclusively holds the name until the rename puts the source there.
OperationResult LinkThenUnlink(const std::string& source, const std::string& target,
                               const struct stat& sourceStat) {
    if (::link(source.c_str(), target.c_str()) == 0)
        return RemoveSource(source, target, sourceStat);
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return Failed(errno);
    FileDescriptor holder(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (holder.Get() < 0) return Failed(errno);
    holder.Close();
    if (::rename(source.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(target.c_str());
        return Failed(error);
    }
    return OperationResult{true, {}, posix::IdentityOf(sourceStat)};
}

OperationResult CopyAcross(const std::string& source, const std::string& target,
                           const struct stat& sourceStat, CopyMethods& methods) {
    if (S_ISLNK(sourceStat.st_mode)) {
        // A link moves as a link, as a rename would have moved it.
        std::string linkText(static_cast<std::size_t>(sourceStat.st_size) + 1, '\0');
        const ssize_t length = ::readlink(source.c_str(), linkText.data(), linkText.size());
        if (length < 0) return Failed(errno);
        if (static_cast<std::size_t>(length) >= linkText.size()) return Failed(EAGAIN);
        linkText.resize(static_cast<std::size_t>(length));
        if (::symlink(linkText.c_str(), target.c_str()) != 0) return Failed(errno);
        struct stat made;
        if (::lstat(target.c_str(), &made) != 0) made = sourceStat;
        return RemoveSource(source, target, made);
    }
    if (!S_ISREG(sourceStat.st_mode)) return Failed("not a plain file");

    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.Get() < 0) return Failed(errno);
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0) return Failed(errno);

    int error = posix::CopyData(in.Get(), out.Get(), sourceStat.st_size, methods);
    if (error == 0) error = posix::CopyAttributes(out.Get(), sourceStat);
    if (error == 0 && ::fsync(out.Get()) != 0) error = errno;
    struct stat written;
    if (error == 0 && ::fstat(out.Get(), &written) != 0) error = errno;
    if (const int closeError = out.Close(); error == 0) error = closeError;
    if (error == 0) error = SyncFolder(FolderOf(target));
    if (error != 0) {
        ::unlink(target.c_str());
        return Failed(error);
    }
    return RemoveSource(source, target, written);
}

}  // namespace

OperationResult MoveNoReplace(const std::string& source, const std::string& target,
                              CopyMethods& methods) {
    struct stat sourceStat;
    if (::lstat(source.c_str(), &sourceStat) != 0) return Failed(errno);
    if (S_ISDIR(sourceStat.st_mode)) return Failed("is a folder");
    // Pipes, sockets and device nodes stay where they are, and so do links
    // to them; a link to a plain file moves as a link.
    struct stat followed = sourceStat;
    if (S_ISLNK(sourceStat.st_mode) && ::stat(source.c_str(), &followed) != 0)
        followed = sourceStat;
    if (!S_ISREG(followed.st_mode) && !S_ISLNK(followed.st_mode)) {
        return Failed(S_ISDIR(followed.st_mode) ? "is a folder" : "not a plain file");
    }

    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return OperationResult{true, {}, posix::IdentityOf(sourceStat)};
    }
    if (errno == EXDEV) return CopyAcross(source, target, sourceStat, methods);
    if (!RenameUnsupported(errno)) return Failed(errno);
    return LinkThenUnlink(source, target, sourceStat);
}

}  // namespace kestrin::platform
