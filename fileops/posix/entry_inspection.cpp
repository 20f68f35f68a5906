// Looking at single entries of a held folder.

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {
namespace {

std::optional<EntryInfo> EntryFrom(int folder, const std::string& name, const struct stat& st) {
    struct stat followed = st;
    // A link that leads nowhere fails here and falls back to its own status, so it does not count
    // as special.
    if (S_ISLNK(st.st_mode) && ::fstatat(folder, name.c_str(), &followed, 0) != 0) followed = st;
    const bool special =
        !S_ISREG(followed.st_mode) && !S_ISDIR(followed.st_mode) && !S_ISLNK(followed.st_mode);
    // Only special looks through a link, the rest is the entry's own: a link to a pipe is a link
    // and special, a link to a folder just a link.
    return EntryInfo{posix::IdentityOf(st), S_ISDIR(st.st_mode), S_ISLNK(st.st_mode), special,
                     static_cast<std::uint64_t>(st.st_nlink)};
}

}  // namespace

std::optional<EntryInfo> InspectEntry(const HeldFolder& folder, const std::string& name) {
    struct stat st;
    if (::fstatat(folder.Handle(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return EntryFrom(folder.Handle(), name, st);
}

// A link gives its target's identity; one that leads nowhere gives nothing, though InspectEntry
// still describes it.
std::optional<FileIdentity> FollowedIdentity(const HeldFolder& folder, const std::string& name) {
    struct stat st;
    if (::fstatat(folder.Handle(), name.c_str(), &st, 0) != 0) return std::nullopt;
    return posix::IdentityOf(st);
}

}  // namespace kestrin::platform
