#include "engine/num_setting.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrin {

std::int16_t ReadNumSetting(std::string_view text, NumSettingName setting, const Locale& locale) {
    if (text.empty()) throw NumSettingError(setting, NumSettingProblem::Empty);
    const std::optional<double> value = locale.ReadNumber(text);
    if (!value || !std::isfinite(*value))
        throw NumSettingError(setting, NumSettingProblem::NotANumber);
    // nearbyint rounds in the current mode, which is to-nearest with ties to even
    // unless someone changed it; set it so the rule holds either way.
    const int oldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(*value);
    std::fesetround(oldMode);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw NumSettingError(setting, NumSettingProblem::OutOfRange);
    }
    return static_cast<std::int16_t>(rounded);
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
