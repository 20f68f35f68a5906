#pragma once
// What becomes of one file, decided from its names and from what stands at
// its new name in the output folder: the rules the plan of a run and the
// run itself both follow. The plan learns what stands there from the
// folder's listing, the run by looking at the entry in its turn.

#include <cstdint>
#include <string>
#include <string_view>

#include "fileops/transfer_run.h"

namespace kestrin {

// What a run will do with a file.
enum class PlannedStep : std::uint8_t {
    NewFile,        // written under a name nothing stands at
    Unchanged,      // Copy onto its own name in its own folder: it stays as it is
    Replaces,       // Copy replaces the file (or link) standing there
    OtherSpelling,  // Move renames the file to another spelling of its own name
    // The copy an interrupted Move made stands there: the move is finished
    // where its bytes prove it the copy of this source, else refused.
    MayFinishMove,
    Refused,  // not copied or moved; the decision says why
};

// Four bytes: a plan holds one for each of a million files.
struct FileDecision {
    PlannedStep step = PlannedStep::NewFile;
    FileFailure refusal = FileFailure::None;  // with Refused
    std::uint16_t error = 0;                  // the errno value a refusal comes with
    friend bool operator==(const FileDecision&, const FileDecision&) = default;
};

// Why the names alone refuse a file, or None: no input, an unusable input
// or new name, a new name the output file system refuses (restrictedNames:
// the rules of memory cards hold there).
FileFailure NameRefusal(const std::string& inputName, const std::string& newName,
                        bool restrictedNames);

// Whether a file stays as it is: copied onto its own name (the same bytes)
// in its own folder, there is nothing to do.
bool StaysAsItIs(TransferMode mode, bool sameFolder, std::string_view inputName,
                 std::string_view newName);

// What stands at a file's new name, and what the source is.
struct TargetFacts {
    bool sourceSpecial = false;  // the source is a pipe, socket or device node
    bool present = false;        // an entry stands at the new name
    bool folder = false;         // it is a folder
    bool special = false;        // it is a pipe, socket or device node
    bool isInput = false;        // it is one of the listed input files
    bool written = false;        // this run has written it
};

// Why Copy must not write over what stands at the new name, or None (it
// then makes a new file, or replaces what stands there).
FileFailure CopyRefusal(const TargetFacts& target);

// Copy's decision: a new file, a replaced one, or refused.
FileDecision DecideCopy(const TargetFacts& target);

// Move's decision, where respelling tells that the new name is another
// spelling of the file's own name in its folder, and unfinishedMove that a
// dead run's record shows a move of this file to this name cut short. Move
// never replaces anything: whatever stands at the new name refuses it.
FileDecision DecideMove(const TargetFacts& target, bool respelling, bool unfinishedMove);

}  // namespace kestrin
