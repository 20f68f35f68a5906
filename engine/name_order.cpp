#include "engine/name_order.h"

#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

using namespace name_order_detail;

// One name as the sort moves it: its first sixteen bytes folded, in byte
// order and padded with zero bytes (which no file name holds, so a name
// that ends first compares smaller, as NameOrderLess has it), and where its
// bytes are. Most comparisons are settled by the key alone, without reaching
// into the names.
struct SortEntry {
    std::uint64_t key[2];
    // A list holds at most 4 GiB, so 40 bits reach every offset.
    std::uint64_t offset : 40;
    std::uint64_t length : 24;
};
constexpr std::uint64_t kMaxLength = (std::uint64_t{1} << 24) - 1;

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

// For names longer than any file system allows: a plain sort of copies.
void SortCopies(NameList& names) {
    std::vector<std::string> copies = names.Strings();
    std::sort(copies.begin(), copies.end(), NameOrderLess);
    names = NameList(copies);
}

}  // namespace

void SortInNameOrder(NameList& names) {
    const std::size_t count = names.size();
    const std::string_view bytes = names.bytes_;
    std::vector<SortEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = names[i];
        if (name.size() > kMaxLength) return SortCopies(names);
        entries.push_back({{KeyWord(name, 0), KeyWord(name, 8)},
                           static_cast<std::uint64_t>(name.data() - bytes.data()), name.size()});
    }
    // The entries say where every name is; the ends are written anew below.
    std::vector<std::uint32_t>().swap(names.ends_);
    auto nameOf = [bytes](const SortEntry& entry) {
        return bytes.substr(entry.offset, entry.length);
    };
    std::sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
        return NameOrderLess(nameOf(a), nameOf(b));
    });
    std::string sorted;
    sorted.reserve(bytes.size());
    names.ends_.reserve(count);
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
#if defined(__GNUC__)
        // The names are read in an order of their own: ask for them early.
        if (i + kAhead < count) __builtin_prefetch(bytes.data() + entries[i + kAhead].offset);
#endif
        sorted.append(nameOf(entries[i]));
        names.ends_.push_back(static_cast<std::uint32_t>(sorted.size()));
    }
    names.bytes_ = std::move(sorted);
}

}  // namespace kestrin
