#pragma once
// A FUSE file system of the tests' own (tests/support/failing_fs.py) over a
// backing folder, mounted at a folder for one test: it passes every call
// through, fails the operations it is told to with the errno it is told,
// and, storing on close, keeps what is written in memory until the file is
// flushed, as a file system that uploads each file when it is closed does.
// Unmounted again at the end, whatever the test did.

#include <sys/vfs.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/tools.h"

namespace kestrin::testing {

class FuseMount {
  public:
    enum class Storing { Through, OnClose };

    // script: failing_fs.py; control: a file of the test's, outside both
    // folders, that tells the file system what fails.
    FuseMount(const std::string& script, const std::string& backing, const std::string& mountPoint,
              const std::string& control, Storing storing = Storing::Through)
        : mountPoint_(mountPoint), control_(control) {
        std::filesystem::create_directories(backing);
        std::filesystem::create_directories(mountPoint);
        std::filesystem::remove(control);
        Mount(script, backing, storing);
    }
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;
    ~FuseMount() { Unmount(); }

    bool Mounted() const { return mounted_; }
    // Why it is not mounted.
    const std::string& Problem() const { return problem_; }
    // Whether that is because FUSE or the Python module is missing or not
    // permitted here (a reason to skip), not because the mount failed.
    bool Unavailable() const { return unavailable_; }

    // From now on operation ("write", "flush", "fsync", "fsyncdir", "store":
    // the upload when storing on close, or "chmod", "chown", "utimens")
    // fails with error, besides whatever fails already.
    void Fail(const std::string& operation, int error) {
        failing_[operation] = error;
        WriteControl();
    }
    // operation no longer fails.
    void Pass(const std::string& operation) {
        failing_.erase(operation);
        WriteControl();
    }
    void FailNothing() {
        failing_.clear();
        WriteControl();
    }

    void Unmount() {
        if (mounted_) {
            FailNothing();
            if (Run("fusermount", {"-u", Q(mountPoint_)}) != 0 &&
                Run("umount", {Q(mountPoint_)}) != 0) {
                if (Run("fusermount", {"-u", "-z", Q(mountPoint_)}) != 0)
                    Run("umount", {"-l", Q(mountPoint_)});
            }
            mounted_ = false;
        }
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(5000)) {
            process_.terminate();
            if (!process_.waitForFinished(2000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }

  private:
    static constexpr long kFuseMagic = 0x65735546;
    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    static int Run(const QString& tool, const QStringList& arguments, QString* output = nullptr) {
        return RunTool(tool, arguments, output, 30000);
    }

    bool OnFuse() const {
        struct statfs st {};
        return ::statfs(mountPoint_.c_str(), &st) == 0 && st.f_type == kFuseMagic;
    }

    // Written beside the control file and renamed over it: the file system
    // never reads half of it.
    void WriteControl() {
        const std::string next = control_ + ".next";
        {
            std::ofstream out(next);
            for (const auto& [operation, error] : failing_)
                out << operation << ' ' << error << '\n';
        }
        std::filesystem::rename(next, control_);
    }

    void Mount(const std::string& script, const std::string& backing, Storing storing) {
        // Debian's own Python, which has Debian's python3-fusepy.
        const QString python = "/usr/bin/python3";
        if (!std::filesystem::exists("/dev/fuse")) {
            problem_ = "no /dev/fuse";
            unavailable_ = true;
            return;
        }
        if (!std::filesystem::exists(python.toStdString())) {
            problem_ = "/usr/bin/python3 is not installed";
            unavailable_ = true;
            return;
        }
        if (Run(python, {"-c", "import fusepy"}) != 0) {
            problem_ = "python3-fusepy is not installed";
            unavailable_ = true;
            return;
        }
        const std::string log = control_ + ".log";
        process_.setStandardOutputFile(Q(log));
        process_.setStandardErrorFile(Q(log));
        QStringList arguments = {Q(script), Q(backing), Q(mountPoint_), "--control", Q(control_)};
        if (storing == Storing::OnClose) arguments << "--store-on-close";
        process_.start(python, arguments);
        if (!process_.waitForStarted()) {
            problem_ = "the file system did not start";
            return;
        }
        for (int waited = 0; waited < 10000; waited += 20) {
            if (OnFuse()) {
                mounted_ = true;
                return;
            }
            if (process_.waitForFinished(20)) break;
        }
        std::ifstream in(log);
        const std::string said((std::istreambuf_iterator<char>(in)), {});
        problem_ = "the file system was not mounted: " + said.substr(0, said.find('\n'));
        // Not permitted here: no access to /dev/fuse, or mounting refused.
        unavailable_ = said.find("Permission denied") != std::string::npos ||
                       said.find("Operation not permitted") != std::string::npos;
        Unmount();
    }

    const std::string mountPoint_, control_;
    QProcess process_;
    std::map<std::string, int> failing_;
    bool mounted_ = false;
    std::string problem_;
    bool unavailable_ = false;
};

}  // namespace kestrin::testing
