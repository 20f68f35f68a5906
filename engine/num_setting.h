#pragma once
// The numbering settings of "%N" and how they are read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/locale.h"

namespace kestrin {

// The three settings as the user left them in their boxes.
struct NumSetting {
    std::string start = "1";
    std::string step = "1";
    std::string numLen = "1";
};

// A setting that cannot be read as a 16-bit signed integer.
class NumSettingError : public std::runtime_error {
  public:
    NumSettingError(std::string setting, std::string why);
    // "Start", "Step" or "Num Len".
    const std::string& Setting() const { return setting_; }
    // Why it was refused, e.g. "is empty".
    const std::string& Why() const { return why_; }

  private:
    std::string setting_;
    std::string why_;
};

// Reads one setting: a number as the locale writes it, a fraction rounded to
// the nearest integer (a tie to even), within -32768..32767. Throws
// NumSettingError naming the setting otherwise.
std::int16_t ReadNumSetting(std::string_view text, const std::string& settingName,
                            const Locale& locale);

}  // namespace kestrin
