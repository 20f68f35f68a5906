// Fuzzes the format language. Input fields: format, name, Start, Step,
// Num Len, index. Checked beyond the sanitizers: a format whose every "%"
// is escaped gives itself with each "\%" as "%" and one final dot dropped,
// whatever the name; only an unreadable setting may throw.

#include <cstdlib>

#include "engine/format_expansion.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/fake_text_services.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrin;
    const auto fields = fuzzing::Fields(data, size);
    const std::string format = fuzzing::Field(fields, 0);
    std::string name = fuzzing::Field(fields, 1);
    if (name.empty()) name = "a.b";
    const NumSetting settings{fuzzing::Field(fields, 2), fuzzing::Field(fields, 3),
                              fuzzing::Field(fields, 4)};
    const std::int64_t index =
        std::strtoll(fuzzing::Field(fields, 5).c_str(), nullptr, 10) % 1000000;
    const testing::AsciiLocale locale;
    std::string result;
    try {
        result = ExpandFormat(format, name, index < 0 ? -index : index, settings, "22/12/2026",
                              "10:00:00", locale);
    } catch (const NumSettingError&) {
        return 0;
    }
    std::string plain;
    if (Unescaped(format, plain) && result != plain) std::abort();
    return 0;
}
