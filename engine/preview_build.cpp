#include "engine/preview_build.h"

#include <algorithm>

#include "engine/format_expansion.h"
#include "engine/format_plan.h"

namespace kestrin {

bool PreviewResult::HasDuplicates() const {
    return std::any_of(checks.begin(), checks.end(),
                       [](const NewNameCheck& check) { return check.collides; });
}

PreviewResult BuildPreviewNames(const NameList& names, std::string_view format,
                                const NumSetting& settings, Clock& clock, const Locale& locale) {
    const FormatPlan plan(format);
    const bool clockEveryEntry = plan.UsesDate() || plan.UsesTime();
    RunningNumber number(settings, locale);
    PreviewResult result;
    result.newNames.Reserve(names.size(), names.ByteCount() + names.size() * format.size());
    std::string newName;
    std::string date, time;
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto index = static_cast<std::int64_t>(i);
            if (clockEveryEntry) {
                date = clock.DateText();
                time = clock.TimeText();
            }
            if (plan.StepByStepOnly() ||
                !plan.Expand(names[i], index, number, date, time, locale, newName)) {
                if (!clockEveryEntry) {
                    date = clock.DateText();
                    time = clock.TimeText();
                }
                newName =
                    ExpandFormatStepByStep(format, names[i], index, number, date, time, locale);
            }
            result.newNames.PushBack(newName);
        }
    } catch (const NumSettingError& error) {
        result.newNames = {};
        result.error = error;
        return result;
    }
    // The room reserved beyond the names is at most the format's length a
    // name, and was never written: no copy to give it back.
    result.checks = CheckNewNames(result.newNames, locale);
    return result;
}

}  // namespace kestrin
