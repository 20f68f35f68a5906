#pragma once
// The promise of a run, checked: after it, the tree around the two folders is
// exactly what the files reported done make of the tree before it. A copied
// file's target holds the complete source; a moved file exists once, at its
// target; a failed file changed nothing and says why; no temporary file is
// left; nothing outside the output folder was created or changed.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/recording_run.h"

namespace kestrin::testing {

// A change made to the tree from outside during the run, after a file.
struct OutsideChange {
    std::size_t afterFile = 0;  // 1-based: after the k-th report
    std::function<void(Snapshot&)> apply;
};

// How the output folder's file system compares names.
enum class NameCase {
    Exact,
    // FAT and exFAT: "IMG2.JPG" is the entry "img2.jpg", and which of the two
    // spellings a replaced entry keeps is the file system's choice. Names
    // below the output folder are then compared with ASCII letters folded,
    // which is all the names of these tests need.
    Folded,
};

// inFolder and outFolder are relative to the snapshots' root ("" for the root).
// Returns what is wrong, or the empty text.
inline std::string CheckRun(const Snapshot& before, const Snapshot& afterAsTaken,
                            const std::vector<ReportedFile>& files, const std::string& inFolder,
                            const std::string& outFolder,
                            const std::vector<OutsideChange>& changes = {},
                            NameCase outputCase = NameCase::Exact) {
    auto fold = [&](std::string path) {
        const std::string prefix = outFolder.empty() ? std::string() : outFolder + "/";
        if (outputCase == NameCase::Folded && path.starts_with(prefix)) {
            for (std::size_t i = prefix.size(); i < path.size(); ++i) {
                if (path[i] >= 'A' && path[i] <= 'Z') path[i] = char(path[i] - 'A' + 'a');
            }
        }
        return path;
    };
    auto folded = [&](const Snapshot& snapshot) {
        Snapshot result;
        for (const auto& [path, entry] : snapshot) result[fold(path)] = entry;
        return result;
    };
    auto join = [&](const std::string& folder, const std::string& name) {
        return fold(folder.empty() ? name : folder + "/" + name);
    };
    std::ostringstream problems;
    Snapshot expected = folded(before);
    const Snapshot after = folded(afterAsTaken);
    for (std::size_t k = 0; k < files.size(); ++k) {
        const ReportedFile& f = files[k];
        if (f.outcome.done) {
            const auto source = expected.find(join(inFolder, f.inputName));
            if (source == expected.end()) {
                problems << "reported done but no source: " << f.inputName << "\n";
            } else {
                SnapshotEntry moved = source->second;
                if (f.mode == TransferMode::Move) {
                    expected.erase(source);
                } else if (moved.kind == SnapshotEntry::Kind::Link) {
                    // A copy reads through a link: the target is a plain file
                    // holding what the link led to before the run.
                    if (!moved.leadsToFile)
                        problems << "copied through a link to no file: " << f.inputName << "\n";
                    moved = SnapshotEntry{SnapshotEntry::Kind::File, moved.through};
                }
                expected[join(outFolder, f.newName)] = moved;
            }
        } else if (f.outcome.failure == FileFailure::None) {
            problems << "failed without a reason: " << f.inputName << "\n";
        }
        for (const OutsideChange& change : changes) {
            if (change.afterFile == k + 1) change.apply(expected);
        }
    }
    for (const auto& [path, entry] : after) {
        const auto it = expected.find(path);
        if (it == expected.end()) {
            problems << "unexpected entry: " << path << "\n";
        } else if (!(it->second == entry)) {
            problems << "changed or incomplete: " << path << "\n";
        }
    }
    for (const auto& [path, entry] : expected) {
        if (!after.contains(path)) problems << "missing: " << path << "\n";
    }
    return problems.str();
}

}  // namespace kestrin::testing
