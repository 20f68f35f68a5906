#pragma once
// An XFS file system with reflink, where files can share their blocks, made
// in an image file for one test and mounted at a folder (as root); unmounted
// again at the end, whatever the test did.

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

#include "tests/support/child_run.h"
#include "tests/support/file_attributes.h"

namespace kestrin::testing {

class XfsMount {
  public:
    XfsMount(const std::string& image, const std::string& mountPoint) : mountPoint_(mountPoint) {
        std::filesystem::create_directories(mountPoint);
        const QString mkfs = FindTool("mkfs.xfs");
        if (mkfs.isEmpty() || FindTool("mount").isEmpty()) {
            problem_ = "mkfs.xfs is not installed (xfsprogs)";
            return;
        }
        QString output;
        // 300 MB is the least XFS makes; the image file stays sparse.
        if (RunProgram(FindTool("truncate"), {"-s", "320M", Q(image)}, &output) != 0 ||
            RunProgram(mkfs, {"-q", "-m", "reflink=1", Q(image)}, &output) != 0) {
            problem_ = "mkfs.xfs failed: " + output.trimmed().toStdString();
            return;
        }
        if (RunProgram(FindTool("mount"), {"-o", "loop", Q(image), Q(mountPoint)}, &output) != 0) {
            problem_ = "the XFS image could not be mounted: " + output.trimmed().toStdString();
            return;
        }
        mounted_ = true;
    }
    XfsMount(const XfsMount&) = delete;
    XfsMount& operator=(const XfsMount&) = delete;
    ~XfsMount() {
        if (!mounted_) return;
        if (RunProgram(FindTool("umount"), {Q(mountPoint_)}) != 0)
            RunProgram(FindTool("umount"), {"-l", Q(mountPoint_)});
    }

    bool Mounted() const { return mounted_; }
    const std::string& Problem() const { return problem_; }

  private:
    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    std::string mountPoint_, problem_;
    bool mounted_ = false;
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
