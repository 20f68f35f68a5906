#include "engine/new_name_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kestrin {
namespace {

constexpr std::size_t kMaxNameBytes = 255;

bool IsWindowsReservedName(std::string_view name) {
    // The device names are reserved with any extension: "con.txt" too.
    const std::string_view stem = name.substr(0, name.find('.'));
    if (stem.size() != 3 && stem.size() != 4) return false;
    char upper[4];
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
    }
    const std::string_view up(upper, stem.size());
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), up) != kDevices.end()) return true;
    return up.size() == 4 && (up.starts_with("COM") || up.starts_with("LPT")) && up[3] >= '1' &&
           up[3] <= '9';
}

// A character Windows, FAT and exFAT refuse in a name.
bool RefusedByWindows(char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

// What Windows refuses but a reserved device name; FAT and exFAT refuse the same.
NameProblem MemoryCardProblem(std::string_view name) {
    if (std::any_of(name.begin(), name.end(), RefusedByWindows))
        return NameProblem::ForbiddenCharacter;
    if (name.back() == '.' || name.back() == ' ') return NameProblem::EndsInDotOrSpace;
    return NameProblem::None;
}

NameProblem WindowsProblem(std::string_view name) {
    if (const NameProblem problem = MemoryCardProblem(name); problem != NameProblem::None)
        return problem;
    if (IsWindowsReservedName(name)) return NameProblem::ReservedDevice;
    return NameProblem::None;
}

// A hash of a name's bytes, eight at a time.
std::uint64_t NameHash(std::string_view name) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    std::uint64_t hash = name.size() * kMultiplier;
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + i, sizeof word);
        hash = (std::rotl(hash, 23) ^ word) * kMultiplier;
    }
    if (i < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, name.size() - i);
        hash = (std::rotl(hash, 23) ^ word) * kMultiplier;
    }
    return hash ^ (hash >> 29);
}

// Marks every name that another one equals. Each slot of the table holds
// the index of the first name of its kind plus one (0 is a free slot) in its
// low bits, and in the bits the index leaves free a piece of that name's
// hash; there are at least twice as many slots as names, found by linear
// probing. Names are compared only where those pieces agree, and the slot
// of a name is fetched a few names ahead.
void MarkCollisions(const NameList& keys, std::vector<NewNameCheck>& checks) {
    const std::size_t count = keys.size();
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * count, 16));
    const std::size_t mask = slots - 1;
    const int indexBits = std::bit_width(count);
    const std::uint32_t indexMask =
        indexBits >= 32 ? 0xFFFFFFFF : (std::uint32_t{1} << indexBits) - 1;
    std::vector<std::uint32_t> table(slots, 0);
    constexpr std::size_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    for (std::size_t i = 0; i < std::min(kAhead, count); ++i) hashes[i] = NameHash(keys[i]);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t hash = hashes[i % kAhead];
        if (i + kAhead < count) {
            const std::uint64_t ahead = NameHash(keys[i + kAhead]);
            hashes[i % kAhead] = ahead;
#if defined(__GNUC__)
            __builtin_prefetch(&table[ahead & mask]);
#endif
        }
        const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32) & ~indexMask;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = table[slot];
            if (held == 0) {
                table[slot] = tag | static_cast<std::uint32_t>(i + 1);
                break;
            }
            if ((held & ~indexMask) != tag) continue;
            const std::size_t first = (held & indexMask) - 1;
            if (keys[first] == keys[i]) {
                checks[i].collides = true;
                checks[first].collides = true;
                break;
            }
        }
    }
}

}  // namespace

NameProblem ProblemOfName(std::string_view name, NamingRules rules) {
    if (name.empty()) return NameProblem::Empty;
    if (name == "." || name == "..") return NameProblem::DotOrDotDot;
    if (name.size() > kMaxNameBytes) return NameProblem::TooLong;
    if (name.find('\0') != std::string_view::npos || name.find('/') != std::string_view::npos) {
        return NameProblem::ForbiddenCharacter;
    }
    switch (rules) {
        case NamingRules::Posix:
            return NameProblem::None;
        case NamingRules::Windows:
            return WindowsProblem(name);
        case NamingRules::MemoryCard:
            return MemoryCardProblem(name);
    }
    return NameProblem::None;
}

std::string UsableClockText(std::string_view text, NamingRules rules) {
    std::string usable(text);
    for (char& c : usable) {
        const bool refused =
            rules == NamingRules::Posix ? c == '/' || c == '\\' || c == '\0' : RefusedByWindows(c);
        if (refused) c = '-';
    }
    return usable;
}

std::string_view ProblemText(NameProblem problem) {
    switch (problem) {
        case NameProblem::None:
            return {};
        case NameProblem::Empty:
            return "is empty";
        case NameProblem::DotOrDotDot:
            return "is not a usable file name";
        case NameProblem::TooLong:
            return "is longer than 255 bytes";
        case NameProblem::ForbiddenCharacter:
            return "holds a character that file names may not contain";
        case NameProblem::EndsInDotOrSpace:
            return "ends in a dot or a space";
        case NameProblem::ReservedDevice:
            return "is a reserved device name";
    }
    return {};
}

std::vector<NewNameCheck> CheckNewNames(const NameList& names, const Locale& locale,
                                        NamingRules rules) {
    std::vector<NewNameCheck> checks(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        checks[i].problem = ProblemOfName(names[i], rules);
    if (rules == NamingRules::Windows) {
        NameList capitals;
        capitals.Reserve(names.size(), names.ByteCount());
        for (const std::string_view name : names) capitals.PushBack(locale.ToUpper(name));
        MarkCollisions(capitals, checks);
    } else {
        MarkCollisions(names, checks);
    }
    return checks;
}

}  // namespace kestrin
