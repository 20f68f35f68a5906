// Move mode on POSIX: a rename that never replaces, or a copy that is
// complete on disk and published before the source goes, and only if the
// source is still the file that was copied.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "fileops/platform_files.h"
#include "fileops/posix/move_records.h"
#include "fileops/posix/move_steps.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/prepared_copy.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

using posix::Failed;
using posix::FileDescriptor;

namespace {

OperationResult CopyLinkAcross(const HeldFolder& from, const std::string& name,
                               const HeldFolder& to, const std::string& newName,
                               const struct stat& sourceStat, std::vector<PendingMove>* batch,
                               MoveRecords* records) {
    // A link moves as a link, as a rename would have moved it.
    std::string linkText(static_cast<std::size_t>(sourceStat.st_size) + 1, '\0');
    const ssize_t length =
        ::readlinkat(from.Handle(), name.c_str(), linkText.data(), linkText.size());
    if (length < 0) return Failed(errno, FileStep::ReadSource);
    if (static_cast<std::size_t>(length) >= linkText.size())
        return Failed(EAGAIN, FileStep::ReadSource);
    linkText.resize(static_cast<std::size_t>(length));
    posix::WriteNotes(records, posix::NoteMove(records, name, newName, sourceStat, nullptr));
    if (::symlinkat(linkText.c_str(), to.Handle(), newName.c_str()) != 0)
        return Failed(errno, FileStep::CreateTarget);
    struct stat made;
    if (::fstatat(to.Handle(), newName.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) made = sourceStat;
    // Like a file's copy, the link must be on disk before its source goes.
    if (batch) return posix::Pending(*batch, name, newName, sourceStat, made);
    if (const int error = posix::FlushFolder(to); error != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    return posix::RemoveSource(from, name, to, newName, made, records);
}

OperationResult CopyAcross(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                           const std::string& newName, const struct stat& sourceStat,
                           const CopyProgress& progress, std::vector<PendingMove>* batch,
                           PublishedCopies* copies, MoveRecords* records) {
    if (S_ISREG(sourceStat.st_mode) || S_ISLNK(sourceStat.st_mode)) {
        if (auto finished = posix::FinishEarlierCopy(from, name, to, newName, sourceStat, records))
            return *finished;
    }
    // A file of several names: each name that moves is a link to one copy,
    // also the last, whose other names have left the input folder already.
    if (copies && S_ISREG(sourceStat.st_mode)) {
        if (const auto found = copies->find(posix::IdentityOf(sourceStat));
            found != copies->end()) {
            if (auto done =
                    posix::LinkToCopy(from, name, to, newName, sourceStat, batch, found->second))
                return *done;
        }
    }
    const bool linked = copies && S_ISREG(sourceStat.st_mode) && sourceStat.st_nlink > 1;
    if (S_ISLNK(sourceStat.st_mode))
        return CopyLinkAcross(from, name, to, newName, sourceStat, batch, records);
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
    int error = posix::WriteCopy(in.Get(), out.Get(), opened, progress,
                                 batch ? posix::CopyFlush::WithBatch : posix::CopyFlush::AtOnce,
                                 written, step);
    if (error != 0) return Failed(error, step);
    // A newer version saved during the copy (written in place, or put there
    // by a rename) must not be deleted for the old one.
    if (!posix::SourceUnchanged(from, name, in.Get(), opened)) return Failed(Refusal::Changed);
    // On record before it is published: a run killed right after still
    // leaves a move the next one can finish. The note is written once a copy
    // under a temporary name is closed: no copy is open beside the record.
    std::uint64_t note = 0;
    posix::CopyMark mark;
    if (records && posix::MarkOf(out.Get(), out.TemporaryName(), mark))
        note = posix::NoteMove(records, name, newName, opened, &mark);
    if ((error = out.CloseIfNamed()) != 0) return Failed(error, FileStep::Publish);
    posix::WriteNotes(records, note);
    // Published only once its close said the storage kept it.
    if ((error = out.PublishNoReplace(newName)) != 0) {
        OperationResult failure = Failed(error, FileStep::Publish);
        failure.leftoverError = out.LeftoverError();
        return failure;
    }
    if (note != 0) posix::NotePublished(records, mark);
    if (linked) {
        (*copies)[posix::IdentityOf(opened)] = {newName, posix::IdentityOf(written),
                                                static_cast<std::int64_t>(opened.st_size),
                                                posix::Nanoseconds(opened.st_mtim)};
    }
    if (batch) return posix::Pending(*batch, name, newName, opened, written);
    if ((error = posix::FlushFolder(to)) != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    if (!posix::SourceUnchanged(from, name, in.Get(), opened))
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(Refusal::Changed));
    return posix::RemoveSource(from, name, to, newName, written, records);
}

}  // namespace

PreparedCopy PrepareMoveAcross(const HeldFolder& from, const std::string& name,
                               const HeldFolder& to, bool batched, const CopyProgress& progress,
                               const FolderTraits* traits, const std::string& newName,
                               MoveRecords* records) {
    PreparedCopy copy;
    const auto notPrepared = [&](OperationResult failure) {
        copy.failure = failure;
        return std::move(copy);
    };
    struct stat sourceStat;
    if (::fstatat(from.Handle(), name.c_str(), &sourceStat, AT_SYMLINK_NOFOLLOW) != 0)
        return notPrepared(Failed(errno, FileStep::ReadSource));
    // Links, files of several names, folders and special files: moved
    // whole in their turn.
    if (!S_ISREG(sourceStat.st_mode) || sourceStat.st_nlink > 1) {
        copy.declined = true;
        return copy;
    }
    // What was opened is looked at again when its data is copied: a file
    // put in its place since fails as changed.
    auto state = std::make_unique<PreparedCopy::State>();
    state->in.Reset(
        ::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (state->in.Get() < 0) return notPrepared(Failed(errno, FileStep::ReadSource));
    struct stat& opened = state->opened;
    opened = sourceStat;
    state->out = std::make_unique<posix::UnpublishedFile>(to.Handle(), true,
                                                          posix::CreationMode(opened, traits));
    if (state->out->Get() < 0)
        return notPrepared(Failed(state->out->Error(), FileStep::CreateTarget));
    if (traits && !traits->renamesNoReplace) state->out->RenameNoReplaceRefused();
    FileStep step = FileStep::None;
    // Alone, the copy is flushed now; in a batch, with the others.
    if (const int error =
            posix::WriteCopy(state->in.Get(), state->out->Get(), opened, progress,
                             batched ? posix::CopyFlush::WithBatch : posix::CopyFlush::AtOnce,
                             state->written, step, traits, state->out->CreatedMode(), !batched);
        error != 0) {
        return notPrepared(Failed(error, step));
    }
    // On record before it is published (a copy that cannot be looked at is
    // not noted: it proves nothing).
    if (records && posix::MarkOf(state->out->Get(), state->out->TemporaryName(), state->mark))
        state->note = posix::NoteMove(records, name, newName, opened, &state->mark);
    if (const int error = state->out->CloseIfNamed(); error != 0)
        return notPrepared(Failed(error, FileStep::Publish));
    copy.state_ = std::move(state);
    return copy;
}

OperationResult PublishMovedCopy(PreparedCopy& copy, const HeldFolder& from,
                                 const std::string& name, const HeldFolder& to,
                                 const std::string& newName, std::vector<PendingMove>* batch,
                                 MoveRecords* records) {
    if (!copy.Ready()) return copy.failure;
    const std::unique_ptr<PreparedCopy::State> state = std::move(copy.state_);
    const struct stat& opened = state->opened;
    // A newer version saved during the copy (written in place, or put there
    // by a rename) must not be deleted for the old one. In a batch, the
    // source is looked at once more before it goes, and its copy goes instead.
    if (!batch && !posix::SourceUnchanged(from, name, state->in.Get(), opened))
        return Failed(Refusal::Changed);
    posix::WriteNotes(records, state->note);
    // Published only once its close said the storage kept it.
    if (const int error = state->out->PublishNoReplace(newName); error != 0) {
        // What stands there may be the copy of an earlier move cut short.
        if (error == EEXIST) {
            state->out.reset();
            if (auto finished = posix::FinishEarlierCopy(from, name, to, newName, opened, records))
                return *finished;
        }
        OperationResult failure = Failed(error, FileStep::Publish);
        failure.leftoverError = state->out ? state->out->LeftoverError() : 0;
        return failure;
    }
    if (state->note != 0) posix::NotePublished(records, state->mark);
    if (batch) return posix::Pending(*batch, name, newName, opened, state->written);
    if (const int error = posix::FlushFolder(to); error != 0)
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(error, FileStep::Flush));
    if (!posix::SourceUnchanged(from, name, state->in.Get(), opened))
        return posix::RemoveFailedCopy(to.Handle(), newName, Failed(Refusal::Changed));
    return posix::RemoveSource(from, name, to, newName, state->written, records);
}

namespace {

// Why the source of a move stays where it is (a folder, a pipe, socket or
// device node, or a link to one), or nothing; sourceStat gets what it is.
std::optional<OperationResult> MoveRefusal(const HeldFolder& from, const std::string& name,
                                           struct stat& sourceStat) {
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
    return std::nullopt;
}

}  // namespace

OperationResult MoveWithin(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                           const std::string& newName) {
    struct stat sourceStat;
    if (auto refused = MoveRefusal(from, name, sourceStat)) return *refused;
    const int error = posix::RenameNoReplace(from.Handle(), name, to.Handle(), newName);
    if (error == 0) return posix::Succeeded(posix::IdentityOf(sourceStat));
    return Failed(error, FileStep::Publish);
}

int UndoMoveWithin(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                   const std::string& newName, FileIdentity moved) {
    struct stat now;
    if (::fstatat(to.Handle(), newName.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (posix::IdentityOf(now) != moved) return EEXIST;
    return posix::RenameNoReplace(to.Handle(), newName, from.Handle(), name);
}

OperationResult MoveNoReplace(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, const CopyProgress& progress,
                              std::vector<PendingMove>* batch, PublishedCopies* copies,
                              MoveRecords* records) {
    struct stat sourceStat;
    if (auto refused = MoveRefusal(from, name, sourceStat)) return *refused;
    const int error = posix::RenameNoReplace(from.Handle(), name, to.Handle(), newName);
    if (error == 0) return posix::Succeeded(posix::IdentityOf(sourceStat));
    if (error == EXDEV)
        return CopyAcross(from, name, to, newName, sourceStat, progress, batch, copies, records);
    return Failed(error, FileStep::Publish);
}

}  // namespace kestrin::platform
