#pragma once
// The order of the input list: alphabetical without regard to ASCII letter
// case; names that differ only in case (possible on POSIX) are ordered by
// their bytes, so the order is total and the same everywhere.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/name_list.h"

namespace kestrin {
namespace name_order_detail {

inline std::uint64_t LoadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Every byte of word from 'A' to 'Z' turned into its small letter; other
// bytes, those of multi-byte characters among them, stay as they are.
inline std::uint64_t FoldedWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const std::uint64_t low7 = word & ~kHighBits;
    const std::uint64_t atLeastA = low7 + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;
    const std::uint64_t capital = (atLeastA ^ pastZ) & ~word & kHighBits;
    return word | (capital >> 2);
}

// The word with its first byte most significant, so words compare as the
// bytes they hold.
inline std::uint64_t InByteOrder(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) return word;
#if defined(__GNUC__)
    return __builtin_bswap64(word);
#else
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i, word >>= 8) swapped = (swapped << 8) | (word & 0xFF);
    return swapped;
#endif
}

inline unsigned char FoldedByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 0x20) : u;
}

}  // namespace name_order_detail

// The comparison of two names; bytes that are equal are passed over eight
// at a time.
inline bool NameOrderLess(std::string_view a, std::string_view b) {
    using namespace name_order_detail;
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        const std::uint64_t wa = LoadWord(a.data() + i);
        const std::uint64_t wb = LoadWord(b.data() + i);
        if (wa == wb) continue;
        const std::uint64_t fa = FoldedWord(wa);
        const std::uint64_t fb = FoldedWord(wb);
        if (fa != fb) return InByteOrder(fa) < InByteOrder(fb);
    }
    for (; i < common; ++i) {
        const unsigned char fa = FoldedByte(a[i]);
        const unsigned char fb = FoldedByte(b[i]);
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Equal but for letter case: capitals first, as their bytes compare.
    return a < b;
}

// Puts the names in the order NameOrderLess gives.
void SortInNameOrder(NameList& names);

// The names of lists each in that order, as one list in that order. The
// lists are emptied as their names are taken.
NameList MergeInNameOrder(std::vector<NameList>& sortedLists);

}  // namespace kestrin
