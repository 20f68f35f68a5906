#pragma once
// The files a run has written, so that no later file of it replaces one:
// by name (as the output file system compares names) and by identity. Kept
// compactly for runs of a million files: the names' bytes packed in one
// list with a table of four-byte positions, the identities as the inodes
// of the output folder's device in a flat table; each freed in a few
// blocks at the end. Inside the file layer only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/name_list.h"
#include "fileops/name_index.h"
#include "fileops/platform_files.h"

namespace kestrin::run_detail {

class WrittenFiles {
  public:
    WrittenFiles() = default;
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;

    // The run has written the file of that identity under name key.
    void Note(platform::FileIdentity written, std::string_view key);
    bool HasName(std::string_view key) const { return names_.Find(key).has_value(); }
    bool HasIdentity(platform::FileIdentity identity) const;

  private:
    void PlaceInode(std::uint64_t inode);

    NameList keys_;
    NameIndex names_{keys_, 0};
    // The inodes of the first device met, 0 marking a free slot; others
    // (a second device seen through the output folder) apart.
    std::uint64_t device_ = 0;
    bool deviceKnown_ = false;
    std::vector<std::uint64_t> inodes_;
    std::size_t inodeCount_ = 0;
    std::unordered_set<platform::FileIdentity, platform::FileIdentityHash> elsewhere_;
};

}  // namespace kestrin::run_detail
