#pragma once
// What the tests of fileops expect of a file's outcome: done, or the failure
// the run reports with its errno value. Compared by value, never by the words
// the windows make of them; printed by the enum's and the errno value's names.

#include <QMetaType>
#include <cstring>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"

namespace kestrin::testing {

// A file done (failure None), or failed with failure and error.
struct Expected {
    FileFailure failure = FileFailure::None;
    int error = 0;
    bool operator==(const Expected&) const = default;
};

inline const Expected kDone{};
inline Expected Fails(FileFailure failure, int error = 0) { return {failure, error}; }
// A failure of a system call, with its errno value.
inline Expected FailsWith(int error) { return {FileFailure::System, error}; }

inline const char* FailureName(FileFailure failure) {
    switch (failure) {
        case FileFailure::None:
            return "None";
        case FileFailure::System:
            return "System";
        case FileFailure::InputFolder:
            return "InputFolder";
        case FileFailure::OutputFolder:
            return "OutputFolder";
        case FileFailure::NoInput:
            return "NoInput";
        case FileFailure::UnusableInputName:
            return "UnusableInputName";
        case FileFailure::UnusableNewName:
            return "UnusableNewName";
        case FileFailure::RefusedName:
            return "RefusedName";
        case FileFailure::NotPlainFile:
            return "NotPlainFile";
        case FileFailure::IsFolder:
            return "IsFolder";
        case FileFailure::FolderAtTarget:
            return "FolderAtTarget";
        case FileFailure::SpecialAtTarget:
            return "SpecialAtTarget";
        case FileFailure::WouldReplaceInput:
            return "WouldReplaceInput";
        case FileFailure::WouldReplaceWritten:
            return "WouldReplaceWritten";
        case FileFailure::Changed:
            return "Changed";
        case FileFailure::ChangedDuringCopy:
            return "ChangedDuringCopy";
        case FileFailure::Cancelled:
            return "Cancelled";
    }
    return "an unknown FileFailure";
}

inline std::string ErrnoName(int error) {
    if (error == 0) return "0";
    const char* name = ::strerrorname_np(error);
    return name ? name : std::to_string(error);
}

inline std::string Describe(const Expected& expected) {
    if (expected == kDone) return "done";
    std::string text = FailureName(expected.failure);
    if (expected.error != 0) text += " " + ErrnoName(expected.error);
    return text;
}

// "done", or the failure with its errno value and the errno value of a copy
// left behind, for a test's message.
inline std::string Describe(const FileOutcome& outcome) {
    if (outcome.done && outcome.failure == FileFailure::None) return "done";
    std::string text = outcome.done ? "done, yet " : "";
    text += Describe(Expected{outcome.failure, outcome.error});
    if (outcome.pending) text += ", pending";
    if (outcome.leftoverError != 0)
        text += ", its copy left behind (" + ErrnoName(outcome.leftoverError) + ")";
    return text;
}

// Whether outcome is what was expected: done with no failure, or not done
// with exactly that failure and errno value, nothing left behind.
inline bool Matches(const FileOutcome& outcome, const Expected& expected) {
    if (expected == kDone) return outcome.done && outcome.failure == FileFailure::None;
    return !outcome.done && outcome.failure == expected.failure &&
           outcome.error == expected.error && outcome.leftoverError == 0;
}

// Empty when it matches; else what came and what was expected.
inline std::string Mismatch(const FileOutcome& outcome, const Expected& expected) {
    if (Matches(outcome, expected)) return {};
    return Describe(outcome) + " (expected " + Describe(expected) + ")";
}

using ExpectedList = std::vector<Expected>;

}  // namespace kestrin::testing

Q_DECLARE_METATYPE(kestrin::testing::Expected)
Q_DECLARE_METATYPE(kestrin::testing::ExpectedList)
