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
                                const NumSetting& settings, Clock& clock, const Locale& locale,
                                NamingRules rules) {
    const FormatPlan plan(format);
    const bool clockEveryEntry = plan.UsesDate() || plan.UsesTime();
    RunningNumber number(settings, locale);
    PreviewResult result;
    // Room for names about as long as the inputs plus the format; a longer
    // format makes the room grow as it is needed instead.
    const std::size_t roomEach = std::min<std::size_t>(format.size(), 32);
    result.newNames.Reserve(
        names.size(), std::min(NameList::kMaxBytes, names.ByteCount() + names.size() * roomEach));
    std::string newName;
    std::string date, time;
    // A clock's texts may hold what no name may ("12/24/26", "4:34:01 AM").
    const auto readClock = [&] {
        date = UsableClockText(clock.DateText(), rules);
        time = UsableClockText(clock.TimeText(), rules);
    };
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto index = static_cast<std::int64_t>(i);
            if (clockEveryEntry) readClock();
            if (plan.StepByStepOnly() ||
                !plan.Expand(names[i], index, number, date, time, locale, newName)) {
                if (!clockEveryEntry) readClock();
                newName = ExpandFormat(format, names[i], index, number, date, time, locale);
            }
            result.newNames.PushBack(newName);
        }
    } catch (const NumSettingError& error) {
        result.newNames = {};
        result.error = error;
        return result;
    }
    // The room reserved beyond the names was never written: no copy to give it back.
    result.checks = CheckNewNames(result.newNames, locale, rules);
    return result;
}

}  // namespace kestrin
