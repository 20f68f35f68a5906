// The names of a file with several names (hard links) moved across file
// systems: the first is copied, each other name becomes a link to that copy.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/posix/move_steps.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {

std::optional<OperationResult> LinkToCopy(const HeldFolder& from, const std::string& name,
                                          const HeldFolder& to, const std::string& newName,
                                          const struct stat& sourceStat,
                                          std::vector<PendingMove>* batch,
                                          const PublishedCopy& copy) {
    // Still the file that was copied, and its copy still where it was put.
    struct stat published, made;
    if (copy.size != sourceStat.st_size || copy.modifiedNs != Nanoseconds(sourceStat.st_mtim) ||
        ::fstatat(to.Handle(), copy.newName.c_str(), &published, AT_SYMLINK_NOFOLLOW) != 0 ||
        IdentityOf(published) != copy.written || !S_ISREG(published.st_mode)) {
        return std::nullopt;
    }
    if (::linkat(to.Handle(), copy.newName.c_str(), to.Handle(), newName.c_str(), 0) != 0) {
        if (errno == EEXIST) return Failed(EEXIST, FileStep::Publish);
        return std::nullopt;
    }
    if (::fstatat(to.Handle(), newName.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) made = published;
    if (batch) return Pending(*batch, name, newName, sourceStat, made);
    if (const int error = FlushFolder(to); error != 0)
        return RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    struct stat now;
    if (::fstatat(from.Handle(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameUnchanged(now, sourceStat)) {
        return RemoveFailedCopy(to.Handle(), newName, Failed(Refusal::Changed));
    }
    return RemoveSource(from, name, to, newName, made, nullptr);
}

}  // namespace kestrin::platform::posix
