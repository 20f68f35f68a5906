#pragma once
// The record of a run's moves in flight, kept in the output folder: what
// proves, to the next run, that a file at a target is the copy a killed run
// made of this very source, and what a file between two spellings of its
// name is to be called.

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "fileops/platform_files.h"

namespace kestrin::platform::posix {

// What proves a copy to be the one a run made: where the output file
// system keeps identities, its inode and its birth time (which no later
// file has); elsewhere, that the temporary name it was written under is
// gone (it was published, not left behind) when the next run looks.
struct CopyMark {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t bornNs = 0;  // 0: not known
    std::string temporaryName;
};

// A birth time (statx) in nanoseconds.
std::int64_t BornNs(const struct statx_timestamp& t);

// The mark of the complete copy open as fd (published later under
// temporaryName's place, or unnamed where that is empty); false where it
// cannot be looked at.
bool MarkOf(int fd, const std::string& temporaryName, CopyMark& mark);

// Notes, before the copy of source (name in the input folder) is published
// as newName, what it was made of and what it is: its mark, or nothing for
// a link (which holds its text). A copy noted but never published proves
// nothing: where identities are kept, no later file bears its mark; where
// not, its temporary name still stands, and the next run voids its note
// before that temporary goes. Safe from several threads. Nothing is noted
// without records, or where the record cannot be written: the move goes on,
// and a killed run's copy is then only a file of its name.
// Returns the note's number (0 where none was made), for WriteNotes: the
// note is written to the record only there, before the copy is published.
std::uint64_t NoteMove(MoveRecords* records, const std::string& name, const std::string& newName,
                       const struct stat& source, const CopyMark* copy);

// Writes note to the record, with every note made before it that waits
// (in one write, from the thread that publishes the copies).
void WriteNotes(MoveRecords* records, std::uint64_t note);

// Notes, right after the copy of that mark was published, that it was:
// where the copy's identity cannot prove it (it was written under a
// temporary name on a file system that keeps no identities), a copy is
// taken for published only with this note. A run killed between the
// publishing and this note leaves that one file in both places, which the
// next run refuses: nothing is lost.
void NotePublished(MoveRecords* records, const CopyMark& copy);

// Notes, before the file name in the output folder is renamed to step on its
// way to newName, what it is to be called (written at once).
// 0 once it is on record (or without records, nothing to keep it in), else
// the errno value of the record that could not be written.
int NoteRespelling(MoveRecords* records, const std::string& name, const std::string& step,
                   const std::string& newName);

// Makes what was noted durable, before a source whose copy it proves goes.
void KeepNoted(MoveRecords* records);

// Whether a dead run's record shows that target (newName in the output
// folder) is the copy it made of source (name in the input folder) as it
// is now: the same source (by identity where the input file system keeps
// identities, in the same input folder), unchanged, and a target that
// bears the copy's mark.
bool ProvesEarlierCopy(const MoveRecords* records, const std::string& name,
                       const std::string& newName, const struct stat& source,
                       const struct stat& target);

}  // namespace kestrin::platform::posix
