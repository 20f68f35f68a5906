#include "engine/new_name_check.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace kestrin {
namespace {

constexpr std::size_t kMaxNameBytes = 255;

bool IsWindowsReservedName(std::string_view name) {
    // The device names are reserved with any extension: "con.txt" too.
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string upper(stem);
    for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

std::string WindowsReason(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            return "holds a character that file names may not contain";
        }
    }
    if (name.back() == '.' || name.back() == ' ') return "ends in a dot or a space";
    if (IsWindowsReservedName(name)) return "is a reserved device name";
    return {};
}

}  // namespace

std::string UnusableNameReason(std::string_view name, NamingRules rules) {
    if (name.empty()) return "is empty";
    if (name == "." || name == "..") return "is not a usable file name";
    if (name.size() > kMaxNameBytes) return "is longer than 255 bytes";
    if (name.find('\0') != std::string_view::npos || name.find('/') != std::string_view::npos) {
        return "holds a character that file names may not contain";
    }
    return rules == NamingRules::Windows ? WindowsReason(name) : std::string();
}

std::vector<NewNameCheck> CheckNewNames(const std::vector<std::string>& names, const Locale& locale,
                                        NamingRules rules) {
    std::vector<NewNameCheck> checks(names.size());
    std::vector<std::string> folded;
    if (rules == NamingRules::Windows) {
        folded.reserve(names.size());
        for (const std::string& name : names) folded.push_back(locale.ToUpper(name));
    }
    const std::vector<std::string>& keys = folded.empty() ? names : folded;

    // The first index of each key; a repeat marks both it and the first.
    std::unordered_map<std::string_view, std::size_t> firstIndex;
    firstIndex.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        checks[i].unusableReason = UnusableNameReason(names[i], rules);
        const auto [it, inserted] = firstIndex.try_emplace(keys[i], i);
        if (!inserted) {
            checks[i].collides = true;
            checks[it->second].collides = true;
        }
    }
    return checks;
}

}  // namespace kestrin
