#pragma once
// A rename run: every input file copied or moved into the output folder under
// its new name, one by one, with a report after each file.

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

#include "fileops/file_step.h"

namespace kestrin {

enum class TransferMode { Copy, Move };

// Why a file was not copied or moved: what happened, never words for the
// user, which the windows make of it.
enum class FileFailure : std::uint8_t {
    None,
    System,             // error holds the errno value
    InputFolder,        // the input folder could not be opened; error says why
    OutputFolder,       // the output folder could not be opened; error says why
    NoInput,            // the input list has no entry at this position
    UnusableInputName,  // UnusableNameReason of the input name says why
    UnusableNewName,    // UnusableNameReason of the new name says why
    RefusedName,        // a name the output file system does not allow
    NotPlainFile,       // a pipe, socket or device node
    IsFolder,           // the input is a folder
    FolderAtTarget,
    SpecialAtTarget,  // a pipe, socket or device node stands at the target
    WouldReplaceInput,
    WouldReplaceWritten,  // a file this run has written stands at the target
    Changed,              // the source changed while it was being moved
    ChangedDuringCopy,    // the source changed while it was being copied
    Cancelled,
};

// How one file went.
struct FileOutcome {
    bool done = false;
    FileFailure failure = FileFailure::None;  // None exactly when done or pending
    int error = 0;                            // the errno value, where there is one
    FileStep step = FileStep::None;           // the step that errno value came from
    // Where the unfinished copy could not be removed again: the errno value
    // of that removal. The copy then stands under the new name, incomplete
    // or not durable, and the source (of a Move) is still there.
    int leftoverError = 0;
    // Moved across file systems, its source still there until the copies of
    // its batch are on disk (the run reports it then).
    bool pending = false;
    // Done with nothing to do: copied onto its own name in its own folder,
    // the file stays as it is.
    bool unchanged = false;

    static FileOutcome Succeeded() { return FileOutcome{true}; }
    static FileOutcome Unchanged() {
        FileOutcome outcome{true};
        outcome.unchanged = true;
        return outcome;
    }
    static FileOutcome Failed(FileFailure failure, int error = 0, FileStep step = FileStep::None,
                              int leftoverError = 0) {
        return FileOutcome{false, failure, error, step, leftoverError};
    }
};

// What the run reads: the input list, the new names and the mode, as they
// stood when it started. They must not change while it runs; the run may
// read them on a thread of its own.
class TransferLists {
  public:
    virtual ~TransferLists() = default;
    virtual std::int64_t InputCount() const = 0;
    // The entry at position i, or the empty text when the list no longer has it.
    virtual std::string InputName(std::int64_t i) const = 0;
    virtual std::string NewName(std::int64_t i) const = 0;
    virtual TransferMode Mode() const = 0;
};

// How long a copy goes on before the run tells its progress again.
inline constexpr std::chrono::milliseconds kFileProgressInterval{50};

// Where the run reports, on the thread that called RunTransfer and in this
// order: RunStarted once, then FileDone after each file, FileProgress
// during a long one.
class TransferProgress {
  public:
    virtual ~TransferProgress() = default;
    virtual void RunStarted(TransferMode mode) = 0;
    virtual void FileDone(const std::string& inputName, const std::string& newName,
                          std::int64_t done, std::int64_t total, const FileOutcome& outcome) = 0;
    // While the file at position done (0-based) of total is copied: bytes
    // copied of size. The run tells it whenever a part of the copy ends
    // kFileProgressInterval or more after the file began or after it last
    // told.
    virtual void FileProgress(std::int64_t /*done*/, std::int64_t /*total*/,
                              std::int64_t /*copied*/, std::int64_t /*size*/) {}
};

// Runs over the lists until their end or until stop is requested: then no
// further file is begun, and a file whose copy is under way is stopped
// within it (that file is then not reported and nothing of it is left). Copy replaces an existing
// target, but never one of the listed input files nor a file this run has written; Move never
// replaces anything. A file that fails is reported with its reason and the run goes on.
//
// The files are copied or moved by a few workers at once (workers of them;
// 0 chooses by the output folder's kind, never more than the files), each
// file's guards decided before it is handed out. Every report is still made
// on the calling thread, in the order of the list, each file once. A stop
// starts no further file: what was done ahead of its turn leaves nothing (a
// copy is dropped, a rename put back).
void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, std::stop_token stop = {},
                 std::size_t workers = 0);

// How many workers a run into outputFolder takes for count files, as
// RunTransfer chooses them (0 where the folder cannot be opened).
std::size_t TransferWorkers(const std::string& outputFolder, std::int64_t count);
// The same for a run from inputFolder in mode: a Move between two folders of
// one file system takes fewer.
std::size_t TransferWorkers(const std::string& inputFolder, const std::string& outputFolder,
                            TransferMode mode, std::int64_t count);

}  // namespace kestrin
