// A move across file systems onto the copy an earlier move left behind
// (a run killed after the copy was published, before its source went), as
// that run's record proves it: that move is finished instead of refused.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "fileops/posix/move_records.h"
#include "fileops/posix/move_steps.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {
namespace {

// Whether the files open as a and b hold the same size bytes.
bool SameBytes(int a, int b, off_t size) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<char> x(kChunk), y(kChunk);
    for (off_t offset = 0; offset < size;) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(size - offset, kChunk));
        const ssize_t n = ::pread(a, x.data(), want, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        for (ssize_t got = 0; got < n;) {
            const ssize_t m =
                ::pread(b, y.data() + got, static_cast<std::size_t>(n - got), offset + got);
            if (m < 0 && errno == EINTR) continue;
            if (m <= 0) return false;
            got += m;
        }
        if (std::memcmp(x.data(), y.data(), static_cast<std::size_t>(n)) != 0) return false;
        offset += n;
    }
    return true;
}

}  // namespace

std::optional<OperationResult> FinishEarlierCopy(const HeldFolder& from, const std::string& name,
                                                 const HeldFolder& to, const std::string& newName,
                                                 const struct stat& sourceStat,
                                                 MoveRecords* records) {
    struct stat target;
    if (::fstatat(to.Handle(), newName.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const OperationResult exists = Failed(EEXIST, FileStep::Publish);
    // The source itself, seen through another mount of its file system, or
    // another link to it: never a copy.
    if (SameFile(target, sourceStat)) return exists;
    // One folder seen through two mounts of its file system: a file of the
    // new name is one of the folder's own (perhaps a listed file still to
    // be moved), whatever bytes it holds.
    struct stat fromFolder, toFolder;
    if (::fstat(from.Handle(), &fromFolder) == 0 && ::fstat(to.Handle(), &toFolder) == 0 &&
        SameFile(fromFolder, toFolder)) {
        return exists;
    }
    // Without a record of it, a file at the target is only a file of that
    // name, whatever it holds.
    if (!ProvesEarlierCopy(records, name, newName, sourceStat, target)) return exists;
    if (S_ISLNK(sourceStat.st_mode)) {
        if (!S_ISLNK(target.st_mode) || target.st_size != sourceStat.st_size) return exists;
        const auto text = [](int folder, const std::string& link, off_t size) {
            std::string value(static_cast<std::size_t>(size) + 1, '\0');
            const ssize_t n = ::readlinkat(folder, link.c_str(), value.data(), value.size());
            value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
            return n < 0 || n > size ? std::string() : value;
        };
        const std::string wanted = text(from.Handle(), name, sourceStat.st_size);
        if (wanted.empty() || text(to.Handle(), newName, target.st_size) != wanted) return exists;
        if (const int error = FlushFolder(to); error != 0) return Failed(error, FileStep::Flush);
        struct stat now;
        if (::fstatat(from.Handle(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameUnchanged(now, sourceStat)) {
            return Failed(Refusal::Changed);
        }
    } else {
        // Its time is the record's to judge: some drivers give a copy the
        // time of its close.
        if (!S_ISREG(target.st_mode) || target.st_size != sourceStat.st_size) return exists;
        FileDescriptor in(
            ::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        FileDescriptor copy(
            ::openat(to.Handle(), newName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat opened, copied;
        if (in.Get() < 0 || ::fstat(in.Get(), &opened) != 0)
            return Failed(errno, FileStep::ReadSource);
        if (!SameUnchanged(opened, sourceStat)) return Failed(Refusal::Changed);
        if (copy.Get() < 0 || ::fstat(copy.Get(), &copied) != 0 || !SameUnchanged(copied, target) ||
            !SameBytes(in.Get(), copy.Get(), opened.st_size)) {
            return exists;
        }
        // The earlier run may have stopped before its flush.
        if (::fsync(copy.Get()) != 0) return Failed(errno, FileStep::Flush);
        if (const int error = copy.Close(); error != 0) return Failed(error, FileStep::Flush);
        if (const int error = FlushFolder(to); error != 0) return Failed(error, FileStep::Flush);
        if (!SourceUnchanged(from, name, in.Get(), opened)) return Failed(Refusal::Changed);
    }
    // The copy stays whatever happens to the source: it is not this run's.
    KeepNoted(records);
    if (::unlinkat(from.Handle(), name.c_str(), 0) != 0)
        return Failed(errno, FileStep::RemoveSource);
    return Succeeded(IdentityOf(target));
}

}  // namespace kestrin::platform::posix
