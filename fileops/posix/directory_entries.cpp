// Listing a folder and looking at single entries on POSIX.

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "fileops/platform_files.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// What an entry is to the listing: a plain file, or what else.
enum class Listed { File, Special, Folder, Link };

// Folders are skipped; every other entry is listed: plain files, pipes,
// sockets and device nodes (the run refuses what is not a plain file). A link
// counts as what it leads to, and one that leads nowhere is skipped like a
// folder, since nothing can be said of it.
Listed Classify(DIR* dir, const struct dirent* entry) {
    switch (entry->d_type) {
        case DT_DIR:
            return Listed::Folder;
        case DT_REG:
            return Listed::File;
        case DT_LNK:
        case DT_UNKNOWN: {
            struct stat st;
            if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0)
                return entry->d_type == DT_LNK ? Listed::Link : Listed::Folder;
            if (S_ISDIR(st.st_mode)) return entry->d_type == DT_LNK ? Listed::Link : Listed::Folder;
            return S_ISREG(st.st_mode) ? Listed::File : Listed::Special;
        }
        default:
            return Listed::Special;
    }
}

}  // namespace

void ListFileNames(const std::string& folder, std::size_t batchSize,
                   const std::function<void(NameList&&)>& take, const TakeOtherEntry& other) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return;
    NameList batch;
    std::size_t room = NameList::kMaxBytes;
    // A failed read ends the listing like its true end; the names so far stay.
    while (const struct dirent* entry = ::readdir(dir.get())) {
        // The program's own temporary files are no one's data.
        const std::string_view name = entry->d_name;
        if (IsDotEntry(entry->d_name)) continue;
        if (IsOwnTemporaryName(name)) {
            if (other && posix::IsOwnRecordName(name)) other(name, EntryKind::MoveRecord);
            continue;
        }
        const Listed listed = Classify(dir.get(), entry);
        if (listed != Listed::File && other) {
            other(name, listed == Listed::Special  ? EntryKind::Special
                        : listed == Listed::Folder ? EntryKind::Folder
                                                   : EntryKind::Link);
        }
        if (listed == Listed::Folder || listed == Listed::Link) continue;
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
