/*
 * A hash table with linear probing whose slots hold list positions plus one, names being compared
 * through the list itself. Insert keeps it at most half full, so a free slot ends every
 * unsuccessful probe in Place and Find. The list must outlive the index.
 */
#include "fileops/name_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace kestrin {

NameIndex::NameIndex(const NameList& keys, std::size_t capacity) : keys_(keys) {
    // At most half full: a look finds its name or a free slot within a few.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, capacity * 2));
    slots_.assign(slots, 0);
    // The slot count is a power of two, so masking wraps a probe round to slot 0.
    mask_ = slots - 1;
}

void NameIndex::Insert(std::size_t i) {
    // With 16 slots and 8 names held, (8 + 1) * 2 is 18, so the table doubles first.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    Place(static_cast<std::uint32_t>(i + 1));
}

void NameIndex::Place(std::uint32_t slot) {
    const std::string_view key = keys_[slot - 1];
    for (std::size_t at = std::hash<std::string_view>()(key) & mask_;; at = (at + 1) & mask_) {
        if (slots_[at] == 0) {
            slots_[at] = slot;
            ++count_;
            return;
        }
        if (keys_[slots_[at] - 1] == key) return;
    }
}

void NameIndex::Grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    // Place counts each name again.
    count_ = 0;
    for (const std::uint32_t slot : old) {
        if (slot != 0) Place(slot);
    }
}

std::optional<std::size_t> NameIndex::Find(std::string_view key) const {
    for (std::size_t at = std::hash<std::string_view>()(key) & mask_;; at = (at + 1) & mask_) {
        if (slots_[at] == 0) return std::nullopt;
        if (keys_[slots_[at] - 1] == key) return slots_[at] - 1;
    }
}

}  // namespace kestrin
