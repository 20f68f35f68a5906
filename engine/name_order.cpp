#include "engine/name_order.h"

#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

using namespace name_order_detail;

// One name as the sort moves it: its first sixteen bytes folded, in byte
// order and padded with zero bytes (which no file name holds, so a name
// that ends first compares smaller, as NameOrderLess has it), and its place
// in the list. Most comparisons are settled by the key alone, without
// reaching into the names.
struct SortEntry {
    std::uint64_t key[2];
    std::uint32_t index;
};

std::uint64_t KeyWord(std::string_view name, std::size_t at) {
    if (at >= name.size()) return 0;
    std::uint64_t word = 0;
    if (name.size() - at >= 8) {
        word = LoadWord(name.data() + at);
    } else {
        std::memcpy(&word, name.data() + at, name.size() - at);
    }
    return InByteOrder(FoldedWord(word));
}

}  // namespace

NameList SortedInNameOrder(const NameList& names) {
    std::vector<SortEntry> entries(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        entries[i] = {{KeyWord(name, 0), KeyWord(name, 8)}, static_cast<std::uint32_t>(i)};
    }
    std::sort(entries.begin(), entries.end(), [&names](const SortEntry& a, const SortEntry& b) {
        if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
        return NameOrderLess(names[a.index], names[b.index]);
    });
    NameList sorted;
    sorted.Reserve(names.size(), names.ByteCount());
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < entries.size(); ++i) {
#if defined(__GNUC__)
        // The names are read in an order of their own: ask for them early.
        if (i + kAhead < entries.size()) {
            __builtin_prefetch(names[entries[i + kAhead].index].data());
        }
#endif
        sorted.PushBack(names[entries[i].index]);
    }
    return sorted;
}

}  // namespace kestrin
