#include "engine/num_setting.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace kestrin {

NumSettingError::NumSettingError(std::string setting, std::string why)
    : std::runtime_error(setting + " " + why), setting_(std::move(setting)), why_(std::move(why)) {}

std::int16_t ReadNumSetting(std::string_view text, const std::string& settingName,
                            const Locale& locale) {
    if (text.empty()) throw NumSettingError(settingName, "is empty");
    const std::optional<double> value = locale.ReadNumber(text);
    if (!value || !std::isfinite(*value)) throw NumSettingError(settingName, "is not a number");
    // nearbyint rounds in the current mode, which is to-nearest with ties to even
    // unless someone changed it; set it so the rule holds either way.
    const int oldMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(*value);
    std::fesetround(oldMode);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        throw NumSettingError(settingName, "is outside -32768 to 32767");
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace kestrin
