#include "engine/preview_build.h"

#include <algorithm>

#include "engine/format_expansion.h"

namespace kestrin {
namespace {

// The settings do not change during a build, so each text is read through
// the locale once; case mapping goes to the locale every time.
class NumbersReadOnce : public Locale {
  public:
    explicit NumbersReadOnce(const Locale& locale) : locale_(locale) {}

    std::optional<double> ReadNumber(std::string_view text) const override {
        for (const auto& [seen, value] : read_) {
            if (seen == text) return value;
        }
        std::optional<double> value = locale_.ReadNumber(text);
        read_.emplace_back(std::string(text), value);
        return value;
    }
    std::string ToUpper(std::string_view text) const override { return locale_.ToUpper(text); }
    std::string ToLower(std::string_view text) const override { return locale_.ToLower(text); }

  private:
    const Locale& locale_;
    mutable std::vector<std::pair<std::string, std::optional<double>>> read_;
};

}  // namespace

bool PreviewResult::HasDuplicates() const {
    return std::any_of(checks.begin(), checks.end(),
                       [](const NewNameCheck& check) { return check.collides; });
}

PreviewResult BuildPreviewNames(std::span<const std::string> names, std::string_view format,
                                const NumSetting& settings, Clock& clock, const Locale& locale) {
    const NumbersReadOnce numbers(locale);
    PreviewResult result;
    result.newNames.reserve(names.size());
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string date = clock.DateText();
            const std::string time = clock.TimeText();
            result.newNames.push_back(ExpandFormat(format, names[i], static_cast<std::int64_t>(i),
                                                   settings, date, time, numbers));
        }
    } catch (const NumSettingError& error) {
        result.newNames.clear();
        result.error = error;
        return result;
    }
    result.checks = CheckNewNames(result.newNames, locale);
    return result;
}

}  // namespace kestrin
