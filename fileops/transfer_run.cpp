#include "fileops/transfer_run.h"

#include <unordered_set>

#include "engine/file_name_parts.h"
#include "engine/new_name_check.h"
#include "fileops/platform_files.h"

namespace kestrin {
namespace {

using IdentitySet = std::unordered_set<platform::FileIdentity, platform::FileIdentityHash>;

// One run's state: the folders as taken at the start, the files it must not
// replace, and what the fast copy methods have shown.
class Run {
  public:
    Run(const std::string& inputFolder, const std::string& outputFolder, const TransferLists& lists)
        : input_(WithTrailingSeparator(inputFolder)), output_(WithTrailingSeparator(outputFolder)) {
        RememberInputs(lists);
    }

    FileOutcome Transfer(TransferMode mode, const std::string& inputName,
                         const std::string& newName) {
        if (inputName.empty()) return FileOutcome::Failed("no input file at this position");
        if (const std::string why = UnusableNameReason(inputName); !why.empty()) {
            return FileOutcome::Failed("input name " + why);
        }
        // An unusable name is never joined to the folder, so nothing can be
        // written outside it.
        if (const std::string why = UnusableNameReason(newName); !why.empty()) {
            return FileOutcome::Failed("not a usable file name: new name " + why);
        }
        const std::string source = input_ + inputName;
        const std::string target = output_ + newName;
        const platform::OperationResult result =
            mode == TransferMode::Copy ? Copy(source, target, newName)
                                       : platform::MoveNoReplace(source, target, methods_);
        if (!result.ok) return FileOutcome::Failed(result.reason);
        written_.insert(result.written);
        return FileOutcome::Done();
    }

  private:
    // The listed input files, as entries and as the files their links lead
    // to: copying in place must not destroy an input before it is read.
    void RememberInputs(const TransferLists& lists) {
        const std::int64_t count = lists.InputCount();
        inputs_.reserve(static_cast<std::size_t>(count) * 2);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string path = input_ + lists.InputName(i);
            const auto entry = platform::InspectEntry(path);
            if (!entry) continue;
            inputs_.insert(entry->identity);
            if (entry->isLink) {
                if (const auto followed = platform::FollowedIdentity(path))
                    inputs_.insert(*followed);
            }
        }
    }

    platform::OperationResult Copy(const std::string& source, const std::string& target,
                                   const std::string& newName) {
        // What the source is decides first: a pipe, socket or device node is
        // refused for what it is, whatever stands at the target.
        if (const auto from = platform::InspectEntry(source); from && from->isSpecial) {
            return {false, "not a plain file", {}};
        }
        const auto existing = platform::InspectEntry(target);
        if (existing) {
            if (existing->isFolder) return {false, "a folder of that name exists", {}};
            // Not replaced: such an entry is not a file's data, and may be in use.
            if (existing->isSpecial)
                return {false, "a pipe, socket or device of that name exists", {}};
            if (inputs_.contains(existing->identity)) {
                return {false, "would replace one of the input files", {}};
            }
            if (written_.contains(existing->identity)) {
                return {false, "would replace a file written earlier in this run", {}};
            }
        }
        return platform::CopyReplacing(source, output_, newName, existing.has_value(), methods_);
    }

    const std::string input_;
    const std::string output_;
    IdentitySet inputs_;
    IdentitySet written_;
    platform::CopyMethods methods_;
};

}  // namespace

void RunTransfer(const std::string& inputFolder, const std::string& outputFolder,
                 const TransferLists& lists, TransferProgress& progress, bool& running) {
    Run run(inputFolder, outputFolder, lists);
    running = true;
    progress.RunStarted(lists.Mode());
    const std::int64_t last = lists.InputCount() - 1;
    for (std::int64_t i = 0; i <= last && i < lists.InputCount(); ++i) {
        const std::string inputName = lists.InputName(i);
        const std::string newName = lists.NewName(i);
        const FileOutcome outcome = run.Transfer(lists.Mode(), inputName, newName);
        progress.FileDone(inputName, newName, i + 1, lists.InputCount(), outcome);
        progress.PumpEvents();
        if (!running) break;
    }
    running = false;
}

}  // namespace kestrin
