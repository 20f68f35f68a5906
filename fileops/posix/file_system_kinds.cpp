#include "fileops/posix/file_system_kinds.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <unordered_map>

namespace kestrin::platform::posix {

bool KeptThroughDaemonOrNetwork(std::uint32_t kind) {
    static constexpr std::uint32_t kKinds[] = {
        kinds::kFuse,
        0x6969,  // NFS
        kinds::kCifs,   kinds::kSmb2,
        0x517B,      // SMB
        0x01021997,  // 9p
        0x00C36400,  // Ceph
        0x5346414F,  // AFS
        0x6B414653,  // kAFS
        0x73757245,  // Coda
        0x01161970,  // GFS2
        0x7461636F,  // OCFS2
        0x0BD00BD0,  // Lustre
        kinds::kVboxsf,
    };
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

std::uint32_t FileSystemKind(int folder) {
    struct statfs fs;
    // Some kinds are above 2^31: taken in their 32 bits, sign or not.
    return ::fstatfs(folder, &fs) == 0 ? static_cast<std::uint32_t>(fs.f_type) : 0;
}

namespace {

bool MountedFromLocalDisk(dev_t device) {
    const std::string numbers = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    // Each line of mountinfo: id, parent, major:minor, root, mount point,
    // options, optional fields, "-", the kind, the source, its options.
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string id, parent, mounted;
        if (!(fields >> id >> parent >> mounted) || mounted != numbers) continue;
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos) return false;
        std::istringstream tail(line.substr(dash + 3));
        std::string kind, source;
        tail >> kind >> source;
        // A block device behind it (fuseblk is only ever that), or a driver
        // of a disk's file system, which reads a device or an image here.
        static constexpr std::string_view kDiskDrivers[] = {
            "fuse.fusefat", "fuse.exfat",     "fuse.ntfs-3g", "fuse.lowntfs-3g",
            "fuse.fuse2fs", "fuse.fuse-ext2", "fuse.ntfs"};
        if (kind == "fuseblk" || std::find(std::begin(kDiskDrivers), std::end(kDiskDrivers),
                                           kind) != std::end(kDiskDrivers)) {
            return true;
        }
        struct stat behind;
        return source.starts_with('/') && ::stat(source.c_str(), &behind) == 0 &&
               S_ISBLK(behind.st_mode);
    }
    return false;
}

}  // namespace

bool OnLocalFuseDisk(int folder) {
    struct stat st;
    if (FileSystemKind(folder) != kinds::kFuse || ::fstat(folder, &st) != 0) return false;
    // Asked for every temporary made there: mountinfo is read once a device.
    static std::mutex lock;
    static std::unordered_map<dev_t, bool> known;
    const std::lock_guard hold(lock);
    if (const auto found = known.find(st.st_dev); found != known.end()) return found->second;
    return known[st.st_dev] = MountedFromLocalDisk(st.st_dev);
}

bool MaybeShared(int folder) {
    const std::uint32_t kind = FileSystemKind(folder);
    if (kind == 0) return true;
    if (!KeptThroughDaemonOrNetwork(kind)) return false;
    return !OnLocalFuseDisk(folder);
}

bool KeepsIdentities(std::uint32_t kind) {
    return kind != kinds::kMsdos && kind != kinds::kExfat && kind != kinds::kNtfs &&
           kind != kinds::kCifs && kind != kinds::kSmb2 && kind != kinds::kVboxsf &&
           kind != kinds::kFuse;
}

}  // namespace kestrin::platform::posix
