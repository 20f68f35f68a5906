#pragma once
// An entry of a folder that is no plain file, as a listing meets it.

#include <cstdint>
#include <string>

namespace kestrin {

enum class EntryKind : std::uint8_t {
    Folder,      // a folder
    Special,     // a pipe, socket or device node, or a link to one
    Link,        // a link that leads to a folder, or nowhere
    MoveRecord,  // the program's record of a run's moves in flight
};

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Folder;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

}  // namespace kestrin
