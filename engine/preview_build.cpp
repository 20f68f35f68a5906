#include "engine/preview_build.h"

#include <algorithm>

#include "engine/format_expansion.h"

namespace kestrin {

bool PreviewResult::HasDuplicates() const {
    return std::any_of(checks.begin(), checks.end(),
                       [](const NewNameCheck& check) { return check.collides; });
}

PreviewResult BuildPreview(std::span<const std::string> names, std::string_view format,
                           const NumSetting& settings, Clock& clock, const Locale& locale) {
    PreviewResult result;
    result.newNames.reserve(names.size());
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string date = clock.DateText();
            const std::string time = clock.TimeText();
            result.newNames.push_back(ExpandFormat(format, names[i], static_cast<std::int64_t>(i),
                                                   settings, date, time, locale));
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
