#include "fileops/posix/file_system_kinds.h"

#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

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

}  // namespace kestrin::platform::posix
