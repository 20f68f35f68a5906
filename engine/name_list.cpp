/*
 * Builds, trims and filters the packed list, with PushBack as the one way names are added here, so
 * its size limit holds for each list built.
 */
#include "engine/name_list.h"

#include <algorithm>
#include <stdexcept>

namespace kestrin {

NameList::NameList(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) PushBack(name);
}

NameList::NameList(const std::vector<std::string>& names) {
    std::size_t bytes = 0;
    for (const std::string& name : names) bytes += name.size();
    Reserve(names.size(), bytes);
    for (const std::string& name : names) PushBack(name);
}

// PushBack calls this before it appends, so the list is unchanged when it throws.
void NameList::ThrowFull() { throw std::length_error("a list of names holds at most 4 GiB"); }

void NameList::Reserve(std::size_t names, std::size_t bytes) {
    ends_.reserve(names);
    bytes_.reserve(bytes);
}

void NameList::ShrinkToFit() {
    // A little room to spare is not worth a copy of every name.
    if (bytes_.capacity() - bytes_.size() > bytes_.size() / 8) bytes_.shrink_to_fit();
    if (ends_.capacity() - ends_.size() > ends_.size() / 8) ends_.shrink_to_fit();
}

// One pass over names and rows together. A repeated or out-of-order row is never matched and
// blocks those after it: {2, 2, 5} drops only row 2.
NameList NameList::Without(const std::vector<int>& ascendingRows) const {
    NameList kept;
    // The min keeps the unsigned subtraction from wrapping when more rows than names are given.
    kept.Reserve(size() - std::min(size(), ascendingRows.size()), bytes_.size());
    auto next = ascendingRows.begin();
    for (std::size_t i = 0; i < size(); ++i) {
        if (next != ascendingRows.end() && static_cast<std::size_t>(*next) == i) {
            ++next;
            continue;
        }
        kept.PushBack((*this)[i]);
    }
    kept.ShrinkToFit();
    return kept;
}

std::vector<std::string> NameList::Strings() const { return {begin(), end()}; }

}  // namespace kestrin
