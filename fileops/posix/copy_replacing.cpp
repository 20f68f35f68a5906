// Copy mode on POSIX: a temporary file renamed over the target.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {

using posix::Failed;
using posix::FileDescriptor;

OperationResult CopyReplacing(const std::string& source, const std::string& folder,
                              const std::string& name, bool replacing, CopyMethods& methods) {
    // Only plain files are opened: opening a device node can act on the
    // device. Non-blocking all the same, so that a pipe put there since
    // cannot hang the run.
    struct stat entryStat;
    if (::stat(source.c_str(), &entryStat) != 0) return Failed(errno);
    if (!S_ISREG(entryStat.st_mode)) return Failed("not a plain file");
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.Get() < 0) return Failed(errno);
    struct stat sourceStat;
    if (::fstat(in.Get(), &sourceStat) != 0) return Failed(errno);
    if (!S_ISREG(sourceStat.st_mode)) return Failed("not a plain file");

    // A new target is created exclusively under its own name, so nothing of
    // anyone else's can be touched. An existing one is replaced only by a
    // complete copy: the data goes to a temporary file renamed over it.
    const std::string target = folder + name;
    std::string temporary;
    FileDescriptor out(replacing
                           ? posix::CreateTemporaryIn(folder, temporary)
                           : ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0) return Failed(errno);
    const std::string& written = replacing ? temporary : target;

    int error = posix::CopyData(in.Get(), out.Get(), sourceStat.st_size, methods);
    if (error == 0) error = posix::CopyAttributes(out.Get(), sourceStat);
    // The old target is lost once renamed over: its replacement must be on disk first.
    if (error == 0 && replacing && ::fsync(out.Get()) != 0) error = errno;
    struct stat writtenStat;
    if (error == 0 && ::fstat(out.Get(), &writtenStat) != 0) error = errno;
    if (const int closeError = out.Close(); error == 0) error = closeError;
    if (error == 0 && replacing && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(written.c_str());
        return Failed(error);
    }
    return OperationResult{true, {}, posix::IdentityOf(writtenStat)};
}

}  // namespace kestrin::platform
