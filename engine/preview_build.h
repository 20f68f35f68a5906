#pragma once
// The preview: the new name of every input entry, entry for entry.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/locale.h"
#include "engine/name_list.h"
#include "engine/new_name_check.h"
#include "engine/num_setting.h"

namespace kestrin {

struct PreviewResult {
    // Entry i is the new name of input entry i; empty when error is set, so a
    // half-built preview is never handed on.
    NameList newNames;
    std::vector<NewNameCheck> checks;
    // The numbering setting that stopped the build, if one did.
    std::optional<NumSettingError> error;

    bool Complete() const { return !error.has_value(); }
    // True exactly when two entries would get the same new name.
    bool HasDuplicates() const;
};

// Expands format for every name in list order. The clock is read (date, then
// time) for every entry whose new name can hold them: always when the format
// has "%D" or "%T", otherwise only for a name that brings in a "%". Its texts
// go in as UsableClockText makes them for rules, the rules of the folder the
// names are for, by which the new names are checked too.
PreviewResult BuildPreviewNames(const NameList& names, std::string_view format,
                                const NumSetting& settings, Clock& clock, const Locale& locale,
                                NamingRules rules = kPlatformRules);

}  // namespace kestrin
