#include "fileops/folder_listing.h"

#include "engine/file_name_parts.h"
#include "engine/name_order.h"
#include "fileops/platform_files.h"

namespace kestrin {

NameList ListFolderFiles(std::string_view folder) {
    NameList names = platform::ListedFileNames(WithTrailingSeparator(folder));
    SortInNameOrder(names);
    return names;
}

bool IsFolderPath(const std::string& path) { return platform::IsFolder(path); }

}  // namespace kestrin
