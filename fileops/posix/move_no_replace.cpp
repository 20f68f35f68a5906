// Move mode on POSIX: a rename that never replaces, or a copy that is
// complete on disk and published before the source goes, and only if the
// source is still the file that was copied.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

using posix::Failed;
using posix::FileDescriptor;

namespace {

// Removes the source once the target holds it; if that fails, the target is
// removed again so the file stays where it was.
OperationResult RemoveSource(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                             const std::string& newName, const struct stat& moved) {
    if (::unlinkat(from.Handle(), name.c_str(), 0) != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(errno, FileStep::RemoveSource));
    return posix::Succeeded(posix::IdentityOf(moved));
}

std::int64_t Nanoseconds(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A copy published while its source is still there, which goes with the
// others of the batch once their copies are on disk.
OperationResult Pending(std::vector<PendingMove>& batch, const std::string& name,
                        const std::string& newName, const struct stat& source,
                        const struct stat& written) {
    batch.push_back({name, newName, posix::IdentityOf(source), posix::IdentityOf(written),
                     static_cast<std::int64_t>(source.st_size), Nanoseconds(source.st_mtim),
                     Nanoseconds(source.st_ctim)});
    OperationResult result = posix::Succeeded(posix::IdentityOf(written));
    result.pending = true;
    return result;
}

// Makes the new entry in to durable (its name, and a link's text) before
// the source goes. A folder that cannot be flushed on its own (EINVAL)
// has its entries flushed with the file system.
int FlushFolder(const HeldFolder& to) {
    return ::fsync(to.Handle()) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
}

OperationResult CopyLinkAcross(const HeldFolder& from, const std::string& name,
                               const HeldFolder& to, const std::string& newName,
                               const struct stat& sourceStat, std::vector<PendingMove>* batch) {
    // A link moves as a link, as a rename would have moved it.
    std::string linkText(static_cast<std::size_t>(sourceStat.st_size) + 1, '\0');
    const ssize_t length =
        ::readlinkat(from.Handle(), name.c_str(), linkText.data(), linkText.size());
    if (length < 0) return Failed(errno, FileStep::ReadSource);
    if (static_cast<std::size_t>(length) >= linkText.size())
        return Failed(EAGAIN, FileStep::ReadSource);
    linkText.resize(static_cast<std::size_t>(length));
    if (::symlinkat(linkText.c_str(), to.Handle(), newName.c_str()) != 0)
        return Failed(errno, FileStep::CreateTarget);
    struct stat made;
    if (::fstatat(to.Handle(), newName.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) made = sourceStat;
    // Like a file's copy, the link must be on disk before its source goes.
    if (batch) return Pending(*batch, name, newName, sourceStat, made);
    if (const int error = FlushFolder(to); error != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    return RemoveSource(from, name, to, newName, made);
}

// Whether the source is still, unchanged, the file that was opened.
bool SourceUnchanged(const HeldFolder& from, const std::string& name, int in,
                     const struct stat& opened) {
    struct stat now, entry;
    return ::fstat(in, &now) == 0 && posix::SameUnchanged(now, opened) &&
           ::fstatat(from.Handle(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           posix::SameUnchanged(entry, opened);
}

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

// What stands at newName in to before a move across file systems copies the
// source there: nothing (the copy goes ahead), or the copy of an earlier
// move that was cut short before its source went (a run killed after it
// published the copy). Such a copy is the source's twin: another file of
// the same size, modification time and bytes, or a link with the same text.
// That move is finished: its copy made durable, its source removed. Anything
// else at the target is refused, as it would be by the copy's publishing.
std::optional<OperationResult> FinishEarlierCopy(const HeldFolder& from, const std::string& name,
                                                 const HeldFolder& to, const std::string& newName,
                                                 const struct stat& sourceStat) {
    struct stat target;
    if (::fstatat(to.Handle(), newName.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const OperationResult exists = Failed(EEXIST, FileStep::Publish);
    // The source itself, seen through another mount of its file system, or
    // another link to it: never a copy.
    if (posix::IdentityOf(target) == posix::IdentityOf(sourceStat)) return exists;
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
            !posix::SameUnchanged(now, sourceStat)) {
            return Failed(Refusal::Changed);
        }
    } else {
        if (!S_ISREG(target.st_mode) || target.st_size != sourceStat.st_size ||
            Nanoseconds(target.st_mtim) != Nanoseconds(sourceStat.st_mtim)) {
            return exists;
        }
        FileDescriptor in(
            ::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        FileDescriptor copy(
            ::openat(to.Handle(), newName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat opened, copied;
        if (in.Get() < 0 || ::fstat(in.Get(), &opened) != 0)
            return Failed(errno, FileStep::ReadSource);
        if (!posix::SameUnchanged(opened, sourceStat)) return Failed(Refusal::Changed);
        if (copy.Get() < 0 || ::fstat(copy.Get(), &copied) != 0 ||
            !posix::SameUnchanged(copied, target) ||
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
    if (::unlinkat(from.Handle(), name.c_str(), 0) != 0)
        return Failed(errno, FileStep::RemoveSource);
    return posix::Succeeded(posix::IdentityOf(target));
}

// Another name of a source whose copy this run published already: a new
// link to that copy, where the output file system makes links. Nothing when
// it cannot (the file is copied instead).
std::optional<OperationResult> LinkToCopy(const HeldFolder& from, const std::string& name,
                                          const HeldFolder& to, const std::string& newName,
                                          const struct stat& sourceStat,
                                          std::vector<PendingMove>* batch,
                                          const PublishedCopy& copy) {
    // Still the file that was copied, and its copy still where it was put.
    struct stat published, made;
    if (copy.size != sourceStat.st_size || copy.modifiedNs != Nanoseconds(sourceStat.st_mtim) ||
        ::fstatat(to.Handle(), copy.newName.c_str(), &published, AT_SYMLINK_NOFOLLOW) != 0 ||
        posix::IdentityOf(published) != copy.written || !S_ISREG(published.st_mode)) {
        return std::nullopt;
    }
    if (::linkat(to.Handle(), copy.newName.c_str(), to.Handle(), newName.c_str(), 0) != 0) {
        if (errno == EEXIST) return Failed(EEXIST, FileStep::Publish);
        return std::nullopt;
    }
    if (::fstatat(to.Handle(), newName.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) made = published;
    if (batch) return Pending(*batch, name, newName, sourceStat, made);
    if (const int error = FlushFolder(to); error != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    struct stat now;
    if (::fstatat(from.Handle(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !posix::SameUnchanged(now, sourceStat)) {
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(Refusal::Changed));
    }
    return RemoveSource(from, name, to, newName, made);
}

OperationResult CopyAcross(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                           const std::string& newName, const struct stat& sourceStat,
                           const CopyProgress& progress, std::vector<PendingMove>* batch,
                           PublishedCopies* copies) {
    if (S_ISREG(sourceStat.st_mode) || S_ISLNK(sourceStat.st_mode)) {
        if (auto finished = FinishEarlierCopy(from, name, to, newName, sourceStat))
            return *finished;
    }
    // A file of several names: each name that moves is a link to one copy,
    // also the last, whose other names have left the input folder already.
    if (copies && S_ISREG(sourceStat.st_mode)) {
        if (const auto found = copies->find(posix::IdentityOf(sourceStat));
            found != copies->end()) {
            if (auto done = LinkToCopy(from, name, to, newName, sourceStat, batch, found->second))
                return *done;
        }
    }
    const bool linked = copies && S_ISREG(sourceStat.st_mode) && sourceStat.st_nlink > 1;
    if (S_ISLNK(sourceStat.st_mode))
        return CopyLinkAcross(from, name, to, newName, sourceStat, batch);
    if (!S_ISREG(sourceStat.st_mode)) return Failed(Refusal::NotPlainFile);

    FileDescriptor in(
        ::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.Get() < 0) return Failed(errno, FileStep::ReadSource);
    struct stat opened;
    if (::fstat(in.Get(), &opened) != 0) return Failed(errno, FileStep::ReadSource);
    if (!posix::SameUnchanged(opened, sourceStat)) return Failed(Refusal::Changed);

    posix::UnpublishedFile out(to.Handle(), true);
    if (out.Get() < 0) return Failed(out.Error(), FileStep::CreateTarget);
    struct stat written;
    FileStep step = FileStep::None;
    // Alone, the copy is flushed now; in a batch, with the others.
    int error = posix::WriteCopy(in.Get(), out.Get(), opened, progress, !batch, written, step);
    if (error != 0) return Failed(error, step);
    // A newer version saved during the copy (written in place, or put there
    // by a rename) must not be deleted for the old one.
    if (!SourceUnchanged(from, name, in.Get(), opened)) return Failed(Refusal::Changed);
    // Published only once its close said the storage kept it.
    if ((error = out.PublishNoReplace(newName)) != 0) {
        OperationResult failure = Failed(error, FileStep::Publish);
        failure.leftoverError = out.LeftoverError();
        return failure;
    }
    if (linked) {
        (*copies)[posix::IdentityOf(opened)] = {newName, posix::IdentityOf(written),
                                                static_cast<std::int64_t>(opened.st_size),
                                                Nanoseconds(opened.st_mtim)};
    }
    if (batch) return Pending(*batch, name, newName, opened, written);
    if ((error = FlushFolder(to)) != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    if (!SourceUnchanged(from, name, in.Get(), opened))
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(Refusal::Changed));
    return RemoveSource(from, name, to, newName, written);
}

}  // namespace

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

// Whether the folder lists name spelled exactly so.
bool ListedAsSpelled(const HeldFolder& folder, const std::string& name) {
    const std::vector<std::string> names = EntriesFolding(folder, FoldedName(name));
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A name for the file between its two spellings. Not one of the temporary
// names a later run removes: a run killed between the two renames leaves
// the file under it, not lost.
std::string SpellingStep() {
    static std::atomic<unsigned> counter{0};
    return ".kestrin-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
           ".respelled";
}

}  // namespace

OperationResult MoveToOtherSpelling(const HeldFolder& folder, const std::string& name,
                                    const std::string& newName, bool stableIdentity) {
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
    // The file itself, or another one: where each spelling has an identity
    // of its own, the folder's names tell.
    const bool itself = stableIdentity ? posix::IdentityOf(target) == posix::IdentityOf(source)
                                       : EntriesFolding(folder, FoldedName(newName)) ==
                                             std::vector<std::string>{name};
    if (!itself) return Failed(EEXIST, FileStep::Publish);
    // Renamed onto itself. A driver that does nothing for that (it finds
    // one file under both names), or refuses it, renames the file away and
    // back under its new spelling.
    if (::renameat(folder.Handle(), name.c_str(), folder.Handle(), newName.c_str()) == 0 &&
        ListedAsSpelled(folder, newName)) {
        return posix::Succeeded(posix::IdentityOf(source));
    }
    if (!ListedAsSpelled(folder, name)) return Failed(ENOENT, FileStep::Publish);
    const std::string step = SpellingStep();
    if (const int error = posix::RenameNoReplace(folder.Handle(), name, folder.Handle(), step);
        error != 0) {
        return Failed(error, FileStep::Publish);
    }
    if (const int error = posix::RenameNoReplace(folder.Handle(), step, folder.Handle(), newName);
        error != 0) {
        // Back under its old name (where even that fails, it stays under
        // the step's name, which no run removes).
        posix::RenameNoReplace(folder.Handle(), step, folder.Handle(), name);
        return Failed(error, FileStep::Publish);
    }
    return posix::Succeeded(posix::IdentityOf(source));
}

OperationResult MoveNoReplace(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, const CopyProgress& progress,
                              std::vector<PendingMove>* batch, PublishedCopies* copies) {
    struct stat sourceStat;
    if (::fstatat(from.Handle(), name.c_str(), &sourceStat, AT_SYMLINK_NOFOLLOW) != 0)
        return Failed(errno, FileStep::ReadSource);
    if (S_ISDIR(sourceStat.st_mode)) return Failed(Refusal::IsFolder);
    // Pipes, sockets and device nodes stay where they are, and so do links
    // to them; a link to a plain file moves as a link.
    struct stat followed = sourceStat;
    if (S_ISLNK(sourceStat.st_mode) && ::fstatat(from.Handle(), name.c_str(), &followed, 0) != 0)
        followed = sourceStat;
    if (!S_ISREG(followed.st_mode) && !S_ISLNK(followed.st_mode)) {
        return Failed(S_ISDIR(followed.st_mode) ? Refusal::IsFolder : Refusal::NotPlainFile);
    }

    const int error = posix::RenameNoReplace(from.Handle(), name, to.Handle(), newName);
    if (error == 0) return posix::Succeeded(posix::IdentityOf(sourceStat));
    if (error == EXDEV)
        return CopyAcross(from, name, to, newName, sourceStat, progress, batch, copies);
    return Failed(error, FileStep::Publish);
}

std::vector<OperationResult> FinishMoves(const HeldFolder& from, const HeldFolder& to,
                                         std::vector<PendingMove>& batch) {
    std::vector<OperationResult> results;
    results.reserve(batch.size());
    // One flush makes every copy of the batch, and its name, durable.
    const int synced = ::syncfs(to.Handle()) == 0 ? 0 : errno;
    // A copy that failed goes again; where even that fails (a file system
    // turned read-only by the failed flush), the failure says so.
    const auto failed = [&](const PendingMove& move, OperationResult failure) {
        results.push_back(posix::RemoveFailedCopy(to.Handle(), move.newName, failure));
    };
    const auto unchanged = [&](const PendingMove& move) {
        struct stat now;
        return ::fstatat(from.Handle(), move.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
               posix::IdentityOf(now) == move.source && now.st_size == move.size &&
               Nanoseconds(now.st_mtim) == move.modifiedNs &&
               Nanoseconds(now.st_ctim) == move.changedNs;
    };
    // Removing one name of a file changes the file for its other names: the
    // names of one file in the batch are all checked before the first goes.
    std::unordered_map<FileIdentity, std::size_t, FileIdentityHash> names;
    for (const PendingMove& move : batch) ++names[move.source];
    std::vector<char> checked(batch.size(), 0), same(batch.size(), 0);
    for (std::size_t k = 0; k < batch.size(); ++k) {
        const PendingMove& move = batch[k];
        if (!checked[k]) {
            const std::size_t end = names[move.source] > 1 ? batch.size() : k + 1;
            for (std::size_t j = k; j < end; ++j) {
                if (batch[j].source != move.source) continue;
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
