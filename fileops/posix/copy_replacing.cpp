// Copy mode on POSIX: the copy is written where no one sees it, and put
// under its name only when complete.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/prepared_copy.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

using posix::Failed;

PreparedCopy::PreparedCopy() = default;
PreparedCopy::PreparedCopy(PreparedCopy&&) noexcept = default;
PreparedCopy& PreparedCopy::operator=(PreparedCopy&&) noexcept = default;
PreparedCopy::~PreparedCopy() = default;

namespace {

PreparedCopy NotPrepared(OperationResult failure) {
    PreparedCopy copy;
    copy.failure = failure;
    return copy;
}

}  // namespace

PreparedCopy PrepareCopy(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                         bool replacing, const CopyProgress& progress, const FolderTraits* traits) {
    // Only plain files are opened: opening a device node can act on the
    // device. Non-blocking all the same, so that a pipe put there since
    // cannot hang the run. Whatever was opened is looked at again when its
    // data is copied, and a file put in the source's place fails as changed.
    auto state = std::make_unique<PreparedCopy::State>();
    struct stat& sourceStat = state->opened;
    if (::fstatat(from.Handle(), name.c_str(), &sourceStat, 0) != 0)
        return NotPrepared(Failed(errno, FileStep::ReadSource));
    if (!S_ISREG(sourceStat.st_mode)) return NotPrepared(Failed(Refusal::NotPlainFile));
    state->in.Reset(::openat(from.Handle(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (state->in.Get() < 0) return NotPrepared(Failed(errno, FileStep::ReadSource));

    // A replacement needs a name to be renamed over the old file; a new file
    // may be unnamed until it is linked under its name.
    state->replacing = replacing;
    state->out = std::make_unique<posix::UnpublishedFile>(
        to.Handle(), !replacing, replacing ? 0 : posix::CreationMode(sourceStat, traits));
    if (state->out->Get() < 0)
        return NotPrepared(Failed(state->out->Error(), FileStep::CreateTarget));
    if (traits && !traits->renamesNoReplace) state->out->RenameNoReplaceRefused();
    FileStep step = FileStep::None;
    // The old target is lost once renamed over: its replacement must be on disk first.
    if (const int error =
            posix::WriteCopy(state->in.Get(), state->out->Get(), sourceStat, progress,
                             replacing ? posix::CopyFlush::AtOnce : posix::CopyFlush::Never,
                             state->written, step, traits, state->out->CreatedMode());
        error != 0) {
        return NotPrepared(Failed(error, step));
    }
    if (const int error = state->out->CloseIfNamed(); error != 0)
        return NotPrepared(Failed(error, FileStep::Publish));
    // Read to its end: the source is not needed any more.
    state->in.Close();
    PreparedCopy copy;
    copy.state_ = std::move(state);
    return copy;
}

OperationResult PublishCopy(PreparedCopy& copy, const std::string& newName) {
    if (!copy.Ready()) return copy.failure;
    posix::UnpublishedFile& out = *copy.state_->out;
    const bool replacing = copy.state_->replacing;
    const int error = replacing ? out.PublishReplacing(newName) : out.PublishNoReplace(newName);
    // Something stands there: the copy waits, whole, for what the run
    // decides of it, unnamed or under its temporary name.
    if (error == EEXIST && !replacing) return Failed(EEXIST, FileStep::Publish);
    const std::unique_ptr<PreparedCopy::State> state = std::move(copy.state_);
    if (error != 0) {
        OperationResult failure = Failed(error, FileStep::Publish);
        failure.leftoverError = out.LeftoverError();
        return failure;
    }
    return posix::Succeeded(posix::IdentityOf(state->written));
}

OperationResult PublishCopyReplacing(PreparedCopy& copy, const std::string& newName) {
    if (!copy.Ready()) return copy.failure;
    PreparedCopy::State& state = *copy.state_;
    // Prepared as a new file, the copy was not flushed, and the old file is
    // lost once renamed over. An unnamed copy is flushed as it is named; one
    // under a temporary name, closed already, is flushed now.
    if (!state.replacing && state.out->Get() < 0) {
        if (const int error = state.out->Flush(); error != 0) {
            copy.state_.reset();
            return Failed(error, FileStep::Flush);
        }
    }
    state.replacing = true;
    return PublishCopy(copy, newName);
}

OperationResult CopyReplacing(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, bool replacing,
                              const CopyProgress& progress) {
    PreparedCopy copy = PrepareCopy(from, name, to, replacing, progress);
    const OperationResult result = PublishCopy(copy, newName);
    return result;
}

}  // namespace kestrin::platform
