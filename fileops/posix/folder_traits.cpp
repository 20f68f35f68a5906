// What the file system of a held folder does with names and identities: by
// its kind, and by asking it.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "fileops/platform_files.h"
#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {
namespace {

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

FolderTraits TraitsOfKind(const HeldFolder& folder) {
    FolderTraits traits;
    using namespace posix::kinds;
    const std::uint32_t kind = posix::FileSystemKind(folder.Handle());
    if (kind != 0) {
        const bool fat = kind == kMsdos || kind == kExfat;
        // File systems that fold case by their nature; the probe below asks.
        const bool folding = kind == kNtfs || kind == kCifs || kind == kSmb2 || kind == kVboxsf;
        traits.foldsCase = fat || folding;
        traits.stableIdentity = posix::KeepsIdentities(kind);
        traits.restrictedNames = fat;
        traits.flushReachesStorage = !posix::KeptThroughDaemonOrNetwork(kind);
        if (kind == kFuse) traits.restrictedNames = true;  // until the probe says otherwise
        traits.oneWriterAtATime = kind == kFuse && posix::OnLocalFuseDisk(folder.Handle());
    }
    return traits;
}

FolderTraits ProbeFolder(const HeldFolder& folder) {
    FolderTraits traits = TraitsOfKind(folder);
    const std::uint32_t kind = posix::FileSystemKind(folder.Handle());
    using namespace posix::kinds;
    // Ask the file system itself: a name of the program's own, looked up in
    // capitals. A folder that cannot be written keeps what its kind says.
    std::string name;
    const int fd = posix::CreateOwnTemporary(folder.Handle(), name);
    if (fd >= 0) {
        struct stat st;
        traits.foldsCase =
            ::fstatat(folder.Handle(), UpperAscii(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        traits.renamesNoReplace = posix::RenamesNoReplace(folder.Handle(), name);
        ::unlinkat(folder.Handle(), name.c_str(), 0);
        ::close(fd);
        // What a new file gets: its owner and device, and the permission
        // bits the creation keeps of all asked for (the umask, or a default
        // access control list, takes some).
        const int made = ::openat(folder.Handle(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0777);
        if (made >= 0) {
            if (::fstat(made, &st) == 0) {
                traits.newFilesKnown = true;
                traits.device = st.st_dev;
                traits.newFileUid = st.st_uid;
                traits.newFileGid = st.st_gid;
                traits.newFileModeKept = st.st_mode & 0777;
            }
            ::close(made);
        }
        traits.inheritsAcl =
            ::fgetxattr(folder.Handle(), "system.posix_acl_default", nullptr, 0) >= 0 ||
            (errno != ENODATA && errno != ENOTSUP && errno != EOPNOTSUPP);
        // A FUSE file system that tells cases apart is no memory card's.
        if (kind == kFuse) traits.restrictedNames = traits.foldsCase;
    }
    return traits;
}

}  // namespace kestrin::platform
