#pragma once
// The plan of a run: for every file of the lists, what the run will do with
// it, decided from the output folder's listing by the rules the run follows
// (fileops/target_decision.h). The preview shows it; the run decides each
// file again in its turn, as the folder is then.

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/name_list.h"
#include "engine/new_name_check.h"
#include "fileops/folder_listing.h"
#include "fileops/target_decision.h"
#include "fileops/transfer_run.h"

namespace kestrin {

// A move a dead run cut short: the source's name and its new name.
struct UnfinishedMove {
    std::string name, newName;
};

// What the plan knows of the output folder.
struct OutputFolderFacts {
    // It is the input folder: its listing is the input folder's, of which
    // the input list is a part, in the same order.
    bool sameFolder = false;
    // Its file system takes names that differ in case only for one, and
    // refuses the names memory cards refuse.
    bool foldsCase = false;
    bool restrictedNames = false;
    const FolderListing* listing = nullptr;
    // The specials of the input folder, where it is another folder.
    const FolderListing* inputListing = nullptr;
    std::vector<UnfinishedMove> unfinishedMoves;
};

// One decision for each row of the lists, in order. checks are the
// preview's checks of the new names (a name they find usable needs no look
// of its own; rows past them are looked at). A Move goes in list order: a file moved out of the
// folder frees its name for the files after it. Empty when stop is requested.
std::vector<FileDecision> PlanFromFacts(const NameList& inputs, const NameList& newNames,
                                        const std::vector<NewNameCheck>& checks, TransferMode mode,
                                        const OutputFolderFacts& facts,
                                        const std::stop_token& stop = {});

// What the preview has when it asks for a plan.
struct PlanRequest {
    std::string inputFolder, outputFolder;  // as the run will be given them
    // The listing the input list was read from (its files include those
    // since removed from the list).
    std::shared_ptr<const FolderListing> inputListing;
    std::shared_ptr<const NameList> inputs, newNames;
    std::shared_ptr<const std::vector<NewNameCheck>> checks;
    TransferMode mode = TransferMode::Copy;
};

// Looks at the output folder (where it is the input folder, through the
// input listing) and plans. Empty where the output folder cannot be opened
// or stop is requested.
std::vector<FileDecision> PlanTransfer(const PlanRequest& request,
                                       const std::stop_token& stop = {});

}  // namespace kestrin
