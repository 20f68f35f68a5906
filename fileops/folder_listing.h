#pragma once
// The plain files of one folder, in the order of the input list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/name_list.h"

namespace kestrin {

// The names of the plain files directly in folder (a link to a file counts,
// hidden files too), sorted by NameOrderLess. The caller's text is not
// changed; an empty text lists the root folder. A folder that does not exist
// or cannot be read gives an empty list. Names keep their exact bytes.
NameList ListFolderFiles(std::string_view folder);

// Whether text names an existing folder.
bool IsFolderPath(const std::string& path);

}  // namespace kestrin
