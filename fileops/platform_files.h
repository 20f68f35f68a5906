#pragma once
// The file functions the listing and the run need from the platform. POSIX
// implements them in fileops/posix; another platform supplies its own.
// Paths are byte strings, joined by the callers with the native separator.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrin::platform {

// Which file a directory entry is (device and inode on POSIX).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileIdentityHash {
    std::size_t operator()(const FileIdentity& id) const {
        return std::hash<std::uint64_t>()(id.inode * 0x9E3779B97F4A7C15ULL ^ id.device);
    }
};

// What stands at a path, the path itself not followed if it is a link.
struct EntryInfo {
    FileIdentity identity;
    bool isFolder = false;
    bool isLink = false;
    // A pipe, socket or device node, or a link to one.
    bool isSpecial = false;
};

// Result of one file operation; reason is a short text for the user.
struct OperationResult {
    bool ok = false;
    std::string reason;
    // The file now at the target, when ok.
    FileIdentity written;
};

// The names of the entries directly in folder (which ends in the separator)
// that are not folders, in the order the file system gives them: plain files,
// and pipes, sockets and device nodes, which the run refuses. Folders, links
// to folders and broken links are left out. Empty when the folder cannot be
// read.
std::vector<std::string> ListedFileNames(const std::string& folder);

// The entry at path, or nothing when there is none.
std::optional<EntryInfo> InspectEntry(const std::string& path);

// The file a path leads to when links are followed, or nothing.
std::optional<FileIdentity> FollowedIdentity(const std::string& path);

// Whether text names an existing folder.
bool IsFolder(const std::string& path);

// Per-run memory of which fast copy methods the file systems refused.
struct CopyMethods {
    bool tryClone = true;
    bool tryCopyRange = true;
};

// Copies source to folder + name. A new target is created exclusively; an
// existing one (replacing) is replaced atomically: the data goes to a
// temporary file in folder, flushed to disk, then renamed over the target.
// Keeps the modification time and permission bits. On failure the target is
// as it was and no temporary or partial file is left.
OperationResult CopyReplacing(const std::string& source, const std::string& folder,
                              const std::string& name, bool replacing, CopyMethods& methods);

// Moves source to target without ever replacing a file there. Across file
// systems the data is copied to a new file, flushed, and only then is the
// source removed; on failure the source stays and no partial target is left.
OperationResult MoveNoReplace(const std::string& source, const std::string& target,
                              CopyMethods& methods);

}  // namespace kestrin::platform
