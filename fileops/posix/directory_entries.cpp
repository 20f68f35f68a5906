// Listing a folder and looking at single entries on POSIX.

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"

namespace kestrin::platform {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Folders are skipped; every other entry is listed: plain files, pipes,
// sockets and device nodes (the run refuses what is not a plain file). A link
// counts as what it leads to, and one that leads nowhere is skipped like a
// folder, since nothing can be said of it.
bool IsListed(DIR* dir, const struct dirent* entry) {
    switch (entry->d_type) {
        case DT_DIR:
            return false;
        case DT_LNK:
        case DT_UNKNOWN: {
            struct stat st;
            return ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && !S_ISDIR(st.st_mode);
        }
        default:
            return true;
    }
}

}  // namespace

void ListFileNames(const std::string& folder, std::size_t batchSize,
                   const std::function<void(NameList&&)>& take) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return;
    NameList batch;
    std::size_t room = NameList::kMaxBytes;
    // A failed read ends the listing like its true end; the names so far stay.
    while (const struct dirent* entry = ::readdir(dir.get())) {
        // The program's own temporary files are no one's data.
        const std::string_view name = entry->d_name;
        if (IsDotEntry(entry->d_name) || !IsListed(dir.get(), entry) || IsOwnTemporaryName(name))
            continue;
        // Past the room of a list, the listing ends as at its true end.
        if (name.size() > room) break;
        room -= name.size();
        batch.PushBack(name);
        if (batch.size() == batchSize) {
            take(std::move(batch));
            batch = NameList();
        }
    }
    if (!batch.empty()) take(std::move(batch));
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kestrin::platform
