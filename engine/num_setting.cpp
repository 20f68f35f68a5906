#include "engine/num_setting.h"

#include <cfenv>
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

}  // namespace kestrin
