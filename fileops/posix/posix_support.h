#pragma once
// Helpers shared by the POSIX file functions.

#include <sys/stat.h>

#include "fileops/platform_files.h"

namespace kestrin::platform::posix {

// What the data copy and WriteCopy return, in place of an errno value, when
// the source changed while it was read: it ended early, or its size or
// times moved.
constexpr int kSourceChanged = -1;

// A failed operation: with errno value error (kSourceChanged is refused as
// changed), or refused for a reason of its own.
OperationResult Failed(int error, FileStep step);
OperationResult Failed(Refusal refusal);
// A done one, whose target is now the file written.
OperationResult Succeeded(FileIdentity written);

// Removes the copy name in folder that failed; where that fails too, the
// failure says so beside its first reason. Returns failure.
OperationResult RemoveFailedCopy(int folder, const std::string& name, OperationResult failure);

FileIdentity IdentityOf(const struct stat& st);
// The version of the file st describes: identity, size and times.
FileVersion VersionOf(const struct stat& st);
std::int64_t Nanoseconds(const struct timespec& t);

// Whether two looks at files saw the same file.
bool SameFile(const struct stat& a, const struct stat& b);
// Whether two looks at a file saw the same file, unchanged.
bool SameUnchanged(const struct stat& a, const struct stat& b);

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int Get() const { return fd_; }
    // Closes the descriptor held and holds fd instead.
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Closes now; returns the errno of a failed close, or 0.
    int Close();

  private:
    int fd_;
};

// Copies all data of in (as source, its fstat, describes it) to out, which
// is empty: a clone where the file systems can share blocks, else in chunks
// of which progress is told; holes of a sparse source stay holes. Returns 0,
// ECANCELED when progress asked to stop, kSourceChanged when the source
// ended before its size, or the errno of the failure. durable: the run
// makes the copy durable before it ends.
int CopyData(int in, int out, const struct stat& source, dev_t targetDevice,
             const CopyProgress& progress, bool durable);

// Notes what the data copies from device from to device to cannot do, as
// their kinds tell (sameKind: of one kind of file system), before the first
// file: no clone and no kernel copy between two kinds.
void NoteFolderPair(dev_t from, dev_t to, bool sameKind);

// Gives out what the source keeps besides its data: the owner as root, the
// group wherever the run may set it (as root, or as a member of it), the
// permission bits or the access control list (never one inherited from the
// output folder), set-user/group-ID bits only with the owner and group,
// extended attributes as the system's attribute rules allow, and the times.
// What the target's file system does not hold at all (ENOTSUP; FAT and
// exFAT answer ENOSYS, EPERM or EINVAL) does not fail the file: its data is
// complete, unless a mode that cannot be set leaves the copy more open than
// wanted. A user's copy that cannot have the source's group goes without
// it. Any other attribute or list that cannot be kept returns its errno
// value, as cp -p fails for root. Never gives the target wider access than
// the source has: a copy whose group is not the source's gives that group
// nothing.
// written is the target's fstat, taken before.
// mayHaveInheritedAcl: the target may hold a list inherited from its
// folder, which is removed; created: the permission bits it was made with
// (0: not known), which need not be set again; onCard: the output folder's
// traits tell a memory card's file system (restrictedNames: FAT, exFAT or a
// FUSE driver of one), which keeps no owners and modes of its own (without
// them, the kind of the target's file system tells FAT and exFAT).
int CopyMetadata(int in, int out, const struct stat& source, const struct stat& written,
                 bool mayHaveInheritedAcl = true, unsigned created = 0, bool onCard = false);

// When the run makes a copy durable: never (a new file of a Copy), as soon
// as it is written (a replacement, a file moved alone), or with the other
// copies of its batch.
enum class CopyFlush { Never, AtOnce, WithBatch };

// Writes the whole copy of in (source is its fstat) into out, which is
// new and empty: data, then what it keeps besides, then, if flush is
// AtOnce, makes it durable. written gets out's fstat. 0, kSourceChanged when the source is no
// longer the version source describes (a copy of one version only), or the
// errno value with the step it came from.
// With the output folder's traits (newFilesKnown), written is filled from
// them (device, owner and group; no inode) instead of asked for; created
// as for CopyMetadata. Without checkVersion the source is not looked at
// after its data is read: the caller compares its version later, before
// anything depends on it (a batch of moves, before each source goes).
int WriteCopy(int in, int out, const struct stat& source, const CopyProgress& progress,
              CopyFlush flush, struct stat& written, FileStep& step,
              const FolderTraits* traits = nullptr, unsigned created = 0, bool checkVersion = true);

// The permission bits to make a new unnamed copy of source with in a folder
// of traits, so that they need not be set again: the source's own where the
// folder keeps them all, gives no list of its own and the group will be the
// source's; else 0, for the usual 0600.
unsigned CreationMode(const struct stat& source, const FolderTraits* traits);

}  // namespace kestrin::platform::posix
