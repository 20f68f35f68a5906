#pragma once
// The batch of moves across file systems whose copies are published while
// their sources wait: made durable together, then their sources removed.
// Inside the file layer only.

#include <string>
#include <vector>

#include "fileops/platform_files.h"
#include "fileops/run_guards.h"

namespace kestrin::run_detail {

class PendingMoves {
  public:
    std::vector<platform::PendingMove>* Batch() { return &batch_; }
    // The copies published for files of several names.
    platform::PublishedCopies* Copies() { return &copies_; }
    NamesToCome& Names() { return namesToCome_; }

    // One name of a file is about to be moved: one fewer of its names to come.
    void NameMoving(const platform::HeldFolder& input, const std::string& name);
    // Whether the batch holds a file with more names in the list, still to
    // be moved: its names go together, once all of them are published.
    bool NamesToComeWait() const;

    // Makes the batch durable and removes its sources (copiesFlushed: each
    // copy was flushed on its own already): one result each, in order, with
    // the new names; the batch is emptied.
    struct Finished {
        platform::OperationResult result;
        std::string newName;
    };
    std::vector<Finished> Finish(const platform::HeldFolder& input,
                                 const platform::HeldFolder& output, bool copiesFlushed,
                                 platform::MoveRecords* records);

  private:
    std::vector<platform::PendingMove> batch_;
    NamesToCome namesToCome_;
    platform::PublishedCopies copies_;
};

}  // namespace kestrin::run_detail
