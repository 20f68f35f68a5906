#pragma once
// A file's failure in the words the failure message after a run gives it
// (ui/), for the tests of fileops, which do without the windows: their tables
// name a failure by a part of those words.

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/new_name_check.h"
#include "fileops/transfer_run.h"

namespace kestrin::testing {

inline std::string ErrnoText(int error) {
    static const std::pair<int, const char*> kWords[] = {
        {EEXIST, "a file of that name exists"},
        {ENOTEMPTY, "a file of that name exists"},
        {EACCES, "permission denied"},
        {EPERM, "permission denied"},
        {ENOENT, "file or folder not found"},
        {ENOTDIR, "folder not found"},
        {EISDIR, "a folder of that name exists"},
        {ENOSPC, "disk full"},
        {EDQUOT, "disk full"},
        {EROFS, "read-only file system"},
        {ENAMETOOLONG, "name too long"},
        {EIO, "input/output error"},
        {ECANCELED, "cancelled"},
    };
    for (const auto& [value, words] : kWords) {
        if (value == error) return words;
    }
    return std::strerror(error);
}

// Empty for a file done (or pending). An unusable name is rendered without
// the name's own reason, which the overload below adds.
inline std::string OutcomeText(const FileOutcome& outcome) {
    static const std::pair<FileFailure, const char*> kWords[] = {
        {FileFailure::NoInput, "no input file at this position"},
        {FileFailure::UnusableInputName, "input name"},
        {FileFailure::UnusableNewName, "not a usable file name: new name"},
        {FileFailure::RefusedName, "a name this file system does not allow"},
        {FileFailure::NotPlainFile, "not a plain file"},
        {FileFailure::IsFolder, "is a folder"},
        {FileFailure::FolderAtTarget, "a folder of that name exists"},
        {FileFailure::SpecialAtTarget, "a pipe, socket or device of that name exists"},
        {FileFailure::WouldReplaceInput, "would replace one of the input files"},
        {FileFailure::WouldReplaceWritten, "would replace a file written earlier in this run"},
        {FileFailure::Changed, "changed while it was being moved"},
        {FileFailure::ChangedDuringCopy, "changed while it was being copied"},
        {FileFailure::Cancelled, "cancelled"},
    };
    if (outcome.failure == FileFailure::None) return {};
    const std::string system = ErrnoText(outcome.error);
    if (outcome.failure == FileFailure::System) return system;
    if (outcome.failure == FileFailure::InputFolder) return "input folder: " + system;
    if (outcome.failure == FileFailure::OutputFolder) return "output folder: " + system;
    for (const auto& [failure, words] : kWords) {
        if (failure == outcome.failure) return words;
    }
    return "unknown failure";
}

// As the failure message gives it for the file inputName -> newName.
inline std::string OutcomeText(const FileOutcome& outcome, const std::string& inputName,
                               const std::string& newName) {
    if (outcome.failure == FileFailure::UnusableInputName)
        return OutcomeText(outcome) + " " + std::string(UnusableNameReason(inputName));
    if (outcome.failure == FileFailure::UnusableNewName)
        return OutcomeText(outcome) + " " + std::string(UnusableNameReason(newName));
    return OutcomeText(outcome);
}

}  // namespace kestrin::testing
