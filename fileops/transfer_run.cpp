#include "fileops/transfer_run.h"

#include <algorithm>
#include <optional>

#include "engine/file_name_parts.h"
#include "fileops/platform_files.h"
#include "fileops/pooled_run.h"
#include "fileops/transfer_steps.h"
#include "fileops/worker_count.h"

namespace kestrin {

std::size_t TransferWorkers(const std::string& outputFolder, std::int64_t count) {
    return TransferWorkers(outputFolder, outputFolder, TransferMode::Copy, count);
}

std::size_t TransferWorkers(const std::string& inputFolder, const std::string& outputFolder,
                            TransferMode mode, std::int64_t count) {
    // Only looked at: nothing is written into either folder.
    int error = 0;
    const platform::HeldFolder input =
        platform::OpenFolder(WithTrailingSeparator(inputFolder), error);
    const platform::HeldFolder output =
        platform::OpenFolder(WithTrailingSeparator(outputFolder), error);
    if (!input.IsOpen() || !output.IsOpen()) return 0;
    const std::optional<platform::FileIdentity> in = platform::IdentityOf(input);
    const std::optional<platform::FileIdentity> out = platform::IdentityOf(output);
    const bool sameFolder = in && out && *in == *out;
    const bool oneDevice = in && out && in->device == out->device;
    return ChooseWorkers(0, count, mode, platform::TraitsOfKind(output), oneDevice, sameFolder);
}

void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, std::stop_token stop,
                 std::size_t workers) {
    run_detail::TransferSteps run(inputFolder, outputFolder, lists);
    // The first run raises the process's limit of open files.
    const std::size_t filesLeft = platform::FilesLeftToOpen();
    const TransferMode mode = lists.Mode();
    progress.RunStarted(mode);
    const std::size_t chosen = run.Workers(workers, lists.InputCount(), mode);
    run.TakeWorkers(chosen);
    // Up to this many files in hand, so that a large one in its turn does
    // not keep the workers waiting, and only as many as the descriptors
    // left can hold: each holds up to two (a copy's source and its unnamed
    // target), and some are kept for the run's own steps and the program's
    // other threads. A driver that takes one writer at a time gets one file
    // in hand: the next is begun only once this one is published.
    constexpr std::size_t kKeptFiles = 16, kFilesInHand = 2;
    const std::size_t inHand =
        run.OneWriterAtATime()
            ? 1
            : std::clamp<std::size_t>(
                  filesLeft > kKeptFiles ? (filesLeft - kKeptFiles) / kFilesInHand : 1, 1,
                  8 * chosen);
    run_detail::PooledRun(run, chosen, inHand, lists, progress, std::move(stop)).Go();
}

}  // namespace kestrin
