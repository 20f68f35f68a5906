// Folders held open for a run: every step is taken relative to them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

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

std::optional<FileIdentity> IdentityOf(const HeldFolder& folder) {
    struct stat st;
    if (::fstat(folder.Handle(), &st) != 0) return std::nullopt;
    return posix::IdentityOf(st);
}

}  // namespace kestrin::platform
