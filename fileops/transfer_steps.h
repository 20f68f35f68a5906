#pragma once
// The steps of each file of one run: both folders held open from the start,
// so that every step is taken in the folders as they were then; what each
// file is refused or how it is to be done, decided when it is handed out;
// the part a worker does; and the file finished in its turn. Inside the
// file layer only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fileops/file_work.h"
#include "fileops/pending_moves.h"
#include "fileops/platform_files.h"
#include "fileops/run_guards.h"
#include "fileops/transfer_run.h"

namespace kestrin::run_detail {

class TransferSteps {
  public:
    TransferSteps(const std::string& inputFolder, const std::string& outputFolder,
                  const TransferLists& lists);

    // The names a file reads and writes, as keys no two files in hand share:
    // each a number drawn from the name as the output file system compares
    // names, and from its folder. Two names that draw one number only make
    // one file wait for the other; a number is hashed and compared at each
    // file where a string took an allocation and a longer hash.
    std::array<std::uint64_t, 2> Keys(const std::string& inputName,
                                      const std::string& newName) const;

    // Decides what can be decided when the file is handed out: a failure,
    // or how the file is to be done.
    void Decide(FileWork& work);
    // The part of the file's work a worker does.
    void Prepare(FileWork& work, const platform::CopyProgress& progress) const;
    // The file done in its turn: a prepared copy published, or the whole
    // file work done now.
    FileOutcome Complete(FileWork& work, const platform::CopyProgress& progress);
    // Undoes a Rename made ahead of its turn (a stop): 0, or the errno
    // value where the file stays moved.
    int UndoRename(const FileWork& work) const;

    // How many workers suit the output folder's storage, for count files
    // of a run in mode.
    std::size_t Workers(std::size_t asked, std::int64_t count, TransferMode mode) const;
    // The workers the run takes. With one, a rename between two folders of
    // one file system is made in its turn, on the run's thread: handing each
    // to a worker cost more than the worker gained.
    void TakeWorkers(std::size_t workers) { renamesAhead_ = workers > 1; }
    // A driver that cannot take two writers at once.
    bool OneWriterAtATime() const { return traits_.oneWriterAtATime; }

    // Whether the batch of moves holds a file with more names still to come.
    bool NamesToCome() const { return pending_.NamesToComeWait(); }
    // Makes the batch durable and removes its sources: one outcome each, in order.
    std::vector<FileOutcome> FinishPending();

  private:
    // The record of this run's moves in flight (none where a folder could
    // not be opened).
    platform::MoveRecords* Records() const { return records_ ? &*records_ : nullptr; }
    // Why the file is refused before any work, or nothing.
    std::optional<FileOutcome> Refusal(FileWork& work);
    // position: of the file in the lists, or WrittenFiles::kNotedBefore.
    FileOutcome Outcome(const platform::OperationResult& result, std::int64_t position,
                        TransferMode mode);
    FileOutcome CompleteCopy(FileWork& work);
    FileOutcome CompleteMove(FileWork& work, const platform::CopyProgress& progress);
    void RememberInputs(std::int64_t namesFrom = 0, bool oneNameWaits = false);

    int inputError_ = 0, outputError_ = 0;
    const platform::HeldFolder input_;
    const platform::HeldFolder output_;
    platform::FolderTraits traits_;
    bool sameFolder_ = false;
    bool oneDevice_ = true;
    bool renamesCross_ = false;  // a rename between the folders answered EXDEV
    bool renamesAhead_ = true;   // made by workers ahead of their turn
    std::optional<RunGuards> guards_;
    PendingMoves pending_;
    // After the folders: closed before them.
    mutable std::optional<platform::MoveRecords> records_;
};

}  // namespace kestrin::run_detail
