#pragma once
// The plan of a run held against what the run did.

#include <cerrno>

#include "fileops/target_decision.h"
#include "fileops/transfer_run.h"

namespace kestrin::testing {

// A letter a decision: N new file, K kept as it is, R replaces, O other spelling, M may
// finish a move; refused: D folder there, P special there, I an input, W
// written before, E an entry exists (Move), C the card refuses the name, U
// unusable, S the source is no plain file.
inline char Letter(const FileDecision& decision) {
    switch (decision.step) {
        case PlannedStep::NewFile:
            return 'N';
        case PlannedStep::Unchanged:
            return 'K';
        case PlannedStep::Replaces:
            return 'R';
        case PlannedStep::OtherSpelling:
            return 'O';
        case PlannedStep::MayFinishMove:
            return 'M';
        case PlannedStep::Refused:
            break;
    }
    switch (decision.refusal) {
        case FileFailure::FolderAtTarget:
            return 'D';
        case FileFailure::SpecialAtTarget:
            return 'P';
        case FileFailure::WouldReplaceInput:
            return 'I';
        case FileFailure::WouldReplaceWritten:
            return 'W';
        case FileFailure::System:
            return decision.error == EEXIST ? 'E' : '?';
        case FileFailure::RefusedName:
            return 'C';
        case FileFailure::UnusableNewName:
            return 'U';
        case FileFailure::NotPlainFile:
            return 'S';
        default:
            return '?';
    }
}

// Whether the run's outcome is what the plan said. The copy of an
// interrupted move is finished only where its bytes prove it: done, or
// refused as a file of that name.
inline bool Agrees(const FileDecision& decision, const FileOutcome& outcome) {
    if (decision.step == PlannedStep::MayFinishMove) {
        return outcome.done || (outcome.failure == FileFailure::System && outcome.error == EEXIST);
    }
    if (decision.step == PlannedStep::Unchanged) return outcome.done && outcome.unchanged;
    if (decision.step != PlannedStep::Refused) return outcome.done && !outcome.unchanged;
    return !outcome.done && outcome.failure == decision.refusal &&
           (decision.error == 0 || outcome.error == decision.error);
}

}  // namespace kestrin::testing
