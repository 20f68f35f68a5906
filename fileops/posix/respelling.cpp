// A Move in place to the same name in other letter case, on a file system
// that folds case: the file renamed to its new spelling.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "fileops/platform_files.h"
#include "fileops/posix/move_records.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

using posix::Failed;

namespace {

// The entries of folder whose names fold like folded.
std::vector<std::string> EntriesFolding(const HeldFolder& folder, const std::string& folded) {
    std::vector<std::string> names;
    const int copy = ::dup(folder.Handle());
    if (copy < 0) return names;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (FoldedName(entry->d_name) == folded) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace

OperationResult MoveToOtherSpelling(const HeldFolder& folder, const std::string& name,
                                    const std::string& newName, bool stableIdentity,
                                    MoveRecords* records) {
    struct stat source, target;
    if (::fstatat(folder.Handle(), name.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return Failed(errno, FileStep::ReadSource);
    // As MoveNoReplace: what a link leads to decides whether it moves.
    struct stat followed = source;
    if (S_ISLNK(source.st_mode) && ::fstatat(folder.Handle(), name.c_str(), &followed, 0) != 0)
        followed = source;
    if (S_ISDIR(followed.st_mode)) return Failed(Refusal::IsFolder);
    if (!S_ISREG(followed.st_mode) && !S_ISLNK(followed.st_mode))
        return Failed(Refusal::NotPlainFile);
    if (::fstatat(folder.Handle(), newName.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0) {
        // Nothing under the new spelling after all: an ordinary move.
        if (errno != ENOENT) return Failed(errno, FileStep::Publish);
        const int error = posix::RenameNoReplace(folder.Handle(), name, folder.Handle(), newName);
        return error == 0 ? posix::Succeeded(posix::IdentityOf(source))
                          : Failed(error, FileStep::Publish);
    }
    // The folder's entries of this name in any spelling, read once.
    const std::vector<std::string> spellings = EntriesFolding(folder, FoldedName(newName));
    const auto listed = [&](const std::string& spelling) {
        return std::find(spellings.begin(), spellings.end(), spelling) != spellings.end();
    };
    // Spelled so already: an earlier run's step, finished since.
    if (listed(newName) && !listed(name)) return posix::Succeeded(posix::IdentityOf(source));
    // The file itself, or another one: where each spelling has an identity
    // of its own, the folder's names tell.
    const bool itself = stableIdentity ? posix::SameFile(target, source)
                                       : spellings == std::vector<std::string>{name};
    if (!itself) return Failed(EEXIST, FileStep::Publish);
    // Never renamed straight onto its other spelling: fusefat frees the
    // clusters of a file so renamed (all but its first), and other drivers
    // do nothing for it. The file goes through a step name of the program's
    // own, noted with its new name first, so that a run killed between the
    // two renames leaves a file that the next run puts under its new name.
    if (!listed(name)) return Failed(ENOENT, FileStep::Publish);
    const std::string step = posix::NewSpellingStepName();
    // Without its new name on record a run killed between the two renames
    // would leave the file under a hidden name (a full card): not begun.
    if (const int error = posix::NoteRespelling(records, name, step, newName); error != 0)
        return Failed(error, FileStep::Publish);
    if (const int error = posix::RenameNoReplace(folder.Handle(), name, folder.Handle(), step);
        error != 0) {
        return Failed(error, FileStep::Publish);
    }
    if (const int error = posix::RenameNoReplace(folder.Handle(), step, folder.Handle(), newName);
        error != 0) {
        // Back under its old name (where even that fails, it stays under
        // the step's name, which the next run puts under its new name).
        posix::RenameNoReplace(folder.Handle(), step, folder.Handle(), name);
        return Failed(error, FileStep::Publish);
    }
    return posix::Succeeded(posix::IdentityOf(source));
}

}  // namespace kestrin::platform
