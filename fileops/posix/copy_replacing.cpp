// Copy mode on POSIX: a temporary file renamed over the target.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {

using posix::FileDescriptor;
using posix::ReasonFor;

namespace {

OperationResult Failed(int error) { return OperationResult{false, ReasonFor(error), {}}; }

}  // namespace

OperationResult CopyReplacing(const std::string& source, const std::string& folder,
                              const std::string& name, bool replacing, CopyMethods& methods) {
    // Non-blocking, so that a pipe put where a file was cannot hang the run.
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.Get() < 0) return Failed(errno);
    struct stat sourceStat;
    if (::fstat(in.Get(), &sourceStat) != 0) return Failed(errno);
    if (!S_ISREG(sourceStat.st_mode)) return OperationResult{false, "not a plain file", {}};

    std::string temporary;
    FileDescriptor out(posix::CreateTemporaryIn(folder, temporary));
    if (out.Get() < 0) return Failed(errno);

    int error = posix::CopyData(in.Get(), out.Get(), sourceStat.st_size, methods);
    if (error == 0) error = posix::CopyAttributes(out.Get(), sourceStat);
    // The old target is lost once renamed over: its replacement must be on disk first.
    if (error == 0 && replacing && ::fsync(out.Get()) != 0) error = errno;
    struct stat written;
    if (error == 0 && ::fstat(out.Get(), &written) != 0) error = errno;
    if (const int closeError = out.Close(); error == 0) error = closeError;
    if (error == 0 && ::rename(temporary.c_str(), (folder + name).c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failed(error);
    }
    return OperationResult{true, {}, posix::IdentityOf(written)};
}

}  // namespace kestrin::platform
