#pragma once
// The words the windows give a file that could not be copied or moved.

#include <QString>
#include <string>
#include <vector>

#include "engine/new_name_check.h"
#include "fileops/transfer_run.h"

namespace kestrin {

// A file that could not be copied or moved.
struct FailedFile {
    std::string inputName;
    std::string newName;
    FileFailure failure = FileFailure::None;
    int error = 0;  // the errno value, where there is one
    // Where the unfinished copy could not be removed: the errno value of that.
    int leftoverError = 0;
    FileStep step = FileStep::None;  // the step the errno value came from
};

// Why the file failed, in the words of the failure message after a run
// ("disk full"); empty for no failure.
QString FailureText(const FailedFile& failed);

// The message after a run with failed files: the count, the reasons that
// several files share with how many, and the first files with their
// reasons; the details hold every failed file with its reason.
struct FailureMessage {
    QString text;
    QString details;
};
FailureMessage DescribeFailures(const std::vector<FailedFile>& failures, std::int64_t handled,
                                bool copied);

// What makes a name unusable, in the words of the preview and the message
// ("ends in a dot or a space"); empty where it is usable.
QString NameProblemText(NameProblem problem);

// An errno value in those words: the common ones worded by the program, the
// others in the system's words.
QString ErrnoText(int error);

}  // namespace kestrin
