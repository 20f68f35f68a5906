#pragma once
// The numbering settings of "%N" and how they are read.

#include <cstdint>
#include <exception>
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

// Which of the three settings.
enum class NumSettingName { Start, Step, NumLen };

// Why a setting cannot be read.
enum class NumSettingProblem { Empty, NotANumber, OutOfRange };

// A setting that cannot be read as a 16-bit signed integer. The words for
// the user are the window's.
class NumSettingError : public std::exception {
  public:
    NumSettingError(NumSettingName setting, NumSettingProblem problem)
        : setting_(setting), problem_(problem) {}
    NumSettingName Setting() const { return setting_; }
    NumSettingProblem Problem() const { return problem_; }
    const char* what() const noexcept override { return "unreadable numbering setting"; }

  private:
    NumSettingName setting_;
    NumSettingProblem problem_;
};

// Reads one setting: a number as the locale writes it, a fraction rounded to
// the nearest integer (a tie to even), within -32768..32767. Throws
// NumSettingError naming the setting otherwise.
std::int16_t ReadNumSetting(std::string_view text, NumSettingName setting, const Locale& locale);

}  // namespace kestrin
