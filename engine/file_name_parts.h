#pragma once
// Splitting file names at their last dot, and joining folders with names.
// Texts are UTF-8 byte strings; "." and the separators are ASCII, so the
// byte scans below never cut a multi-byte character.

#include <string>
#include <string_view>

namespace kestrin {

// The separator of folders.
inline constexpr char kSeparator = '/';

// A name split at the dot FileBaseName and FileExtension split at; both
// parts view the name.
struct FileNameParts {
    std::string_view base;
    std::string_view extension;
};
FileNameParts SplitFileName(std::string_view name);

// The name without its extension and the dot before it. The last dot decides;
// a dot in the first position counts only when the name has no other dot.
std::string FileBaseName(std::string_view name);

// The text after the dot at which FileBaseName splits; empty when there is none.
std::string FileExtension(std::string_view name);

// The path with "/" appended unless it already ends in one ("" gives "/").
std::string WithTrailingSeparator(std::string_view path);

}  // namespace kestrin
