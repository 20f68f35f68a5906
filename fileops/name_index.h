#pragma once
// Where a name stands in a list of names: a table of positions into the
// list, four bytes a slot, with no copy of the names and no allocation per
// name, for lists of a million names.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/name_list.h"

namespace kestrin {

class NameIndex {
  public:
    // An empty index of names of keys, with room for capacity of them.
    NameIndex(const NameList& keys, std::size_t capacity);
    // The name at position i of the list; a second name equal to one in
    // the index already is not found apart from it.
    void Insert(std::size_t i);
    // The position of a name equal to key, where one was inserted.
    std::optional<std::size_t> Find(std::string_view key) const;

  private:
    void Place(std::uint32_t slot);
    void Grow();

    const NameList& keys_;
    std::size_t count_ = 0;
    std::vector<std::uint32_t> slots_;  // position + 1; 0 is free
    std::size_t mask_ = 0;
};

}  // namespace kestrin
