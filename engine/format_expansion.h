#pragma once
// The name format language: "%F" base name, "%E" extension, "%N" running
// number, "%D" date, "%T" time, "\%" a literal "%". Placeholders match their
// ASCII letter in either case.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale.h"
#include "engine/num_setting.h"

namespace kestrin {

// The new name of one input file; index is the entry's 0-based position in
// the input list. The format is expanded step by step: "\%" set aside, then
// "%F" replaced everywhere, then "%E" in the result, then "%N", "%D" and
// "%T", so that a placeholder brought in by a name is replaced by a later
// step; one final dot is dropped. The number comes from number, whose
// settings are read only when a "%N" is met, once for a whole preview: a
// setting that cannot be read throws NumSettingError. The result may be empty.
std::string ExpandFormat(std::string_view format, std::string_view name, std::int64_t index,
                         RunningNumber& number, std::string_view dateText,
                         std::string_view timeText, const Locale& locale);

}  // namespace kestrin
