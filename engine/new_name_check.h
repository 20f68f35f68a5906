#pragma once
// Which new names cannot be file names, and which collide with each other.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale.h"
#include "engine/name_list.h"

namespace kestrin {

// The naming rules of a file system family. POSIX names are compared exactly;
// Windows names ignore letter case and forbid more characters and names.
// MemoryCard is POSIX on a file system that refuses the names FAT and exFAT
// refuse: \ : ? * " < > |, a control character, a trailing dot or space.
// Its names are compared exactly here, as on POSIX.
enum class NamingRules { Posix, Windows, MemoryCard };

// The rules of the file systems the program runs on, before it has looked
// at the output folder.
inline constexpr NamingRules kPlatformRules = NamingRules::Posix;

// Why a name cannot be a file name.
enum class NameProblem : std::uint8_t {
    None,
    Empty,
    DotOrDotDot,
    TooLong,
    ForbiddenCharacter,
    EndsInDotOrSpace,
    ReservedDevice,
};

NameProblem ProblemOfName(std::string_view name, NamingRules rules = kPlatformRules);
// The words for a problem ("is empty"); empty for NameProblem::None.
std::string_view ProblemText(NameProblem problem);

// Why name cannot be a file name under these rules; empty when it can.
inline std::string_view UnusableNameReason(std::string_view name,
                                           NamingRules rules = kPlatformRules) {
    return ProblemText(ProblemOfName(name, rules));
}

// A date or time text as it goes into new names: every character that no
// name may hold under rules ("/" and "\" under any rules; under Windows and
// MemoryCard rules also : ? * " < > | and the control characters) becomes "-".
std::string UsableClockText(std::string_view text, NamingRules rules = kPlatformRules);

struct NewNameCheck {
    bool collides = false;  // another entry has the same new name
    NameProblem problem = NameProblem::None;

    std::string_view UnusableReason() const { return ProblemText(problem); }
    bool Usable() const { return problem == NameProblem::None; }
};

// One check per name, in the same order. Names compare as the rules compare
// them (Windows: capitals of both, as the locale writes them).
std::vector<NewNameCheck> CheckNewNames(const NameList& names, const Locale& locale,
                                        NamingRules rules = kPlatformRules);

}  // namespace kestrin
