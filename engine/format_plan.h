#pragma once
// A format read once for a whole preview: its literal texts and its
// placeholders in order, so each new name is written in one pass.
//
// Writing a name in one pass gives what the step-by-step expansion gives as
// long as no step can find a placeholder that an earlier step made. A step
// can only find one where a "%" meets a letter after a text was put in: when
// a text put in holds a "%" (a name, the date or the time), or when a "%" of
// the format stands right before a placeholder. The plan says which, and the
// preview takes the step-by-step way for those names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale.h"
#include "engine/num_setting.h"

namespace kestrin {

class FormatPlan {
  public:
    explicit FormatPlan(std::string_view format);

    // A "%" of the format stands right before a placeholder: every name takes
    // the step-by-step way.
    bool StepByStepOnly() const { return stepByStepOnly_; }
    bool UsesDate() const { return usesDate_; }
    bool UsesTime() const { return usesTime_; }

    // Writes the new name of name into out (replacing what it held) and
    // returns true, or returns false when a text put in would hold a "%" and
    // the name must take the step-by-step way. Throws NumSettingError as the
    // expansion does.
    bool Expand(std::string_view name, std::int64_t index, RunningNumber& number,
                std::string_view dateText, std::string_view timeText, const Locale& locale,
                std::string& out) const;

  private:
    enum class Part : std::uint8_t { Literal, BaseName, Extension, Number, Date, Time };
    struct Piece {
        Part part;
        std::string text;  // of a literal
    };

    // The placeholder "%" + letter stands for, if any.
    static std::optional<Part> PlaceholderPart(char letter);

    std::vector<Piece> pieces_;
    bool baseInCapitals_ = false;
    bool extensionInCapitals_ = false;
    bool usesDate_ = false;
    bool usesTime_ = false;
    bool stepByStepOnly_ = false;
};

}  // namespace kestrin
