#pragma once
// The files a run has written, so that no later file of it replaces one:
// by name (as the output file system compares names) and by identity. Kept
// in a few bytes a file for runs of a million files: until something is
// first looked up, a bit for each position of the run's lists written and
// the inodes of the output folder's device in a plain list, four bytes
// each where they fit; the tables that find a name or an inode are built
// from those on the first look (the names' keys from the lists), and kept
// from then on. Inside the file layer only.

#include <cstdint>
#include <functional>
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
    // The key of the new name at a position of the run's lists.
    using KeyOf = std::function<std::string(std::int64_t)>;
    // A file noted before under its name: only its identity is added.
    static constexpr std::int64_t kNotedBefore = -1;

    // count: the files of the run's lists, the room kept for their record.
    WrittenFiles(KeyOf keyOf, std::int64_t count);
    WrittenFiles(const WrittenFiles&) = delete;
    WrittenFiles& operator=(const WrittenFiles&) = delete;

    // The run has written the file of that identity under the new name at position.
    void Note(platform::FileIdentity written, std::int64_t position);
    bool HasName(std::string_view key) const;
    bool HasIdentity(platform::FileIdentity identity) const;

  private:
    void IndexNames() const;
    // Adds the key of the new name at position, unless it is there.
    void AddName(std::int64_t position) const;
    // The slot of inode in the table, or the free slot where it would go.
    std::size_t SlotOf(std::uint64_t inode) const;
    void IndexInodes() const;
    void PlaceInode(std::uint64_t inode) const;

    KeyOf keyOf_;
    // The positions written, a bit each.
    std::vector<std::uint64_t> positions_;
    // Built on the first look by name, from the positions written.
    mutable bool namesIndexed_ = false;
    mutable NameList keys_;
    mutable NameIndex names_{keys_, 0};
    // The inodes of the first device met; others (a second device seen
    // through the output folder) apart. Listed until the first look by
    // identity, then in a table where 0 marks a free slot.
    std::uint64_t device_ = 0;
    bool deviceKnown_ = false;
    mutable std::vector<std::uint32_t> smallInodes_;
    mutable std::vector<std::uint64_t> largeInodes_;
    mutable bool inodesIndexed_ = false;
    mutable std::vector<std::uint64_t> inodes_;
    mutable std::size_t inodeCount_ = 0;
    std::unordered_set<platform::FileIdentity, platform::FileIdentityHash> elsewhere_;
};

}  // namespace kestrin::run_detail
