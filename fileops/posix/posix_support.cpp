/*
 * Builds the results that the move and copy code returns, compares stat snapshots of files, and
 * writes one copy from an open source to an open target. Errors travel as plain ints with 0 for
 * success; WriteCopy sets step before each stage, so that a caller can pass both to Failed. The
 * version check comes between data and attributes, and a flush comes last so that it covers both.
 */
#include "fileops/posix/posix_support.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kestrin::platform::posix {

OperationResult Failed(int error, FileStep step) {
    if (error == kSourceChanged) return Failed(Refusal::Changed);
    OperationResult result;
    result.error = error;
    result.step = step;
    return result;
}

OperationResult Failed(Refusal refusal) {
    OperationResult result;
    result.refusal = refusal;
    return result;
}

OperationResult Succeeded(FileIdentity written) {
    OperationResult result;
    result.ok = true;
    result.written = written;
    return result;
}

OperationResult RemoveFailedCopy(int folder, const std::string& name, OperationResult failure) {
    // A name already gone (ENOENT) leaves nothing behind and is no second failure; the first error
    // and step stay as they were.
    if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) failure.leftoverError = errno;
    return failure;
}

FileIdentity IdentityOf(const struct stat& st) {
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

std::int64_t Nanoseconds(const struct timespec& t) {
    // Widened before the multiplication, which would overflow a 32-bit time_t: 1 s and 500000000
    // ns give 1500000000.
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The change time is included because a program can set the modification time back, but not this
// one.
FileVersion VersionOf(const struct stat& st) {
    return FileVersion{IdentityOf(st), static_cast<std::int64_t>(st.st_size),
                       Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

bool SameFile(const struct stat& a, const struct stat& b) { return IdentityOf(a) == IdentityOf(b); }

bool SameUnchanged(const struct stat& a, const struct stat& b) {
    return VersionOf(a) == VersionOf(b);
}

FileDescriptor::~FileDescriptor() { Close(); }

int FileDescriptor::Close() {
    if (fd_ < 0) return 0;
    // Even an interrupted close may have lost what the storage had still to
    // keep: it fails the file like any other failed close.
    const int result = ::close(fd_);
    // Forgotten even after a failed close: Linux has freed the number by then, and closing it
    // again could hit a file another thread just opened.
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

int WriteCopy(int in, int out, const struct stat& source, const CopyProgress& progress,
              CopyFlush flush, struct stat& written, FileStep& step, const FolderTraits* traits,
              unsigned created, bool checkVersion) {
    step = FileStep::CreateTarget;
    // Fields not set here stay zero, so IdentityOf(written) then carries inode 0 and matches no
    // look at the real file.
    if (traits && traits->newFilesKnown) {
        written = {};
        written.st_dev = static_cast<dev_t>(traits->device);
        written.st_uid = traits->newFileUid;
        written.st_gid = traits->newFileGid;
    } else if (::fstat(out, &written) != 0) {
        return errno;
    }
    step = FileStep::CopyData;
    if (const int error =
            CopyData(in, out, source, written.st_dev, progress, flush != CopyFlush::Never);
        error != 0)
        return error;
    // One version of the source, or none: a file rewritten while it was read
    // can give a copy that is neither version.
    step = FileStep::ReadSource;
    if (checkVersion) {
        struct stat after;
        if (::fstat(in, &after) != 0) return errno;
        if (!SameUnchanged(after, source)) return kSourceChanged;
    }
    step = FileStep::KeepAttributes;
    if (const int error = CopyMetadata(in, out, source, written,
                                       !traits || !traits->newFilesKnown || traits->inheritsAcl,
                                       created, traits && traits->restrictedNames);
        error != 0)
        return error;
    step = FileStep::Flush;
    // WithBatch returns 0 here with nothing flushed yet.
    return flush == CopyFlush::AtOnce && ::fsync(out) != 0 ? errno : 0;
}

}  // namespace kestrin::platform::posix

namespace kestrin::platform::posix {

unsigned CreationMode(const struct stat& source, const FolderTraits* traits) {
    const unsigned permissions = source.st_mode & 0777;
    static const bool root = ::geteuid() == 0;
    // With newFileModeKept 0755, a source of 0644 loses no bits and is created as 0644; 0664 would
    // lose 0020, so 0 is returned.
    if (!traits || !traits->newFilesKnown || traits->inheritsAcl || (source.st_mode & 07000) != 0 ||
        (permissions & ~traits->newFileModeKept) != 0 ||
        (!root && traits->newFileGid != source.st_gid)) {
        return 0;
    }
    return permissions;
}

}  // namespace kestrin::platform::posix
