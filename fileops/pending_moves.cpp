/*
 * Holds back the removal of sources until a file's listed names are all published. NameMoving
 * lowers the count kept per file identity, NamesToComeWait looks for batch files still counted,
 * and Finish passes the batch on and pairs results with new names.
 */
#include "fileops/pending_moves.h"

namespace kestrin::run_detail {

void PendingMoves::NameMoving(const platform::HeldFolder& input, const std::string& name) {
    if (namesToCome_.empty()) return;
    if (const auto entry = platform::InspectEntry(input, name)) {
        // A count of 2 drops to 1 and stays, then to 0 and is erased, so presence in the map alone
        // means names to come.
        if (const auto it = namesToCome_.find(entry->identity);
            it != namesToCome_.end() && --it->second == 0) {
            namesToCome_.erase(it);
        }
    }
}

bool PendingMoves::NamesToComeWait() const {
    if (namesToCome_.empty()) return false;
    for (const platform::PendingMove& move : batch_) {
        if (namesToCome_.contains(move.source.identity)) return true;
    }
    return false;
}

std::vector<PendingMoves::Finished> PendingMoves::Finish(const platform::HeldFolder& input,
                                                         const platform::HeldFolder& output,
                                                         bool copiesFlushed,
                                                         platform::MoveRecords* records) {
    std::vector<platform::PendingMove> batch;
    // Emptied before the work, so the member holds no moves even if FinishMoves throws.
    batch.swap(batch_);
    std::vector<std::string> newNames;
    for (const platform::PendingMove& move : batch) newNames.push_back(move.newName);
    const std::vector<platform::OperationResult> results =
        platform::FinishMoves(input, output, batch, copiesFlushed, records);
    std::vector<Finished> finished;
    // Pairing by position relies on results coming in batch order.
    for (std::size_t k = 0; k < results.size(); ++k) finished.push_back({results[k], newNames[k]});
    return finished;
}

}  // namespace kestrin::run_detail
