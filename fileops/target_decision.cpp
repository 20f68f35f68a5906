#include "fileops/target_decision.h"

#include <cerrno>

#include "engine/new_name_check.h"

namespace kestrin {

FileFailure NameRefusal(const std::string& inputName, const std::string& newName,
                        bool restrictedNames) {
    if (inputName.empty()) return FileFailure::NoInput;
    if (!UnusableNameReason(inputName).empty()) return FileFailure::UnusableInputName;
    // An unusable name is never used in the folder, so nothing can be
    // written outside it.
    if (!UnusableNameReason(newName).empty()) return FileFailure::UnusableNewName;
    if (restrictedNames && ProblemOfName(newName, NamingRules::MemoryCard) != NameProblem::None)
        return FileFailure::RefusedName;
    return FileFailure::None;
}

bool StaysAsItIs(TransferMode mode, bool sameFolder, std::string_view inputName,
                 std::string_view newName) {
    return mode == TransferMode::Copy && sameFolder && inputName == newName;
}

FileFailure CopyRefusal(const TargetFacts& target) {
    if (!target.present) return FileFailure::None;
    // What the source is decides first: a pipe, socket or device node is
    // refused for what it is, whatever stands at the target.
    if (target.sourceSpecial) return FileFailure::NotPlainFile;
    if (target.folder) return FileFailure::FolderAtTarget;
    // Not replaced: such an entry is not a file's data, and may be in use.
    if (target.special) return FileFailure::SpecialAtTarget;
    if (target.isInput) return FileFailure::WouldReplaceInput;
    if (target.written) return FileFailure::WouldReplaceWritten;
    return FileFailure::None;
}

FileDecision DecideCopy(const TargetFacts& target) {
    if (target.sourceSpecial) return {PlannedStep::Refused, FileFailure::NotPlainFile};
    if (const FileFailure refused = CopyRefusal(target); refused != FileFailure::None)
        return {PlannedStep::Refused, refused};
    return {target.present ? PlannedStep::Replaces : PlannedStep::NewFile};
}

FileDecision DecideMove(const TargetFacts& target, bool respelling, bool unfinishedMove) {
    if (target.sourceSpecial) return {PlannedStep::Refused, FileFailure::NotPlainFile};
    if (respelling) return {PlannedStep::OtherSpelling};
    if (!target.present) return {PlannedStep::NewFile};
    if (unfinishedMove && !target.folder && !target.special) return {PlannedStep::MayFinishMove};
    return {PlannedStep::Refused, FileFailure::System, static_cast<std::uint16_t>(EEXIST)};
}

}  // namespace kestrin
