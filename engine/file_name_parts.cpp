#include "engine/file_name_parts.h"

namespace kestrin {
namespace {

// 1-based position of the split point: the last "." at position 2 or later,
// otherwise position 1 whatever stands there (0 for an empty name).
std::size_t SplitPoint(std::string_view name) {
    std::size_t p = name.size();
    while (p > 1 && name[p - 1] != '.') --p;
    return p;
}

bool SplitsAtDot(std::string_view name, std::size_t p) { return p >= 1 && name[p - 1] == '.'; }

}  // namespace

FileNameParts SplitFileName(std::string_view name) {
    const std::size_t p = SplitPoint(name);
    if (!SplitsAtDot(name, p)) return {name, {}};
    return {name.substr(0, p - 1), name.substr(p)};
}

std::string FileBaseName(std::string_view name) { return std::string(SplitFileName(name).base); }

std::string FileExtension(std::string_view name) {
    return std::string(SplitFileName(name).extension);
}

std::string WithTrailingSeparator(std::string_view path) {
    std::string result(path);
    if (result.empty() || result.back() != kSeparator) result.push_back(kSeparator);
    return result;
}

}  // namespace kestrin
