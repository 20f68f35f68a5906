#include "fileops/folder_listing.h"

#include <algorithm>

#include "engine/file_name_parts.h"
#include "engine/name_order.h"
#include "fileops/platform_files.h"

namespace kestrin {

std::vector<std::string> ListFolderFiles(std::string_view folder) {
    std::vector<std::string> names = platform::ListedFileNames(WithTrailingSeparator(folder));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NameOrderLess(a, b); });
    return names;
}

bool IsFolderPath(const std::string& path) { return platform::IsFolder(path); }

}  // namespace kestrin
