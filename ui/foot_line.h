#pragma once
// The line at the foot of the main window: the mode a run will take, what
// the preview's marks add up to before a run, and what the last run did.

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/new_name_check.h"
#include "fileops/target_decision.h"
#include "fileops/transfer_run.h"

namespace kestrin {

// "Copy into the output folder" or "Move into the output folder".
QString ModeText(TransferMode mode);

// What the plan adds up to: how many files replace a file, stay as they
// are, may finish an interrupted move, and will not be copied or moved,
// grouped by reason; empty where all is clear. The names' own problems
// (collisions, unusable names) are the preview's marks, not counted here.
// writeError: the errno value that keeps the output folder from being
// written, or 0.
QString PlanSummary(const std::vector<FileDecision>& plan, const std::vector<NewNameCheck>& checks,
                    TransferMode mode, int writeError);

// What a run did.
struct RunSummaryFacts {
    TransferMode mode = TransferMode::Copy;
    std::int64_t total = 0;      // files in the run's lists
    std::int64_t handled = 0;    // reported
    std::int64_t failed = 0;     // of them, not done
    std::int64_t unchanged = 0;  // of them, done with nothing to do
    bool cancelled = false;
};
QString RunSummary(const RunSummaryFacts& run, const QString& outputFolder);

}  // namespace kestrin
