#pragma once
// File systems by their kind, as fstatfs names it.

#include <cstdint>

namespace kestrin::platform::posix {

// Whether a file system of this kind keeps its files through a daemon or
// a network: FUSE (sshfs, cloud drives, exfat-fuse), NFS, CIFS/SMB, 9p,
// Ceph, AFS, cluster file systems, a virtual machine's shared folders.
// There one flush of the whole file system need not reach the storage, and
// a lock taken here need not reach another machine.
bool KeptThroughDaemonOrNetwork(std::uint32_t kind);

// The kind of the file system folder is on, or 0 when it cannot be told.
std::uint32_t FileSystemKind(int folder);

}  // namespace kestrin::platform::posix
