#pragma once
// A file system made in an image file for one test and mounted at a folder
// through a loop device (as root); unmounted again at the end, whatever the
// test did.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

#include "tests/support/child_run.h"
#include "tests/support/file_attributes.h"

namespace kestrin::testing {

class ImageMount {
  public:
    // mkfs: the maker ("mkfs.xfs"), given options then the image; size as
    // truncate takes it; package: what brings the maker, for the message.
    ImageMount(const std::string& image, const std::string& mountPoint, const QString& mkfs,
               const QStringList& options, const QString& size, const std::string& package)
        : mountPoint_(mountPoint) {
        std::filesystem::create_directories(mountPoint);
        const QString maker = FindTool(mkfs);
        if (maker.isEmpty() || FindTool("mount").isEmpty()) {
            problem_ = mkfs.toStdString() + " is not installed (" + package + ")";
            return;
        }
        QString output;
        if (RunProgram(FindTool("truncate"), {"-s", size, Q(image)}, &output) != 0 ||
            RunProgram(maker, options + QStringList{Q(image)}, &output) != 0) {
            problem_ = mkfs.toStdString() + " failed: " + output.trimmed().toStdString();
            return;
        }
        if (RunProgram(FindTool("mount"), {"-o", "loop", Q(image), Q(mountPoint)}, &output) != 0) {
            problem_ = "the image could not be mounted: " + output.trimmed().toStdString();
            return;
        }
        mounted_ = true;
    }
    ImageMount(const ImageMount&) = delete;
    ImageMount& operator=(const ImageMount&) = delete;
    ~ImageMount() {
        if (mounted_ && RunProgram(FindTool("umount"), {Q(mountPoint_)}) != 0)
            RunProgram(FindTool("umount"), {"-l", Q(mountPoint_)});
    }

    bool Mounted() const { return mounted_; }
    const std::string& Problem() const { return problem_; }

  private:
    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    std::string mountPoint_, problem_;
    bool mounted_ = false;
};

}  // namespace kestrin::testing
