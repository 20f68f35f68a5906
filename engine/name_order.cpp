#include "engine/name_order.h"

#include <algorithm>
#include <bit>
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

unsigned KeyByte(const SortEntry& entry, int at) {
    return static_cast<unsigned>(entry.key[at >> 3] >> (56 - 8 * (at & 7))) & 0xFF;
}

// Sorts the entries whose keys agree before byte at: into 256 buckets by that
// byte, in place, then each bucket by the next byte, most significant first.
// Small buckets, and names whose sixteen key bytes all agree, go to a
// comparison sort that looks at the whole names.
// The first key byte, from at on, in which some entry differs from the
// first one; 16 when they all agree.
int FirstDifferingByte(const SortEntry* first, const SortEntry* last, int at) {
    std::uint64_t differ[2] = {0, 0};
    for (const SortEntry* entry = first + 1; entry != last; ++entry) {
        differ[0] |= entry->key[0] ^ first->key[0];
        differ[1] |= entry->key[1] ^ first->key[1];
    }
    // Bytes before at agree already; keep only those from at on.
    if (at < 8) {
        differ[0] &= ~std::uint64_t{0} >> (8 * at);
    } else {
        differ[0] = 0;
        differ[1] &= ~std::uint64_t{0} >> (8 * (at - 8));
    }
    if (differ[0] != 0) return std::countl_zero(differ[0]) / 8;
    if (differ[1] != 0) return 8 + std::countl_zero(differ[1]) / 8;
    return 16;
}

template <typename Less>
void RadixSort(SortEntry* first, SortEntry* last, int at, const Less& less) {
    constexpr std::ptrdiff_t kSmall = 64;
    if (last - first < kSmall || at == 16) return std::sort(first, last, less);
    // A byte all entries share puts them in one bucket: pass over it.
    at = FirstDifferingByte(first, last, at);
    if (at == 16) return std::sort(first, last, less);
    std::size_t count[256] = {};
    for (const SortEntry* entry = first; entry != last; ++entry) ++count[KeyByte(*entry, at)];
    std::size_t next[256];
    std::size_t end[256];
    std::size_t sum = 0;
    for (int b = 0; b < 256; ++b) {
        next[b] = sum;
        sum += count[b];
        end[b] = sum;
    }
    // Each entry is swapped straight into the bucket its byte names.
    for (unsigned b = 0; b < 256; ++b) {
        while (next[b] < end[b]) {
            SortEntry entry = first[next[b]];
            for (unsigned to = KeyByte(entry, at); to != b; to = KeyByte(entry, at)) {
                std::swap(entry, first[next[to]++]);
            }
            first[next[b]++] = entry;
        }
    }
    std::size_t begin = 0;
    for (int b = 0; b < 256; ++b) {
        if (count[b] > 1) RadixSort(first + begin, first + begin + count[b], at + 1, less);
        begin += count[b];
    }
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
                           static_cast<std::uint64_t>(name.data() - bytes.data()),
                           name.size()});
    }
    // The entries say where every name is; the ends are written anew below.
    std::vector<std::uint32_t>().swap(names.ends_);
    auto nameOf = [bytes](const SortEntry& entry) {
        return bytes.substr(entry.offset, entry.length);
    };
    const auto less = [&](const SortEntry& a, const SortEntry& b) {
        if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
        return NameOrderLess(nameOf(a), nameOf(b));
    };
    RadixSort(entries.data(), entries.data() + entries.size(), 0, less);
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

NameList MergeInNameOrder(std::vector<NameList>& sortedLists) {
    if (sortedLists.size() == 1) return std::move(sortedLists.front());
    std::size_t count = 0, bytes = 0;
    for (const NameList& list : sortedLists) count += list.size(), bytes += list.ByteCount();
    NameList merged;
    merged.Reserve(count, bytes);
    // A heap of the lists not yet emptied, the one whose next name comes first
    // on top; each list is read from its start to its end.
    std::vector<std::size_t> next(sortedLists.size(), 0);
    std::vector<std::size_t> heap;
    for (std::size_t i = 0; i < sortedLists.size(); ++i) {
        if (!sortedLists[i].empty()) heap.push_back(i);
    }
    const auto head = [&](std::size_t list) { return sortedLists[list][next[list]]; };
    const auto later = [&](std::size_t a, std::size_t b) {
        return NameOrderLess(head(b), head(a));
    };
    std::make_heap(heap.begin(), heap.end(), later);
    while (!heap.empty()) {
        const std::size_t first = heap.front();
        merged.PushBack(head(first));
        if (next[first] + 1 == sortedLists[first].size()) {
            // Its last name taken: the list leaves the heap (while its head
            // is still a name to compare) and is freed.
            std::pop_heap(heap.begin(), heap.end(), later);
            heap.pop_back();
            sortedLists[first] = NameList();
            continue;
        }
        ++next[first];
        // The top's next name moves down to its place.
        std::size_t at = 0;
        for (;;) {
            const std::size_t left = 2 * at + 1;
            if (left >= heap.size()) break;
            std::size_t child = left;
            if (left + 1 < heap.size() && later(heap[left], heap[left + 1])) child = left + 1;
            if (!later(heap[at], heap[child])) break;
            std::swap(heap[at], heap[child]);
            at = child;
        }
    }
    return merged;
}

}  // namespace kestrin
