#pragma once
// The order of the input list: alphabetical without regard to ASCII letter
// case; names that differ only in case (possible on POSIX) are ordered by
// their bytes, so the order is total and the same everywhere.

#include <string_view>

namespace kestrin {

bool NameOrderLess(std::string_view a, std::string_view b);

}  // namespace kestrin
