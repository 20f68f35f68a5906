#include "engine/num_setting.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace kestrin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number rounded to a whole one: its value, or that it is not a 16-bit
// signed integer.
struct Rounded {
    bool outOfRange = false;
    std::int16_t value = 0;
};

// A number in C notation rounded to the nearest integer, a tie to even, from
// its digits: no binary fraction comes between. Nothing when the text is not
// such a number.
std::optional<Rounded> RoundDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // The digits of the number without its point, and how many of them stand
    // before it.
    std::string digits;
    std::int64_t point = 0;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits += text[i];
            if (!pointSeen) ++point;
        } else if (text[i] == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        // Beyond a billion every exponent means the same here: zero or out of range.
        std::int64_t exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1000000000);
        point += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;

    // The number is now 0.<digits> x 10^point, its first digit not 0.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Rounded{};
    digits.erase(0, first);
    point -= static_cast<std::int64_t>(first);
    // Six digits before the point are 100000 or more.
    if (point > 5) return Rounded{true, 0};
    // Less than 0.1 rounds to 0.
    if (point < 0) return Rounded{};
    const auto whole = static_cast<std::size_t>(point);
    std::int64_t magnitude = 0;
    for (std::size_t k = 0; k < whole; ++k)
        magnitude = magnitude * 10 + (k < digits.size() ? digits[k] - '0' : 0);
    const int next = whole < digits.size() ? digits[whole] - '0' : 0;
    const bool moreAfter =
        whole + 1 < digits.size() && digits.find_first_not_of('0', whole + 1) != std::string::npos;
    if (next > 5 || (next == 5 && (moreAfter || magnitude % 2 == 1))) ++magnitude;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return Rounded{true, 0};
    }
    return Rounded{false, static_cast<std::int16_t>(value)};
}

}  // namespace

std::int16_t ReadNumSetting(std::string_view text, NumSettingName setting, const Locale& locale) {
    if (text.empty()) throw NumSettingError(setting, NumSettingProblem::Empty);
    const std::optional<std::string> number = locale.ReadNumber(text);
    const std::optional<Rounded> rounded = number ? RoundDecimal(*number) : std::nullopt;
    if (!rounded) throw NumSettingError(setting, NumSettingProblem::NotANumber);
    if (rounded->outOfRange) throw NumSettingError(setting, NumSettingProblem::OutOfRange);
    return rounded->value;
}

void RunningNumber::Read() {
    read_ = true;
    try {
        step_ = ReadNumSetting(settings_.step, NumSettingName::Step, locale_);
        start_ = ReadNumSetting(settings_.start, NumSettingName::Start, locale_);
        numLen_ = ReadNumSetting(settings_.numLen, NumSettingName::NumLen, locale_);
    } catch (const NumSettingError& error) {
        error_ = error;
    }
}

void RunningNumber::AppendText(std::int64_t index, std::string& out) {
    if (!read_) Read();
    if (error_) throw *error_;
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, start_ + step_ * index);
    const auto length = static_cast<std::int64_t>(end - digits);
    // Zeros go in front of everything, a minus sign too: "-5" at length 4 is "00-5".
    if (numLen_ > length) out.append(static_cast<std::size_t>(numLen_ - length), '0');
    out.append(digits, end);
}

}  // namespace kestrin
