// Folders held open for a run, what their file systems do with names and
// identities, and looking at single entries relative to them.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <locale.h>
#include <cerrno>
#include <cwctype>

#include "engine/utf8.h"
#include "fileops/platform_files.h"
#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {
namespace {

// File system kinds, as fstatfs names them.
constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kFuseMagic = 0x65735546;
constexpr long kNtfsMagic = 0x5346544e;
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kVboxsfMagic = 0x786f4256;
std::optional<EntryInfo> EntryFrom(int folder, const std::string& name, const struct stat& st) {
    struct stat followed = st;
    if (S_ISLNK(st.st_mode) && ::fstatat(folder, name.c_str(), &followed, 0) != 0) followed = st;
    const bool special =
        !S_ISREG(followed.st_mode) && !S_ISDIR(followed.st_mode) && !S_ISLNK(followed.st_mode);
    return EntryInfo{posix::IdentityOf(st), S_ISDIR(st.st_mode), S_ISLNK(st.st_mode), special,
                     static_cast<std::uint64_t>(st.st_nlink)};
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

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

FolderTraits ProbeFolder(const HeldFolder& folder) {
    FolderTraits traits;
    struct statfs fs;
    const long kind = ::fstatfs(folder.Handle(), &fs) == 0 ? static_cast<long>(fs.f_type) : 0;
    if (kind != 0) {
        const bool fat = kind == kMsdosMagic || kind == kExfatMagic;
        traits.foldsCase = fat || kind == kNtfsMagic || kind == kCifsMagic || kind == kSmb2Magic ||
                           kind == kVboxsfMagic;
        traits.stableIdentity = !fat && kind != kFuseMagic && kind != kNtfsMagic &&
                                kind != kCifsMagic && kind != kSmb2Magic && kind != kVboxsfMagic;
        traits.restrictedNames = fat;
        traits.flushReachesStorage =
            !posix::KeptThroughDaemonOrNetwork(static_cast<std::uint32_t>(kind));
        if (kind == kFuseMagic) traits.restrictedNames = true;  // until the probe says otherwise
    }
    // Ask the file system itself: a name of the program's own, looked up in
    // capitals. A folder that cannot be written keeps what its kind says.
    std::string name;
    const int fd = posix::CreateOwnTemporary(folder.Handle(), name);
    if (fd >= 0) {
        struct stat st;
        traits.foldsCase =
            ::fstatat(folder.Handle(), UpperAscii(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        ::unlinkat(folder.Handle(), name.c_str(), 0);
        ::close(fd);
        // A FUSE file system that tells cases apart is no memory card's.
        if (kind == kFuseMagic) traits.restrictedNames = traits.foldsCase;
    }
    return traits;
}

std::string FoldedName(const std::string& name) {
    // Letters folded as Unicode folds them (what FAT and exFAT do for the
    // letters they know); bytes that are not UTF-8 stay as they are.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            folded += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8 ? DecodeUtf8(std::string_view(name).substr(i), code) : 0;
        if (length == 0) {
            folded += name[i++];
            continue;
        }
        const auto lower = static_cast<char32_t>(::towlower_l(static_cast<wint_t>(code), utf8));
        // Written back in as many bytes as it came in, or left as it was.
        if (Utf8Length(lower) == length) {
            AppendUtf8(lower, folded);
        } else {
            folded.append(name, i, length);
        }
        i += length;
    }
    return folded;
}

std::optional<EntryInfo> InspectEntry(const HeldFolder& folder, const std::string& name) {
    struct stat st;
    if (::fstatat(folder.Handle(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return EntryFrom(folder.Handle(), name, st);
}

std::optional<FileIdentity> FollowedIdentity(const HeldFolder& folder, const std::string& name) {
    struct stat st;
    if (::fstatat(folder.Handle(), name.c_str(), &st, 0) != 0) return std::nullopt;
    return posix::IdentityOf(st);
}

}  // namespace kestrin::platform
