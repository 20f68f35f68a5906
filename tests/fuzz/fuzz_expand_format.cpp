// Fuzzes the format language. Input fields: format, name, Start, Step,
// Num Len, index, the date and time texts (a date with slashes and a time
// with colons when not given), and the naming rules of the output folder (the
// first byte of the field: POSIX, Windows or memory card; the platform's when
// not given). Checked beyond the sanitizers: a format
// whose every "%" is escaped gives itself with each "\%" as "%" and one final
// dot dropped, whatever the name; only an unreadable setting may throw; and
// a preview of the name alone and of the name twice gives, entry for entry,
// what ExpandFormat gives with the clock's texts as the rules make them, or
// stops on the same setting, with the marks that its new names call for.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/format_expansion.h"
#include "engine/preview_build.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/fake_text_services.h"

using namespace kestrin;

namespace {

// The format with "\%" as "%", or nothing when some "%" is not escaped.
bool Unescaped(const std::string& format, std::string& plain) {
    plain.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size() && format[i + 1] == '%') {
            plain += '%';
            ++i;
        } else if (format[i] == '%') {
            return false;
        } else {
            plain += format[i];
        }
    }
    if (!plain.empty() && plain.back() == '.') plain.pop_back();
    return true;
}

class FixedClock : public Clock {
  public:
    FixedClock(const std::string& date, const std::string& time) : date_(date), time_(time) {}
    std::string DateText() override { return date_; }
    std::string TimeText() override { return time_; }

  private:
    const std::string& date_;
    const std::string& time_;
};

bool SameError(const std::optional<NumSettingError>& a, const std::optional<NumSettingError>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->Setting() == b->Setting() && a->Problem() == b->Problem());
}

// The preview of count copies of name against ExpandFormat entry by entry.
bool PreviewAgrees(const std::string& format, const std::string& name, std::size_t count,
                   const NumSetting& settings, const std::string& date, const std::string& time,
                   NamingRules rules, const Locale& locale) {
    NameList names;
    for (std::size_t i = 0; i < count; ++i) names.PushBack(name);
    FixedClock clock(date, time);
    const PreviewResult preview = BuildPreviewNames(names, format, settings, clock, locale, rules);

    const std::string usableDate = UsableClockText(date, rules);
    const std::string usableTime = UsableClockText(time, rules);
    std::vector<std::string> expected;
    std::optional<NumSettingError> error;
    for (std::size_t i = 0; i < count && !error; ++i) {
        // A number of its own for every entry: each reads the settings anew.
        RunningNumber number(settings, locale);
        try {
            expected.push_back(ExpandFormat(format, name, static_cast<std::int64_t>(i), number,
                                            usableDate, usableTime, locale));
        } catch (const NumSettingError& thrown) {
            error = thrown;
        }
    }
    if (!SameError(preview.error, error)) return false;
    if (error) return preview.newNames.empty();
    if (preview.newNames.size() != count || preview.checks.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (preview.newNames[i] != expected[i]) return false;
        const bool collides =
            count == 2 && (rules == NamingRules::Windows
                               ? locale.ToUpper(expected[0]) == locale.ToUpper(expected[1])
                               : expected[0] == expected[1]);
        if (preview.checks[i].collides != collides) return false;
        if (preview.checks[i].Usable() != UnusableNameReason(expected[i], rules).empty())
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size);
    const std::string format = fuzzing::Field(fields, 0);
    std::string name = fuzzing::Field(fields, 1);
    if (name.empty()) name = "a.b";
    const NumSetting settings{fuzzing::Field(fields, 2), fuzzing::Field(fields, 3),
                              fuzzing::Field(fields, 4)};
    const std::int64_t index =
        std::strtoll(fuzzing::Field(fields, 5).c_str(), nullptr, 10) % 1000000;
    const std::string date = fields.size() > 6 ? fields[6] : "22/12/2026";
    const std::string time = fields.size() > 7 ? fields[7] : "10:00:00";
    static constexpr NamingRules kRules[] = {NamingRules::Posix, NamingRules::Windows,
                                             NamingRules::MemoryCard};
    const NamingRules rules = fields.size() > 8 && !fields[8].empty()
                                  ? kRules[static_cast<unsigned char>(fields[8][0]) % 3]
                                  : kPlatformRules;
    const testing::AsciiLocale locale;

    for (std::size_t count = 1; count <= 2; ++count) {
        if (!PreviewAgrees(format, name, count, settings, date, time, rules, locale)) std::abort();
    }

    std::string result;
    RunningNumber number(settings, locale);
    try {
        result = ExpandFormat(format, name, index < 0 ? -index : index, number, date, time, locale);
    } catch (const NumSettingError&) {
        return 0;
    }
    std::string plain;
    if (Unescaped(format, plain) && result != plain) std::abort();
    return 0;
}
