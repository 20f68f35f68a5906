#pragma once
// A FAT or exFAT file system, as on memory cards and USB sticks, made in an
// image file for one test and mounted at a folder; unmounted again at the
// end, whatever the test did. The kernel's driver is tried first; without
// it, or when asked for, the image is mounted through FUSE, where inode
// numbers are not stable either: one file looked up under two spellings gets
// two numbers; and the FUSE drivers answer chmod and chown differently.

#include <QStringList>

#include <filesystem>
#include <string>

#include "tests/support/tools.h"

namespace kestrin::testing {

enum class CardFormat { Fat, ExFat };

class CardMount {
  public:
    CardMount(CardFormat format, const std::string& image, const std::string& mountPoint,
              bool throughFuse = false)
        : format_(format), image_(image), mountPoint_(mountPoint), throughFuse_(throughFuse) {
        std::filesystem::create_directories(mountPoint);
        Mount();
    }
    CardMount(const CardMount&) = delete;
    CardMount& operator=(const CardMount&) = delete;
    ~CardMount() { Unmount(); }

    bool Mounted() const { return how_ != How::None; }
    // Why it is not mounted.
    const std::string& Problem() const { return problem_; }
    // Whether that is because a tool or /dev/fuse is missing here (a reason
    // to skip), not because a tool failed (a reason to fail).
    bool Unavailable() const { return unavailable_; }
    // "kernel" or "FUSE", for messages.
    const char* Driver() const { return how_ == How::Kernel ? "kernel" : "FUSE"; }

    void Unmount() {
        switch (how_) {
            case How::None:
                return;
            case How::Kernel:
                if (Run("umount", {Q(mountPoint_)}) != 0) Run("umount", {"-l", Q(mountPoint_)});
                break;
            case How::FuseLoop:
                if (Run("umount", {Q(mountPoint_)}) != 0) Run("umount", {"-l", Q(mountPoint_)});
                Run("losetup", {"-d", Q(loopDevice_)});
                break;
            case How::Fuse:
                if (Run("fusermount", {"-u", Q(mountPoint_)}) != 0)
                    Run("fusermount", {"-u", "-z", Q(mountPoint_)});
                break;
        }
        how_ = How::None;
    }

  private:
    enum class How { None, Kernel, FuseLoop, Fuse };

    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    // Runs a tool to its end; its exit code, or -1 when it is missing or
    // crashed. A failure is kept as the last error.
    int Run(const QString& tool, const QStringList& arguments, QString* output = nullptr) {
        QString text;
        const int code = RunTool(tool, arguments, &text, 30000);
        if (output) *output = text;
        if (code > 0) lastError_ = (tool + ": " + text).toStdString();
        return code;
    }

    bool Missing(const std::initializer_list<const char*> tools) {
        for (const char* tool : tools) {
            if (FindTool(tool).isEmpty()) {
                problem_ = std::string(tool) + " is not installed";
                unavailable_ = true;
                return true;
            }
        }
        return false;
    }

    void Mount() {
        const bool exfat = format_ == CardFormat::ExFat;
        const char* mkfs = exfat ? "mkfs.exfat" : "mkfs.vfat";
        if (Missing({"truncate", mkfs, "mount"})) return;
        if (Run("truncate", {"-s", "64M", Q(image_)}) != 0 || Run(mkfs, {Q(image_)}) != 0) {
            problem_ = "could not make the image: " + lastError_;
            return;
        }
        if (!throughFuse_ && Run("mount", {"-t", exfat ? "exfat" : "vfat", "-o", "loop", Q(image_),
                                           Q(mountPoint_)}) == 0) {
            how_ = How::Kernel;
            return;
        }
        if (!std::filesystem::exists("/dev/fuse")) {
            problem_ = throughFuse_ ? "no /dev/fuse"
                                    : "no kernel driver for the file system and no /dev/fuse";
            unavailable_ = true;
            return;
        }
        if (exfat) {
            if (Missing({"losetup", "mount.exfat-fuse"})) return;
            QString device;
            if (Run("losetup", {"-f", "--show", Q(image_)}, &device) != 0 || device.isEmpty()) {
                problem_ = "no loop device for the image: " + lastError_;
                return;
            }
            loopDevice_ = device.toStdString();
            if (Run("mount.exfat-fuse", {device, Q(mountPoint_)}) != 0) {
                problem_ = "mount.exfat-fuse failed: " + lastError_;
                Run("losetup", {"-d", device});
                return;
            }
            how_ = How::FuseLoop;
        } else {
            if (Missing({"fusefat", "fusermount"})) return;
            if (Run("fusefat", {"-o", "rw+", Q(image_), Q(mountPoint_)}) != 0) {
                problem_ = "fusefat failed: " + lastError_;
                return;
            }
            how_ = How::Fuse;
        }
    }

    const CardFormat format_;
    const std::string image_, mountPoint_;
    const bool throughFuse_;
    std::string loopDevice_;
    How how_ = How::None;
    std::string problem_, lastError_;
    bool unavailable_ = false;
};

}  // namespace kestrin::testing
