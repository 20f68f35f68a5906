#pragma once
// The traits of a folder's file system, probed once for each folder: the
// probe writes a file of its own into the folder. Safe from several
// threads. Inside the file layer only.

#include "fileops/platform_files.h"

namespace kestrin {

// The traits of folder's file system; probed again for another folder
// under the same path (a card mounted there).
platform::FolderTraits ProbedTraits(const platform::HeldFolder& folder);

}  // namespace kestrin
