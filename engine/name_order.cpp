#include "engine/name_order.h"

#include <algorithm>

namespace kestrin {
namespace {

unsigned char Folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + 0x20) : u;
}

}  // namespace

bool NameOrderLess(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char fa = Folded(a[i]);
        const unsigned char fb = Folded(b[i]);
        if (fa != fb) return fa < fb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Equal but for letter case: capitals first, as their bytes compare.
    return a < b;
}

}  // namespace kestrin
