#include "fileops/worker_count.h"

#include <algorithm>

namespace kestrin {

std::size_t ChooseWorkers(std::size_t asked, std::int64_t count, TransferMode mode,
                          const platform::FolderTraits& traits, bool oneDevice, bool sameFolder) {
    std::size_t chosen = asked;
    if (chosen == 0) {
        // Files on a FUSE or network mount wait on a daemon or the network,
        // each flushed on its own: more of them overlap. A local disk
        // overlaps its reads with 8 (measured: 20,000 files of 4 KiB from a
        // cold cache in two thirds of the time 4 take, as fast warm). A
        // card does one thing at a time.
        chosen = traits.restrictedNames && traits.flushReachesStorage ? 2 : 8;
        // Renames between two folders of one file system wait on the file
        // system's own lock for such renames, so that few overlap, and a
        // second worker costs time where the folders' blocks are not cached
        // (measured on ext4, 20,000 renames, medians of five: warm 485 ms
        // with two workers against 533 ms with one, cold 797 ms against
        // 677 ms). One, and the renames made in their turn on the run's
        // thread (TransferSteps::TakeWorkers): a worker renaming ahead of it
        // cost a fifth more, warm and cold, in waking one thread for the
        // other at every file (20,000 renames: warm 0.70 s against 0.55 s,
        // cold 0.93 s against 0.76 s, as mv takes).
        if (mode == TransferMode::Move && oneDevice && !sameFolder && traits.stableIdentity)
            chosen = 1;
    }
    // Whatever was asked: a driver that cannot take two writers at once gets one.
    if (traits.oneWriterAtATime) chosen = 1;
    return std::max<std::size_t>(
        1,
        std::min<std::size_t>(chosen, static_cast<std::size_t>(std::max<std::int64_t>(count, 1))));
}

}  // namespace kestrin
