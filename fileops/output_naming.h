#pragma once
// The naming rules a run into an output folder meets.

#include <string>

#include "engine/new_name_check.h"

namespace kestrin {

// The rules of memory cards where the folder's file system refuses their
// names, else the platform's own (also where the folder cannot be opened).
NamingRules OutputNamingRules(const std::string& outputFolder);

}  // namespace kestrin
