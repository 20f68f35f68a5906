#pragma once
// An XFS file system with reflink, where files can share their blocks, made
// in an image file for one test; and whether a file's blocks are shared.

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/image_mount.h"

namespace kestrin::testing {

// XFS with reflink. 300 MB is the least XFS makes; the image file stays sparse.
class XfsMount : public ImageMount {
  public:
    XfsMount(const std::string& image, const std::string& mountPoint)
        : ImageMount(image, mountPoint, "mkfs.xfs", {"-q", "-m", "reflink=1"}, "320M", "xfsprogs") {
    }
};

// Whether every extent of the file's data is shared with another file (a
// clone); false for a file without data or whose extents cannot be read.
inline bool AllExtentsShared(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::fsync(fd);
    constexpr unsigned kExtents = 256;
    std::vector<char> buffer(sizeof(fiemap) + kExtents * sizeof(fiemap_extent));
    auto* map = reinterpret_cast<fiemap*>(buffer.data());
    map->fm_start = 0;
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = kExtents;
    const bool read = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0;
    ::close(fd);
    if (!read || map->fm_mapped_extents == 0) return false;
    for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
        if (!(map->fm_extents[i].fe_flags & FIEMAP_EXTENT_SHARED)) return false;
    }
    return true;
}

}  // namespace kestrin::testing
