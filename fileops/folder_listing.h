#pragma once
// The plain files of one folder, in the order of the input list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/name_list.h"
#include "fileops/folder_entry.h"

namespace kestrin {

// The names of the plain files directly in folder (a link to a file counts,
// hidden files too), sorted by NameOrderLess. The caller's text is not
// changed; an empty text lists the root folder. A folder that does not exist
// or cannot be read gives an empty list. Names keep their exact bytes.
NameList ListFolderFiles(std::string_view folder);

// A folder's listing: its plain files as ListFolderFiles lists them, and
// the entries that are no plain file (the folders and links left out, the
// pipes, sockets and device nodes listed, the records of moves in flight),
// in the order the file system gives them.
struct FolderListing {
    NameList files;
    std::vector<FolderEntry> others;
};
FolderListing ListFolder(std::string_view folder);

// How many names the listing reads at a time, sorting each batch while the
// next is read: enough to keep the sorting busy, few enough batches that
// merging them is quick.
inline constexpr std::size_t kListingBatchNames = 32768;

// Whether text names an existing folder.
bool IsFolderPath(const std::string& path);

}  // namespace kestrin
