#pragma once
// Which new names cannot be file names, and which collide with each other.

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale.h"

namespace kestrin {

// The naming rules of a file system family. POSIX names are compared exactly;
// Windows names ignore letter case and forbid more characters and names.
enum class NamingRules { Posix, Windows };

#ifdef _WIN32
inline constexpr NamingRules kPlatformRules = NamingRules::Windows;
#else
inline constexpr NamingRules kPlatformRules = NamingRules::Posix;
#endif

// Why name cannot be a file name under these rules; empty when it can.
std::string UnusableNameReason(std::string_view name, NamingRules rules = kPlatformRules);

struct NewNameCheck {
    bool collides = false;       // another entry has the same new name
    std::string unusableReason;  // empty when the name is usable
};

// One check per name, in the same order. Names compare as the rules compare
// them (Windows: capitals of both, as the locale writes them).
std::vector<NewNameCheck> CheckNewNames(const std::vector<std::string>& names, const Locale& locale,
                                        NamingRules rules = kPlatformRules);

}  // namespace kestrin
