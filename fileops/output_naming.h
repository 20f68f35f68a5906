#pragma once
// What a run into an output folder meets there before its first file: the
// naming rules of its file system, and whether it can be written at all.

#include <string>

#include "engine/new_name_check.h"

namespace kestrin {

// The rules of memory cards where the folder's file system refuses their
// names, else the platform's own (also where the folder cannot be opened).
NamingRules OutputNamingRules(const std::string& outputFolder);

// 0 where a run can make files in the output folder, else the errno value
// that says why not (EROFS, EACCES; ENOENT and the like where the folder
// cannot be opened). Looks only; writes nothing.
int OutputFolderWriteError(const std::string& outputFolder);

}  // namespace kestrin
