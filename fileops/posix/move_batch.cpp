// The end of a batch of moves across file systems: the copies made durable
// together, then each source removed that is still the file that was copied.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>
#include <vector>

#include "fileops/platform_files.h"
#include "fileops/posix/move_records.h"
#include "fileops/posix/move_steps.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {

using posix::Failed;

std::vector<OperationResult> FinishMoves(const HeldFolder& from, const HeldFolder& to,
                                         std::vector<PendingMove>& batch, bool copiesFlushed,
                                         MoveRecords* records) {
    std::vector<OperationResult> results;
    results.reserve(batch.size());
    // One flush makes every copy of the batch, and its name, durable; where
    // the copies were flushed one by one, what is left is their names.
    const int synced = copiesFlushed                ? posix::FlushFolder(to)
                       : ::syncfs(to.Handle()) == 0 ? 0
                                                    : errno;
    // The records that prove the copies, for a run killed from here on.
    if (synced == 0) posix::KeepNoted(records);
    // A copy that failed goes again; where even that fails (a file system
    // turned read-only by the failed flush), the failure says so.
    const auto failed = [&](const PendingMove& move, OperationResult failure) {
        results.push_back(posix::RemoveFailedCopy(to.Handle(), move.newName, failure));
    };
    const auto unchanged = [&](const PendingMove& move) {
        struct stat now;
        return ::fstatat(from.Handle(), move.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
               posix::VersionOf(now) == move.source;
    };
    // Removing one name of a file changes the file for its other names: the
    // names of one file in the batch are all checked before the first goes.
    std::unordered_map<FileIdentity, std::size_t, FileIdentityHash> names;
    for (const PendingMove& move : batch) ++names[move.source.identity];
    std::vector<char> checked(batch.size(), 0), same(batch.size(), 0);
    for (std::size_t k = 0; k < batch.size(); ++k) {
        const PendingMove& move = batch[k];
        if (!checked[k]) {
            const std::size_t end = names[move.source.identity] > 1 ? batch.size() : k + 1;
            for (std::size_t j = k; j < end; ++j) {
                if (batch[j].source.identity != move.source.identity) continue;
                checked[j] = 1;
                same[j] = unchanged(batch[j]);
            }
        }
        if (synced != 0) {
            failed(move, Failed(synced, FileStep::Flush));
        } else if (!same[k]) {
            failed(move, Failed(Refusal::Changed));
        } else if (::unlinkat(from.Handle(), move.name.c_str(), 0) != 0) {
            failed(move, Failed(errno, FileStep::RemoveSource));
        } else {
            results.push_back(posix::Succeeded(move.written));
        }
    }
    batch.clear();
    return results;
}

}  // namespace kestrin::platform
