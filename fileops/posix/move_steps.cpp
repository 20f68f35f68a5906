#include "fileops/posix/move_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/posix/move_records.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {

OperationResult RemoveSource(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                             const std::string& newName, const struct stat& moved,
                             MoveRecords* records) {
    KeepNoted(records);
    if (::unlinkat(from.Handle(), name.c_str(), 0) != 0)
        return RemoveFailedCopy(to.Handle(), newName, Failed(errno, FileStep::RemoveSource));
    return Succeeded(IdentityOf(moved));
}

OperationResult Pending(std::vector<PendingMove>& batch, const std::string& name,
                        const std::string& newName, const struct stat& source,
                        const struct stat& written) {
    batch.push_back({name, newName, VersionOf(source), IdentityOf(written)});
    OperationResult result = Succeeded(IdentityOf(written));
    result.pending = true;
    return result;
}

int FlushFolder(const HeldFolder& to) {
    if (::fsync(to.Handle()) == 0) return 0;
    // Some file systems have no flush of a folder and answer EINVAL, as
    // SMB/CIFS did before Linux 4.17 and VirtualBox shared folders (vboxsf)
    // do: the folder's entries go with a flush of the whole file system.
    // Anything else (EROFS too: the new entry may not be kept) fails.
    if (errno != EINVAL) return errno;
    return ::syncfs(to.Handle()) == 0 ? 0 : errno;
}

bool SourceUnchanged(const HeldFolder& from, const std::string& name, int in,
                     const struct stat& opened) {
    struct stat now, entry;
    return ::fstat(in, &now) == 0 && SameUnchanged(now, opened) &&
           ::fstatat(from.Handle(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameUnchanged(entry, opened);
}

}  // namespace kestrin::platform::posix
