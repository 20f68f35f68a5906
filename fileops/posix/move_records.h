#pragma once
// The record of a run's moves in flight, kept in the output folder: what
// proves, to the next run, that a file at a target is the copy a killed run
// made of this very source, and what a file between two spellings of its
// name is to be called.

#include <sys/stat.h>

#include <string>

#include "fileops/platform_files.h"

namespace kestrin::platform::posix {

// Notes, before the copy of source (name in the input folder) is published
// as newName, what it was made of and what it is: the complete copy open as
// copy, as the output file system holds it, or -1 for a link (which holds
// its text). Safe from several threads. Nothing is noted without records, or where the record
// cannot be written (the move then goes on; a killed run's copy is then
// only a file of that name).
void NoteMove(MoveRecords* records, const std::string& name, const std::string& newName,
              const struct stat& source, int copy);

// Notes, before the file name in the output folder is renamed to step on its
// way to newName, what it is to be called.
void NoteRespelling(MoveRecords* records, const std::string& name, const std::string& step,
                    const std::string& newName);

// Makes what was noted durable, before a source whose copy it proves goes.
void KeepNoted(MoveRecords* records);

// Whether a dead run's record shows that target (newName in the output
// folder) is the copy it made of source (name in the input folder) as it
// is now: the same source (by identity where the input file system keeps
// identities, in the same input folder), unchanged, and a target that is
// still the copy made then.
bool ProvesEarlierCopy(const MoveRecords* records, const std::string& name,
                       const std::string& newName, const struct stat& source,
                       const struct stat& target);

}  // namespace kestrin::platform::posix
