// Copy mode on POSIX: the copy is written where no one sees it, and put
// under its name only when complete.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

using posix::Failed;
using posix::FileDescriptor;

OperationResult CopyReplacing(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, bool replacing,
                              const CopyProgress& progress) {
    // Only plain files are opened: opening a device node can act on the
    // device. Non-blocking all the same, so that a pipe put there since
    // cannot hang the run.
    struct stat entryStat;
    if (::fstatat(from.Handle(), name.c_str(), &entryStat, 0) != 0)
        return Failed(errno, FileStep::ReadSource);
    if (!S_ISREG(entryStat.st_mode)) return Failed(Refusal::NotPlainFile);
    FileDescriptor in(::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.Get() < 0) return Failed(errno, FileStep::ReadSource);
    struct stat sourceStat;
    if (::fstat(in.Get(), &sourceStat) != 0) return Failed(errno, FileStep::ReadSource);
    if (!S_ISREG(sourceStat.st_mode)) return Failed(Refusal::NotPlainFile);

    // A replacement needs a name to be renamed over the old file; a new file
    // may be unnamed until it is linked under its name.
    posix::UnpublishedFile out(to.Handle(), !replacing);
    if (out.Get() < 0) return Failed(out.Error(), FileStep::CreateTarget);
    struct stat writtenStat;
    FileStep step = FileStep::None;
    // The old target is lost once renamed over: its replacement must be on disk first.
    int error =
        posix::WriteCopy(in.Get(), out.Get(), sourceStat, progress, replacing, writtenStat, step);
    if (error == 0) {
        step = FileStep::Publish;
        error = replacing ? out.PublishReplacing(newName) : out.PublishNoReplace(newName);
    }
    if (error != 0) {
        OperationResult failure = Failed(error, step);
        failure.leftoverError = out.LeftoverError();
        return failure;
    }
    return posix::Succeeded(posix::IdentityOf(writtenStat));
}

}  // namespace kestrin::platform
