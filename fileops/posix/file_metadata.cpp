// What a copy keeps of its source besides the data: owner and group where
// the run may set them, permission bits and the access control list,
// extended attributes, and the times. What the target's file system cannot
// hold at all is let go, as long as the copy is not left more open than its
// source; anything else that cannot be kept fails the file, as cp -p fails
// for root. A user who is not root gives the copy the source's group where
// the user may, and goes on without it where not, as cp -p does.

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {
namespace {

// The attribute that holds an access control list beyond the mode.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// What a file system that holds no such attribute at all answers: no
// owners, modes or times of its own, no access control lists, or no
// extended attributes of a namespace.
bool NoneHeldHere(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS; }

// The copy being written, and what its file system is.
class Target {
  public:
    Target(int out, bool card) : out_(out), card_(card ? 1 : -1) {}
    int Fd() const { return out_; }

    // Whether a refusal (error) means that the file system keeps no such
    // attribute: anywhere for NoneHeldHere, and on a memory card's (FAT and
    // exFAT keep no owners, and modes only as the mount gives them to every
    // file: they answer ENOSYS or EPERM, an id they cannot map EINVAL, some
    // FUSE drivers EACCES). Its kind is asked only once a change is refused.
    bool HoldsNone(int error) {
        if (NoneHeldHere(error)) return true;
        return (error == EPERM || error == EACCES || error == EINVAL) && Card();
    }

    // A change of the copy's permission bits to wanted that failed with
    // error: 0 where the file system keeps no modes, or the errno value. A
    // mode that may not be changed is kept only where it gives no more
    // than wanted: a copy made 0600 of a read-only source fails. A card's
    // mode is that of all its files, whatever the file was made with.
    int ModeRefused(int error, mode_t wanted) {
        if (!HoldsNone(error)) return error;
        if (Card()) return 0;
        struct stat now;
        if (::fstat(out_, &now) != 0) return errno;
        return (now.st_mode & 0777 & ~wanted) == 0 ? 0 : error;
    }

  private:
    bool Card() {
        if (card_ < 0) {
            // FAT and exFAT, in the kernel or through a FUSE driver of a
            // local disk (exfat-fuse, fusefat, ntfs-3g), which hold the
            // mount's owner and mode for every file.
            const std::uint32_t kind = FileSystemKind(out_);
            card_ = kind == kinds::kMsdos || kind == kinds::kExfat ||
                            (kind == kinds::kFuse && OnLocalFuseDisk(out_))
                        ? 1
                        : 0;
        }
        return card_ == 1;
    }

    int out_;
    int card_;  // 1 a card's file system, 0 not, -1 not asked yet
};

// Sets the copy's permission bits (with the set-ID and sticky bits in
// special): 0, or the errno value where the change is refused and that
// matters (Target::ModeRefused).
int SetMode(Target& target, mode_t permissions, mode_t special = 0) {
    if (::fchmod(target.Fd(), permissions | special) == 0) return 0;
    return target.ModeRefused(errno, permissions & 0777);
}

// Where the source has an access control list the target cannot hold, the
// target keeps only its owner's bits: the mode's group bits are then the
// list's mask, which can grant more than the group was given.
int NarrowToOwner(Target& target, const struct stat& source) {
    return SetMode(target, source.st_mode & 0700);
}

// Permission bits for a copy whose group is not the source's. Its new group
// holds people the source counted among the others, and the others now
// hold the source's group: each gets only what both had, so nobody gains
// access the source did not give (a world-readable file stays readable).
mode_t WithoutGroup(mode_t permissions) {
    const mode_t both = permissions & (permissions >> 3) & 07;
    return (permissions & 0700) | (both << 3) | both;
}

// The same for an access control list: its owning group entry and the
// others each keep only what both had.
int NarrowGroup(acl_t acl) {
    acl_entry_t entry, group = nullptr, other = nullptr;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        if (::acl_get_tag_type(entry, &tag) != 0) return errno;
        if (tag == ACL_GROUP_OBJ) group = entry;
        if (tag == ACL_OTHER) other = entry;
    }
    acl_permset_t groupBits, otherBits;
    if (!group || !other || ::acl_get_permset(group, &groupBits) != 0 ||
        ::acl_get_permset(other, &otherBits) != 0)
        return EINVAL;
    for (const acl_perm_t bit : {ACL_READ, ACL_WRITE, ACL_EXECUTE}) {
        if (::acl_get_perm(groupBits, bit) != 1 || ::acl_get_perm(otherBits, bit) != 1) {
            ::acl_delete_perm(groupBits, bit);
            ::acl_delete_perm(otherBits, bit);
        }
    }
    return ::acl_set_permset(group, groupBits) == 0 && ::acl_set_permset(other, otherBits) == 0
               ? 0
               : errno;
}

// Gives out the source's access control list (in its place any the target
// inherited from its folder), narrowed where the group is not the source's,
// and the set-ID and sticky bits in special.
int CopyAcl(Target& target, acl_t acl, const struct stat& source, bool groupKept, mode_t special) {
    if (!groupKept) {
        if (const int error = NarrowGroup(acl); error != 0) return error;
    }
    if (::acl_set_fd(target.Fd(), acl) != 0) {
        if (!NoneHeldHere(errno)) return errno;
        // No lists here: a list the mode can say is kept as the mode.
        mode_t equivalent;
        if (::acl_equiv_mode(acl, &equivalent) != 0) return NarrowToOwner(target, source);
        return SetMode(target, equivalent & 0777, special);
    }
    if (special == 0) return 0;
    // Setting the list leaves the set-ID and sticky bits of the new file off.
    struct stat now;
    if (::fstat(target.Fd(), &now) != 0) return errno;
    return SetMode(target, now.st_mode & 0777, special);
}

// Copies one extended attribute. An attribute the target's file system has
// no place for, or one of a namespace only root or the security module may
// set, is let go; any other that cannot be set fails the copy.
int CopyAttribute(int in, int out, const char* name) {
    char small[1024];
    std::vector<char> large;
    char* value = small;
    std::size_t capacity = sizeof small;
    ssize_t size;
    while ((size = ::fgetxattr(in, name, value, capacity)) < 0 && errno == ERANGE) {
        const ssize_t needed = ::fgetxattr(in, name, nullptr, 0);
        if (needed < 0) break;
        large.resize(static_cast<std::size_t>(needed) + 1);
        value = large.data();
        capacity = large.size();
    }
    // An attribute removed since it was listed is not the source's any more.
    if (size < 0) return errno == ENODATA ? 0 : errno;
    if (::fsetxattr(out, name, value, static_cast<std::size_t>(size), 0) == 0) return 0;
    const int error = errno;
    if (NoneHeldHere(error)) return 0;
    if ((error == EPERM || error == EACCES) &&
        (std::strncmp(name, "trusted.", 8) == 0 || std::strncmp(name, "security.", 9) == 0))
        return 0;
    return error;
}

}  // namespace

int CopyMetadata(int in, int out, const struct stat& source, const struct stat& written,
                 bool mayHaveInheritedAcl, unsigned created, bool onCard) {
    Target target(out, onCard);
    // The names of the source's extended attributes, which also tell whether
    // it has an access control list.
    char small[512];
    std::vector<char> large;
    const char* names = small;
    ssize_t length = ::flistxattr(in, small, sizeof small);
    while (length < 0 && errno == ERANGE) {
        length = ::flistxattr(in, nullptr, 0);
        if (length < 0) break;
        large.resize(static_cast<std::size_t>(length) + 1);
        names = large.data();
        length = ::flistxattr(in, large.data(), large.size());
    }
    if (length < 0) {
        if (!NoneHeldHere(errno)) return errno;
        length = 0;
    }
    const char* const namesEnd = names + length;
    bool hasAcl = false;
    for (const char* name = names; name < namesEnd; name += std::strlen(name) + 1)
        hasAcl = hasAcl || std::strcmp(name, kAccessAcl) == 0;

    // Owner and group first: a change of owner clears the set-user/group-ID
    // bits. Root gives the copy both; a user, who cannot give a file away,
    // the source's group wherever the user is in it (EPERM where not, EINVAL
    // for a group the file system cannot map).
    static const uid_t self = ::geteuid();
    bool ownerKept = written.st_uid == source.st_uid;
    bool groupKept = written.st_gid == source.st_gid;
    if (self == 0 && !(ownerKept && groupKept)) {
        if (::fchown(out, source.st_uid, source.st_gid) == 0) {
            ownerKept = groupKept = true;
        } else if (!target.HoldsNone(errno)) {
            return errno;
        }
    } else if (self != 0 && !groupKept) {
        if (::fchown(out, static_cast<uid_t>(-1), source.st_gid) == 0) {
            groupKept = true;
        } else if (errno != EPERM && errno != EINVAL && !target.HoldsNone(errno)) {
            return errno;
        }
    }

    // The set-user/group-ID bits only go with the owner and group they were
    // given for.
    const mode_t special = source.st_mode & (S_ISUID | S_ISGID | S_ISVTX);
    const mode_t keptSpecial = ownerKept && groupKept ? special : special & S_ISVTX;
    acl_t acl = hasAcl ? ::acl_get_fd(in) : nullptr;
    if (hasAcl && !acl) {
        if (!NoneHeldHere(errno)) return errno;
        hasAcl = false;
    }
    if (acl) {
        const int error = CopyAcl(target, acl, source, groupKept, keptSpecial);
        ::acl_free(acl);
        if (error != 0) return error;
    } else {
        // The new file may have inherited a list from its folder's default
        // list, which the mode would only mask: the copy has the source's
        // plain mode, and no such list.
        if (mayHaveInheritedAcl && ::fremovexattr(out, kAccessAcl) != 0 && errno != ENODATA &&
            !NoneHeldHere(errno))
            return errno;
        const mode_t permissions = groupKept ? source.st_mode & 0777 : WithoutGroup(source.st_mode);
        if (created == 0 || (permissions | keptSpecial) != created) {
            if (const int error = SetMode(target, permissions, keptSpecial); error != 0)
                return error;
        }
    }

    // Extended attributes as the system's attribute rules allow (the access
    // control list went above).
    for (const char* name = names; name < namesEnd; name += std::strlen(name) + 1) {
        if (std::strcmp(name, kAccessAcl) == 0 || ::attr_copy_check_permissions(name, nullptr) == 0)
            continue;
        if (const int error = CopyAttribute(in, out, name); error != 0) return error;
    }

    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(out, times) != 0 && !target.HoldsNone(errno)) return errno;
    return 0;
}

}  // namespace kestrin::platform::posix
