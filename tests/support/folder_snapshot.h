#pragma once
// Everything below a folder, by relative path, with each file's full content:
// what a run is checked against.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_fixture.h"

namespace kestrin::testing {

struct SnapshotEntry {
    enum class Kind { File, Folder, Link, Other };
    SnapshotEntry(Kind k = Kind::Other, std::string c = {}) : kind(k), content(std::move(c)) {}
    Kind kind;
    std::string content;  // a file's bytes, or a link's target
    // A link to a plain file: that file's bytes when the snapshot was taken,
    // what a copy made through the link must hold. Not compared: the entry
    // is the link itself.
    bool leadsToFile = false;
    std::string through;
    friend bool operator==(const SnapshotEntry& a, const SnapshotEntry& b) {
        return a.kind == b.kind && a.content == b.content;
    }
};

// Relative path (bytes, "/"-joined) -> entry. Links are not followed.
using Snapshot = std::map<std::string, SnapshotEntry>;

// Files larger than this are held as their size and a digest of their
// bytes, which tells any change a test makes as well.
inline constexpr off_t kLargestHeldWhole = 64 << 20;

inline std::string Digest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t hash = 14695981039346656037ULL, size = 0;
    std::vector<char> block(1 << 20);
    while (in.read(block.data(), std::streamsize(block.size())) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        size += got;
        // FNV-1a over 64-bit words, then the bytes left over.
        std::size_t k = 0;
        for (; k + 8 <= got; k += 8) {
            std::uint64_t word;
            std::memcpy(&word, block.data() + k, 8);
            hash = (hash ^ word) * 1099511628211ULL;
        }
        for (; k < got; ++k)
            hash = (hash ^ static_cast<unsigned char>(block[k])) * 1099511628211ULL;
    }
    return "digest of " + std::to_string(size) + " bytes: " + std::to_string(hash);
}

inline void AddToSnapshot(const std::string& root, const std::string& relative,
                          Snapshot& snapshot) {
    DIR* dir = ::opendir((root + "/" + relative).c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = relative.empty() ? name : relative + "/" + name;
        const std::string full = root + "/" + path;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0) continue;
        SnapshotEntry e;
        if (S_ISREG(st.st_mode)) {
            e.kind = SnapshotEntry::Kind::File;
            e.content = st.st_size > kLargestHeldWhole ? Digest(full) : ReadFile(full);
        } else if (S_ISLNK(st.st_mode)) {
            e.kind = SnapshotEntry::Kind::Link;
            char target[4096];
            const ssize_t n = ::readlink(full.c_str(), target, sizeof target);
            e.content.assign(target, n > 0 ? static_cast<std::size_t>(n) : 0);
            struct stat followed {};
            e.leadsToFile = ::stat(full.c_str(), &followed) == 0 && S_ISREG(followed.st_mode);
            if (e.leadsToFile) e.through = ReadFile(full);
        } else if (S_ISDIR(st.st_mode)) {
            e.kind = SnapshotEntry::Kind::Folder;
        }
        snapshot[path] = e;
        if (e.kind == SnapshotEntry::Kind::Folder) AddToSnapshot(root, path, snapshot);
    }
    ::closedir(dir);
}

inline Snapshot TakeSnapshot(const std::string& root) {
    Snapshot snapshot;
    AddToSnapshot(root, "", snapshot);
    return snapshot;
}

// One tree from the trees below several roots, each under a name of its own:
// a run between two file systems checked as one tree.
inline Snapshot TakeJoinedSnapshot(const std::vector<std::pair<std::string, std::string>>& roots) {
    Snapshot joined;
    for (const auto& [name, root] : roots) {
        joined[name] = {SnapshotEntry::Kind::Folder, {}};
        for (auto& [path, entry] : TakeSnapshot(root)) joined[name + "/" + path] = std::move(entry);
    }
    return joined;
}

}  // namespace kestrin::testing
