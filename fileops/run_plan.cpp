#include "fileops/run_plan.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/file_name_parts.h"
#include "engine/name_order.h"
#include "fileops/name_index.h"
#include "fileops/platform_files.h"
#include "fileops/probed_traits.h"

namespace kestrin {
namespace {

// How often the plan looks whether it is still wanted.
constexpr std::size_t kRowsBetweenLooks = 1 << 14;
constexpr std::uint32_t kNowhere = static_cast<std::uint32_t>(-1);

// Names as a file system that folds case compares them, each folded once.
NameList Folded(const NameList& names) {
    NameList folded;
    folded.Reserve(names.size(), names.ByteCount());
    for (const std::string_view name : names)
        folded.PushBack(platform::FoldedName(std::string(name)));
    return folded;
}

// Where each input of the list stands in the listing it was read from: the
// list keeps the listing's order, less the rows removed from it.
std::vector<std::uint32_t> InputPositions(const NameList& inputs, std::size_t rows,
                                          const NameList& files) {
    std::vector<std::uint32_t> at(rows, kNowhere);
    std::size_t next = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        std::size_t k = next;
        while (k < files.size() && NameOrderLess(files[k], inputs[i])) ++k;
        if (k < files.size() && files[k] == inputs[i]) {
            at[i] = static_cast<std::uint32_t>(k);
            next = k + 1;
        }
    }
    return at;
}

// Copy never replaces an input, which the listing's names do not tell
// where one stands in the output folder under another name: a hard link to
// an input, or the file an input's link leads to. The files planned to be
// replaced (or refused as written before, which an input at the name
// refuses first) are looked at as the run looks at its targets, by identity.
void RefuseInputsUnderOtherNames(std::vector<FileDecision>& plan, const NameList& inputs,
                                 const NameList& newNames, const platform::HeldFolder& input,
                                 const platform::HeldFolder& output, const std::stop_token& stop) {
    const auto replaces = [](const FileDecision& d) {
        return d.step == PlannedStep::Replaces || d.refusal == FileFailure::WouldReplaceWritten;
    };
    if (!input.IsOpen() || std::none_of(plan.begin(), plan.end(), replaces)) return;
    std::unordered_set<platform::FileIdentity, platform::FileIdentityHash> identities;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i % kRowsBetweenLooks == 0 && stop.stop_requested()) return;
        const std::string name(inputs[i]);
        const auto entry = platform::InspectEntry(input, name);
        if (!entry) continue;
        identities.insert(entry->identity);
        if (entry->isLink) {
            if (const auto followed = platform::FollowedIdentity(input, name))
                identities.insert(*followed);
        }
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (i % kRowsBetweenLooks == 0 && stop.stop_requested()) return;
        if (!replaces(plan[i])) continue;
        const auto target = platform::InspectEntry(output, std::string(newNames[i]));
        if (target && identities.contains(target->identity))
            plan[i] = {PlannedStep::Refused, FileFailure::WouldReplaceInput};
    }
}

}  // namespace

std::vector<FileDecision> PlanFromFacts(const NameList& inputs, const NameList& newNames,
                                        const std::vector<NewNameCheck>& checks, TransferMode mode,
                                        const OutputFolderFacts& facts,
                                        const std::stop_token& stop) {
    const std::size_t rows = std::min(inputs.size(), newNames.size());
    const FolderListing none;
    const FolderListing& listing = facts.listing ? *facts.listing : none;
    const bool fold = facts.foldsCase;

    // The output folder's files, and the names of the files this run makes
    // there, as its file system compares names.
    const NameList foldedFiles = fold ? Folded(listing.files) : NameList();
    const NameList& fileKeys = fold ? foldedFiles : listing.files;
    NameIndex present(fileKeys, fileKeys.size());
    for (std::size_t j = 0; j < fileKeys.size(); ++j) present.Insert(j);
    if (stop.stop_requested()) return {};
    // Files the program folds to one name that the file system keeps apart
    // (a card's table folds fewer letters): those after the first of each.
    std::unordered_multimap<std::string_view, std::uint32_t> alsoFolding;
    if (fold) {
        for (std::size_t j = 0; j < fileKeys.size(); ++j) {
            if (*present.Find(fileKeys[j]) != j)
                alsoFolding.emplace(fileKeys[j], static_cast<std::uint32_t>(j));
        }
    }
    const NameList foldedNew = fold ? Folded(newNames) : NameList();
    const NameList& newKeys = fold ? foldedNew : newNames;
    NameIndex placed(newKeys, rows);
    std::vector<bool> movedAway(fileKeys.size(), false);

    // Where the output folder is the input folder: which of its files are
    // inputs, and where each input stands among them.
    std::vector<bool> isInput;
    std::vector<std::uint32_t> inputAt;
    if (facts.sameFolder) {
        inputAt = InputPositions(inputs, rows, listing.files);
        isInput.assign(fileKeys.size(), false);
        for (const std::uint32_t j : inputAt) {
            if (j != kNowhere) isInput[j] = true;
        }
    }

    // What else stands in the output folder: folders, links and specials,
    // few as a rule.
    std::unordered_map<std::string, EntryKind> others;
    for (const FolderEntry& entry : listing.others) {
        if (entry.kind == EntryKind::MoveRecord) continue;
        others.emplace(fold ? platform::FoldedName(entry.name) : entry.name, entry.kind);
    }
    std::unordered_set<std::string> specialInputs;
    if (const FolderListing* in = facts.sameFolder ? &listing : facts.inputListing) {
        for (const FolderEntry& entry : in->others) {
            if (entry.kind == EntryKind::Special) specialInputs.insert(entry.name);
        }
    }
    std::unordered_multimap<std::string, std::string> unfinished;  // new name, source name
    for (const UnfinishedMove& move : facts.unfinishedMoves)
        unfinished.emplace(move.newName, move.name);

    std::vector<FileDecision> plan(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (i % kRowsBetweenLooks == 0 && stop.stop_requested()) return {};
        const std::string_view inputName = inputs[i], newName = newNames[i];
        const NewNameCheck check = i < checks.size() ? checks[i] : NewNameCheck{};
        // A name the preview found usable needs no look of its own.
        if (i >= checks.size() || !check.Usable() || inputName.empty()) {
            const FileFailure refused =
                NameRefusal(std::string(inputName), std::string(newName), facts.restrictedNames);
            if (refused != FileFailure::None) {
                plan[i] = {PlannedStep::Refused, refused};
                continue;
            }
        }
        const std::string_view key = newKeys[i];
        // The file standing at the new name, but for the one at skip.
        const auto standing = [&](std::size_t skip) -> std::optional<std::size_t> {
            const std::optional<std::size_t> first = present.Find(key);
            if (!first) return std::nullopt;
            if (*first != skip && !movedAway[*first]) return first;
            if (alsoFolding.empty()) return std::nullopt;
            const auto [from, to] = alsoFolding.equal_range(key);
            for (auto it = from; it != to; ++it) {
                if (it->second != skip && !movedAway[it->second]) return it->second;
            }
            return std::nullopt;
        };
        const std::optional<std::size_t> file = standing(kNowhere);
        const bool fileThere = file.has_value();
        std::optional<EntryKind> other;
        if (!others.empty()) {
            if (const auto it = others.find(std::string(key)); it != others.end())
                other = it->second;
        }
        const bool placedBefore = placed.Find(key).has_value();

        TargetFacts target;
        target.sourceSpecial =
            !specialInputs.empty() && specialInputs.contains(std::string(inputName));
        target.present = fileThere || other.has_value() || placedBefore;
        target.folder = other == EntryKind::Folder;
        target.special = other == EntryKind::Special;
        target.isInput = fileThere && facts.sameFolder && isInput[*file];
        target.written = placedBefore;

        FileDecision decision;
        // Of the names as they stand in the lists: two strings made for each
        // file kept the marks of a million files a fifth of a second longer.
        if (StaysAsItIs(mode, facts.sameFolder, inputName, newName)) {
            plan[i] = target.sourceSpecial
                          ? FileDecision{PlannedStep::Refused, FileFailure::NotPlainFile}
                          : FileDecision{PlannedStep::Unchanged};
            continue;
        } else if (mode == TransferMode::Copy) {
            decision = DecideCopy(target);
        } else {
            const std::uint32_t source = facts.sameFolder ? inputAt[i] : kNowhere;
            // Another spelling of its own name; a file no longer listed
            // under its old one may stand under the new one already.
            bool respelling = false;
            // Another file there that folds alike refuses it, as the run
            // finds the folder's entries of that name.
            if (facts.sameFolder && fold && inputName != newName) {
                respelling = source != kNowhere
                                 ? fileKeys[source] == key && !standing(source)
                                 : platform::FoldedName(std::string(inputName)) == key;
            }
            bool unfinishedMove = false;
            if (fileThere && !unfinished.empty()) {
                const auto [first, last] = unfinished.equal_range(std::string(newName));
                for (auto it = first; it != last && !unfinishedMove; ++it)
                    unfinishedMove = it->second == inputName;
            }
            decision = DecideMove(target, respelling, unfinishedMove);
            // A file moved out of the folder frees its name for the files after it.
            if (decision.step != PlannedStep::Refused && source != kNowhere)
                movedAway[source] = true;
        }
        if (decision.step != PlannedStep::Refused) placed.Insert(i);
        plan[i] = decision;
    }
    return plan;
}

std::vector<FileDecision> PlanTransfer(const PlanRequest& request, const std::stop_token& stop) {
    if (!request.inputs || !request.newNames) return {};
    int error = 0;
    const platform::HeldFolder output =
        platform::OpenFolder(WithTrailingSeparator(request.outputFolder), error);
    if (!output.IsOpen()) return {};
    const std::string inputPath = WithTrailingSeparator(request.inputFolder);
    const platform::HeldFolder input = platform::OpenFolder(inputPath, error);
    const platform::FolderTraits traits = ProbedTraits(output);

    OutputFolderFacts facts;
    facts.foldsCase = traits.foldsCase;
    facts.restrictedNames = traits.restrictedNames;
    facts.sameFolder = input.IsOpen() && platform::OneFolder(input, output);
    facts.inputListing = request.inputListing.get();
    FolderListing listed;
    if (facts.sameFolder && request.inputListing) {
        facts.listing = request.inputListing.get();
    } else if (facts.sameFolder) {
        // The input list's order, for finding each input among the files.
        listed = ListFolder(request.inputFolder);
        facts.listing = &listed;
    } else {
        platform::ListFileNames(
            WithTrailingSeparator(request.outputFolder), kListingBatchNames,
            [&](NameList&& batch) {
                if (listed.files.empty()) {
                    listed.files = std::move(batch);
                    return;
                }
                for (const std::string_view name : batch) listed.files.PushBack(name);
            },
            [&](std::string_view name, EntryKind kind) {
                listed.others.push_back({std::string(name), kind});
            });
        facts.listing = &listed;
    }
    if (stop.stop_requested()) return {};
    for (const FolderEntry& entry : facts.listing->others) {
        if (entry.kind != EntryKind::MoveRecord) continue;
        for (platform::RecordedMove& move :
             platform::RecordedMoves(input, inputPath, output, entry.name)) {
            facts.unfinishedMoves.push_back({std::move(move.name), std::move(move.newName)});
        }
    }
    static const std::vector<NewNameCheck> kNoChecks;
    std::vector<FileDecision> plan =
        PlanFromFacts(*request.inputs, *request.newNames,
                      request.checks ? *request.checks : kNoChecks, request.mode, facts, stop);
    RefuseInputsUnderOtherNames(plan, *request.inputs, *request.newNames, input, output, stop);
    if (stop.stop_requested()) return {};
    return plan;
}

}  // namespace kestrin
