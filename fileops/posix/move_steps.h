#pragma once
// The steps a move across file systems takes in more than one place: the
// copy published while its source waits in a batch, the output folder made
// durable, the source checked and removed.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "fileops/platform_files.h"

namespace kestrin::platform::posix {

// Removes the source once the target holds it; if that fails, the target is
// removed again so the file stays where it was.
OperationResult RemoveSource(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                             const std::string& newName, const struct stat& moved,
                             MoveRecords* records);

// A copy published while its source is still there, which goes with the
// others of the batch once their copies are on disk.
OperationResult Pending(std::vector<PendingMove>& batch, const std::string& name,
                        const std::string& newName, const struct stat& source,
                        const struct stat& written);

// Makes the new entry in to durable (its name, and a link's text) before
// the source goes. A folder that cannot be flushed on its own (EINVAL)
// has its entries flushed with the file system.
int FlushFolder(const HeldFolder& to);

// Whether the source is still, unchanged, the file that was opened: through
// its descriptor in, and under its name in from.
bool SourceUnchanged(const HeldFolder& from, const std::string& name, int in,
                     const struct stat& opened);

// What stands at newName in to before a move across file systems copies the
// source there: nothing (the copy goes ahead), or the copy of an earlier
// move that was cut short before its source went (a run killed after it
// published the copy). Only a dead run's record proves such a copy (see
// MoveRecords); its bytes are compared with the source's besides. That
// move is finished: its copy made durable, its source removed. Anything
// else at the target is refused, as it would be by the copy's publishing,
// whatever it holds: a file that only looks like the source's copy (a
// backup of it, the source itself seen through another mount) is never
// taken for one.
std::optional<OperationResult> FinishEarlierCopy(const HeldFolder& from, const std::string& name,
                                                 const HeldFolder& to, const std::string& newName,
                                                 const struct stat& sourceStat,
                                                 MoveRecords* records);

// Another name of a source whose copy this run published already: a new
// link to that copy, where the output file system makes links. Nothing when
// it cannot (the file is copied instead).
std::optional<OperationResult> LinkToCopy(const HeldFolder& from, const std::string& name,
                                          const HeldFolder& to, const std::string& newName,
                                          const struct stat& sourceStat,
                                          std::vector<PendingMove>* batch,
                                          const PublishedCopy& copy);

}  // namespace kestrin::platform::posix
