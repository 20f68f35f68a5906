/*
 * Answers whether a name or an inode was already written, and puts off the cost of hash tables
 * until the first such question. Before it, Note sets a bit and appends to a list; HasName and
 * HasIdentity each build their own table once, and Note then feeds that table directly. The
 * lookups are const yet fill mutable tables, so two at once need a lock outside. Names are drawn
 * through keyOf_ late, so it must still give a position's key long after Note.
 */
#include "fileops/written_files.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace kestrin::run_detail {
namespace {

std::size_t InodeSlot(std::uint64_t inode, std::size_t mask) {
    // The mask works as a remainder only while the table's size is a power of two.
    return static_cast<std::size_t>((inode * 0x9E3779B97F4A7C15ULL) >> 17) & mask;
}

constexpr std::size_t kBitsPerWord = 64;

}  // namespace

WrittenFiles::WrittenFiles(KeyOf keyOf, std::int64_t count) : keyOf_(std::move(keyOf)) {
    const auto files = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    positions_.assign(files / kBitsPerWord + 1, 0);
    // Only reserved: a page counts once an inode is written into it.
    smallInodes_.reserve(files);
}

void WrittenFiles::Note(platform::FileIdentity written, std::int64_t position) {
    if (position >= 0) {
        const auto at = static_cast<std::size_t>(position);
        if (at / kBitsPerWord >= positions_.size()) positions_.resize(at / kBitsPerWord + 1, 0);
        std::uint64_t& word = positions_[at / kBitsPerWord];
        const std::uint64_t bit = std::uint64_t{1} << (at % kBitsPerWord);
        // A position noted twice adds its name once. Once the names are indexed, nothing reads the
        // bits again, so the name must go in here.
        if ((word & bit) == 0) {
            word |= bit;
            if (namesIndexed_) AddName(position);
        }
    }
    // Zero means a free slot in the table, so it can't be stored as an inode.
    if (written.inode == 0) return;
    if (!deviceKnown_) {
        device_ = written.device;
        deviceKnown_ = true;
    }
    if (written.device != device_) {
        elsewhere_.insert(written);
    } else if (inodesIndexed_) {
        PlaceInode(written.inode);
    } else if (written.inode <= std::numeric_limits<std::uint32_t>::max()) {
        smallInodes_.push_back(static_cast<std::uint32_t>(written.inode));
    } else {
        largeInodes_.push_back(written.inode);
    }
}

bool WrittenFiles::HasName(std::string_view key) const {
    if (!namesIndexed_) IndexNames();
    return names_.Find(key).has_value();
}

void WrittenFiles::IndexNames() const {
    namesIndexed_ = true;
    for (std::size_t w = 0; w < positions_.size(); ++w) {
        // Each round clears the lowest set bit: word 1 holding binary 101 gives positions 64 and
        // 66.
        for (std::uint64_t word = positions_[w]; word != 0; word &= word - 1) {
            AddName(static_cast<std::int64_t>(w * kBitsPerWord + std::countr_zero(word)));
        }
    }
}

void WrittenFiles::AddName(std::int64_t position) const {
    const std::string key = keyOf_(position);
    if (names_.Find(key)) return;
    keys_.PushBack(key);
    names_.Insert(keys_.size() - 1);
}

void WrittenFiles::IndexInodes() const {
    inodesIndexed_ = true;
    const std::size_t listed = smallInodes_.size() + largeInodes_.size();
    // Room for twice the inodes, rounded up to a power of two: 100 listed give 202, so 256 slots,
    // and placing them never grows the table.
    inodes_.assign(std::bit_ceil(std::max<std::size_t>(64, listed * 2 + 2)), 0);
    for (const std::uint32_t inode : smallInodes_) PlaceInode(inode);
    for (const std::uint64_t inode : largeInodes_) PlaceInode(inode);
    smallInodes_ = {};
    largeInodes_ = {};
}

void WrittenFiles::PlaceInode(std::uint64_t inode) const {
    // At most half the slots are taken: with 32 of 64 in use, the next call doubles to 128 and
    // places the old inodes anew, since their slots depend on the mask.
    if ((inodeCount_ + 1) * 2 > inodes_.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, inodes_.size() * 2), 0);
        old.swap(inodes_);
        inodeCount_ = 0;
        for (const std::uint64_t kept : old) {
            if (kept != 0) PlaceInode(kept);
        }
    }
    std::uint64_t& slot = inodes_[SlotOf(inode)];
    if (slot == 0) {
        slot = inode;
        ++inodeCount_;
    }
}

std::size_t WrittenFiles::SlotOf(std::uint64_t inode) const {
    const std::size_t mask = inodes_.size() - 1;
    // The probing ends because a free slot always remains.
    std::size_t at = InodeSlot(inode, mask);
    while (inodes_[at] != inode && inodes_[at] != 0) at = (at + 1) & mask;
    return at;
}

bool WrittenFiles::HasIdentity(platform::FileIdentity identity) const {
    if (identity.inode == 0 || !deviceKnown_) return false;
    if (identity.device != device_) return elsewhere_.contains(identity);
    if (!inodesIndexed_) IndexInodes();
    return inodes_[SlotOf(identity.inode)] == identity.inode;
}

}  // namespace kestrin::run_detail
