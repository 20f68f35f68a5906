#pragma once
// How many workers a run takes: by the output folder's storage, the mode,
// and whether the two folders are one, or on one file system.

#include <cstddef>
#include <cstdint>

#include "fileops/platform_files.h"
#include "fileops/transfer_run.h"

namespace kestrin {

// asked workers, or (0) as many as suit the storage; never more than count
// files, at least one, and one where the driver takes one writer at a time.
std::size_t ChooseWorkers(std::size_t asked, std::int64_t count, TransferMode mode,
                          const platform::FolderTraits& traits, bool oneDevice, bool sameFolder);

}  // namespace kestrin
