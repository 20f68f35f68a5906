// What a copy keeps of its source besides the data: owner and group where
// the run may set them, permission bits and the access control list,
// extended attributes, and the times.

#include <acl/libacl.h>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {
namespace {

// What a file system that keeps no owners, modes, ACLs or attributes
// answers; the data is complete all the same.
bool NotKeptHere(int error) {
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP || error == ENOTSUP ||
           error == EINVAL || error == EACCES;
}

// Errors of the two libraries go nowhere: what could not be kept is judged
// below from what the target ends up with.
void Quiet(struct error_context*, const char*, ...) {}
struct error_context kQuiet = {Quiet, nullptr, nullptr};

// Where the source has an access control list that could not be copied, the
// target keeps only its owner's bits: the mode's group bits are then the
// list's mask, which can grant more than the group was given.
int NarrowToOwner(int out, const struct stat& source) {
    if (::fchmod(out, source.st_mode & 0700) == 0 || NotKeptHere(errno)) return 0;
    return errno;
}

}  // namespace

int CopyMetadata(int in, int out, const struct stat& source, const struct stat& written) {
    // Owner first: a change of owner clears the set-user/group-ID bits.
    static const uid_t self = ::geteuid();
    bool ownerKept = written.st_uid == source.st_uid && written.st_gid == source.st_gid;
    if (!ownerKept && (self == 0 || source.st_uid == self)) {
        ownerKept =
            ::fchown(out, self == 0 ? source.st_uid : static_cast<uid_t>(-1), source.st_gid) == 0;
        // Not the owner's group, then at least the group, where the user is in it;
        // otherwise the copy keeps the run's own group.
        if (!ownerKept && self != 0 && ::fchown(out, static_cast<uid_t>(-1), source.st_gid) != 0) {
        }
    }

    // The mode, or the whole access control list where the source has one.
    const mode_t special = source.st_mode & (S_ISUID | S_ISGID | S_ISVTX);
    const mode_t mode = (source.st_mode & 0777) | (ownerKept ? special : (special & S_ISVTX));
    // An access control list beyond the mode is kept as this attribute.
    if (::fgetxattr(in, "system.posix_acl_access", nullptr, 0) > 0) {
        if (::perm_copy_fd(nullptr, in, nullptr, out, &kQuiet) != 0) {
            if (const int error = NarrowToOwner(out, source); error != 0) return error;
        } else if (special != 0) {
            // The set-user/group-ID bits only go with the owner they were given for.
            struct stat now;
            if (::fstat(out, &now) == 0 &&
                (now.st_mode & 07777) != ((now.st_mode & 0777) | (mode & 07000)))
                ::fchmod(out, (now.st_mode & 0777) | (mode & 07000));
        }
    } else if (::fchmod(out, mode) != 0 && !NotKeptHere(errno)) {
        return errno;
    }
    // Extended attributes as the system's attribute rules allow (the access
    // control list went above); those the target cannot hold are not kept.
    if (::flistxattr(in, nullptr, 0) > 0)
        ::attr_copy_fd(nullptr, in, nullptr, out, nullptr, &kQuiet);

    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(out, times) != 0 && !NotKeptHere(errno)) return errno;
    return 0;
}

}  // namespace kestrin::platform::posix
