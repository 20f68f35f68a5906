#pragma once
// Runs of the transfer_child program (tests/fileops/transfer_child.cpp), and
// a user of its own to run it as.

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <random>
#include <string>
#include <vector>

#include "tests/support/tools.h"
#include "tests/support/transfer_invariant.h"

namespace kestrin::testing {

// The reports a child wrote, as the run gave them to its progress.
inline std::vector<ReportedFile> ParseChildReports(const QByteArray& output, TransferMode mode) {
    std::vector<ReportedFile> files;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3) continue;
        ReportedFile file{fields[1].toStdString(), fields[2].toStdString(), mode, {}};
        file.outcome = fields[0] == "done"
                           ? FileOutcome::Succeeded()
                           : FileOutcome::Failed(static_cast<FileFailure>(fields.value(3).toInt()),
                                                 fields.value(4).toInt(), FileStep::None,
                                                 fields.value(5).toInt());
        files.push_back(std::move(file));
    }
    return files;
}

inline std::string ThrowawayName() {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%04x", unsigned(std::random_device{}() & 0xffff));
    return std::string("kestrin-test-") + suffix;
}

// A group made for one test (as root) and removed after it. Remove the users
// whose own group it is first.
class ThrowawayGroup {
  public:
    ThrowawayGroup() {
        if (FindTool("groupadd").isEmpty() || FindTool("groupdel").isEmpty()) {
            problem_ = "groupadd or groupdel is not installed";
            return;
        }
        const std::string name = ThrowawayName();
        QProcess add;
        add.start(FindTool("groupadd"), {QString::fromStdString(name)});
        add.waitForFinished();
        if (add.exitStatus() != QProcess::NormalExit || add.exitCode() != 0) {
            problem_ = "groupadd failed: " + add.readAllStandardError().trimmed().toStdString();
            return;
        }
        name_ = name;
        if (const group* entry = ::getgrnam(name.c_str())) {
            gid_ = entry->gr_gid;
        } else {
            problem_ = "the new group is not known";
        }
    }
    ThrowawayGroup(const ThrowawayGroup&) = delete;
    ThrowawayGroup& operator=(const ThrowawayGroup&) = delete;
    ~ThrowawayGroup() {
        if (name_.empty()) return;
        QProcess remove;
        remove.start(FindTool("groupdel"), {QString::fromStdString(name_)});
        remove.waitForFinished();
    }

    bool Made() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    const std::string& Name() const { return name_; }
    gid_t Gid() const { return gid_; }

  private:
    std::string name_, problem_;
    gid_t gid_ = 0;
};

// A user made for one test (as root) and removed after it, without a home
// folder. Its own group is a new one of its name, or primaryGroup; it is a
// member of the groups named in memberOf besides.
class ThrowawayUser {
  public:
    explicit ThrowawayUser(const std::string& primaryGroup = {},
                           const std::vector<std::string>& memberOf = {})
        : member_(!memberOf.empty()) {
        if (FindTool("useradd").isEmpty() || FindTool("userdel").isEmpty()) {
            problem_ = "useradd or userdel is not installed";
            return;
        }
        const std::string name = ThrowawayName();
        QStringList arguments = {"-M", "-s", "/usr/sbin/nologin"};
        if (!primaryGroup.empty()) arguments << "-g" << QString::fromStdString(primaryGroup);
        if (member_) {
            QStringList groups;
            for (const std::string& group : memberOf) groups << QString::fromStdString(group);
            arguments << "-G" << groups.join(',');
        }
        arguments << QString::fromStdString(name);
        QProcess add;
        add.start(FindTool("useradd"), arguments);
        add.waitForFinished();
        if (add.exitStatus() != QProcess::NormalExit || add.exitCode() != 0) {
            problem_ = "useradd failed: " + add.readAllStandardError().trimmed().toStdString();
            return;
        }
        name_ = name;
        if (const passwd* entry = ::getpwnam(name.c_str())) {
            uid_ = entry->pw_uid;
            gid_ = entry->pw_gid;
        } else {
            problem_ = "the new user is not known";
        }
    }
    ThrowawayUser(const ThrowawayUser&) = delete;
    ThrowawayUser& operator=(const ThrowawayUser&) = delete;
    ~ThrowawayUser() {
        if (name_.empty()) return;
        QProcess remove;
        remove.start(FindTool("userdel"), {QString::fromStdString(name_)});
        remove.waitForFinished();
    }

    bool Made() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }
    uid_t Uid() const { return uid_; }
    gid_t Gid() const { return gid_; }

    // The program and arguments that run command as this user, in its own
    // group and the groups it was made a member of.
    bool Wrap(QString& program, QStringList& arguments) const {
        if (const QString setpriv = FindTool("setpriv"); !setpriv.isEmpty()) {
            arguments.prepend(program);
            arguments =
                QStringList{"--reuid=" + QString::number(uid_), "--regid=" + QString::number(gid_),
                            member_ ? "--init-groups" : "--clear-groups"} +
                arguments;
            program = setpriv;
            return true;
        }
        if (const QString runuser = FindTool("runuser"); !runuser.isEmpty()) {
            arguments.prepend(program);
            arguments = QStringList{"-u", QString::fromStdString(name_), "--"} + arguments;
            program = runuser;
            return true;
        }
        return false;
    }

    bool CanWrap() const {
        return !FindTool("setpriv").isEmpty() || !FindTool("runuser").isEmpty();
    }

    // Runs transfer_child (program) as this user from in to out, each file
    // under its name followed by ".new", and gives its reports to files.
    // Returns what went wrong, or the empty text.
    std::string RunChild(QString program, const std::string& in, const std::string& out,
                         TransferMode mode, std::vector<ReportedFile>& files, int timeoutMs) const {
        QStringList arguments = {QString::fromStdString(in), QString::fromStdString(out),
                                 mode == TransferMode::Move ? "move" : "copy", ".new"};
        if (!Wrap(program, arguments)) return "neither setpriv nor runuser is installed";
        QProcess child;
        child.start(program, arguments);
        if (!child.waitForFinished(timeoutMs)) return "the run did not end in time";
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return "the run failed: " + child.readAllStandardError().toStdString();
        files = ParseChildReports(child.readAllStandardOutput(), mode);
        return {};
    }

  private:
    std::string name_, problem_;
    bool member_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

}  // namespace kestrin::testing
