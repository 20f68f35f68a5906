#pragma once
// The numbering settings of "%N" and how they are read.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale.h"

namespace kestrin {

// The three settings as the user left them in their boxes.
struct NumSetting {
    std::string start = "1";
    std::string step = "1";
    std::string numLen = "1";

    bool operator==(const NumSetting&) const = default;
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
// the nearest integer (a tie to even) from its decimal digits, however many
// there are, and then within -32768..32767. Throws NumSettingError naming the
// setting otherwise.
std::int16_t ReadNumSetting(std::string_view text, NumSettingName setting, const Locale& locale);

// The text of "%N" for one entry: Start + Step x index, with zeros put in
// front up to Num Len characters. The settings are read the first time a
// number is wanted (Step, then Start, then Num Len) and then kept; a setting
// that cannot be read throws its NumSettingError at every request.
class RunningNumber {
  public:
    RunningNumber(const NumSetting& settings, const Locale& locale)
        : settings_(settings), locale_(locale) {}

    void AppendText(std::int64_t index, std::string& out);
    std::string Text(std::int64_t index) {
        std::string text;
        AppendText(index, text);
        return text;
    }

  private:
    void Read();

    const NumSetting& settings_;
    const Locale& locale_;
    bool read_ = false;
    std::optional<NumSettingError> error_;
    std::int64_t start_ = 0, step_ = 0, numLen_ = 0;
};

}  // namespace kestrin
