#pragma once
// File systems by their kind, as fstatfs names it.

#include <cstdint>

namespace kestrin::platform::posix {

// Kinds the file layer tells apart, as fstatfs names them.
namespace kinds {
inline constexpr std::uint32_t kMsdos = 0x4d44;  // FAT
inline constexpr std::uint32_t kExfat = 0x2011BAB0;
inline constexpr std::uint32_t kFuse = 0x65735546;
inline constexpr std::uint32_t kNtfs = 0x5346544e;
inline constexpr std::uint32_t kCifs = 0xFF534D42;
inline constexpr std::uint32_t kSmb2 = 0xFE534D42;
inline constexpr std::uint32_t kVboxsf = 0x786f4256;  // VirtualBox shared folders
}  // namespace kinds

// Whether a file system of this kind keeps its files through a daemon or
// a network: FUSE (sshfs, cloud drives, exfat-fuse), NFS, CIFS/SMB, 9p,
// Ceph, AFS, cluster file systems, a virtual machine's shared folders.
// There one flush of the whole file system need not reach the storage, and
// a lock taken here need not reach another machine.
bool KeptThroughDaemonOrNetwork(std::uint32_t kind);

// The kind of the file system folder is on, or 0 when it cannot be told.
std::uint32_t FileSystemKind(int folder);

// Whether folder is on a FUSE file system whose storage is a disk or an
// image of this machine (exfat-fuse, fusefat, ntfs-3g: a memory card or a
// USB stick), so that no other machine writes to it while it is mounted
// here. False where it cannot be told.
bool OnLocalFuseDisk(int folder);

// Whether the file system of folder may be shared with other machines, so
// that a lock taken here says nothing of a run elsewhere: network file
// systems and FUSE but for a local disk's. Unknown: shared.
bool MaybeShared(int folder);

// Whether files of this kind of file system keep their identity (device
// and inode) while a run looks at them. FAT, exFAT, NTFS, SMB and FUSE
// renumber files, or number each spelling of a name apart.
bool KeepsIdentities(std::uint32_t kind);

}  // namespace kestrin::platform::posix
