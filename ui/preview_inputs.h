#pragma once
// What a preview is made from: the input names, the format, the numbering
// settings and the naming rules of the output folder. Made again from the
// same, a preview that read no clock holds the same new names.

#include <memory>
#include <string>

#include "engine/name_list.h"
#include "engine/new_name_check.h"
#include "engine/num_setting.h"

namespace kestrin {

struct PreviewInputs {
    // The list itself, not equal names; not kept from its end by this.
    std::weak_ptr<const NameList> names;
    std::string format;
    NumSetting settings;
    NamingRules rules = kPlatformRules;

    bool operator==(const PreviewInputs& other) const {
        const std::shared_ptr<const NameList> list = names.lock();
        return list && list == other.names.lock() && format == other.format &&
               settings == other.settings && rules == other.rules;
    }
};

}  // namespace kestrin
