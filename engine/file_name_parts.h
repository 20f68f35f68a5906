#pragma once
// Splitting file names at their last dot, and joining folders with names.
// Texts are UTF-8 byte strings; "." and the separators are ASCII, so the
// byte scans below never cut a multi-byte character.

#include <string>
#include <string_view>

namespace kestrin {

// The separator of folders on this platform.
#ifdef _WIN32
inline constexpr char kNativeSeparator = '\\';
#else
inline constexpr char kNativeSeparator = '/';
#endif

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

// Cuts the text before its first NUL character, in place, and returns the result.
// One of the designed routines; only the tests and the fuzz targets call it today.
std::string TrimAtNul(std::string& text);

// The path with "\" appended unless it already ends in one ("" gives "\").
// One of the designed routines; only the tests and the fuzz targets call it today;
// the program uses WithTrailingSeparator.
std::string WithTrailingBackslash(std::string_view path);

// The same rule with the platform's own separator: "/" on POSIX, "\" on Windows.
std::string WithTrailingSeparator(std::string_view path);

}  // namespace kestrin
