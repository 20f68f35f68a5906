// What a target keeps of its source besides the data, held against what
// cp -p (for Copy) and mv (for a Move across file systems) make of the same
// source in the same test: whatever the tool keeps, the run keeps too. Copy
// keeps user extended attributes as well, which cp -p drops. Where the
// target refuses an attribute, the file fails as cp -p fails for root,
// unless the target holds no such attribute at all and the copy is no more
// open than its source. Every run is also checked against the promise of a
// run (tests/support/transfer_invariant.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QTest>

#include <cstring>
#include <sstream>

#include "tests/support/child_run.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_fixture.h"
#include "tests/support/fuse_mount.h"
#include "tests/support/image_mount.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr off_t kMiB = 1024 * 1024;
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12345;

// Makes the source of a row at path; the empty text, or why it cannot be made
// here. user owns the files of the rows run as a user of their own.
std::string MakeSource(const QString& kind, const std::string& path, uid_t user, gid_t group) {
    if (kind == "sparse") {
        // 64 MiB, of which three 4 KiB pieces hold data: at the start, in
        // the middle and at the end.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return std::strerror(errno);
        bool written = ::ftruncate(fd, 64 * kMiB) == 0;
        for (const off_t at : {off_t(0), 32 * kMiB + 4096, 64 * kMiB - 4096}) {
            const std::string piece = Pattern(4096, char('a' + at % 7));
            written = written && ::pwrite(fd, piece.data(), piece.size(), at) == 4096;
        }
        ::close(fd);
        return written ? std::string() : "the sparse file could not be written";
    }
    WriteFile(path, Pattern(200 * 1024, kind == "acl" ? 'a' : 'o'));
    if (kind == "setIdOfRoot") {
        return ::chmod(path.c_str(), 06755) == 0 ? std::string() : std::strerror(errno);
    }
    if (kind == "setgidOfUser") {
        if (::chown(path.c_str(), user, group) != 0 || ::chmod(path.c_str(), 02754) != 0)
            return std::strerror(errno);
        return {};
    }
    if (kind == "defaultAcl") {
        return ::chmod(path.c_str(), 0640) == 0 ? std::string() : std::strerror(errno);
    }
    if (kind.startsWith("group")) {
        // Another user's file of group (the source's group of the row), which
        // the user reads as a member of that group, or through the mode's
        // other bits or a named entry where the user is not.
        if (::chown(path.c_str(), kOtherUser, group) != 0) return std::strerror(errno);
        if (kind == "groupNotMemberAcl") {
            const std::string acl =
                "u::rw-,u:" + std::to_string(user) + ":r--,g::rw-,m::rw-,o::---";
            if (!SetAcl(path, acl.c_str()))
                return std::string("no ACL can be set here: ") + std::strerror(errno);
            return {};
        }
        return ::chmod(path.c_str(), kind == "groupNotMember" ? 0664 : 0640) == 0
                   ? std::string()
                   : std::strerror(errno);
    }
    if (kind == "acl") {
        // The owning group may only read, a named user may write: the mask
        // (which the mode's group bits show) is wider than the group entry.
        ::chmod(path.c_str(), 0640);
        if (!SetAcl(path, "u::rw-,u:12345:rw-,g::r--,m::rw-,o::---"))
            return std::string("no ACL can be set here: ") + std::strerror(errno);
        return {};
    }
    // Another owner and group, setgid, an ACL, a user attribute and a
    // modification time with nanoseconds. The mode comes after chown, which
    // clears setgid.
    if (::chown(path.c_str(), kOtherUser, kOtherGroup) != 0)
        return std::string("chown: ") + std::strerror(errno);
    if (!SetAcl(path, "u::rwx,u:23456:r--,g::r-x,m::r-x,o::r--"))
        return std::string("no ACL can be set here: ") + std::strerror(errno);
    if (::chmod(path.c_str(), 02754) != 0) return std::string("chmod: ") + std::strerror(errno);
    if (::setxattr(path.c_str(), "user.tag", "holiday 2024", 12, 0) != 0)
        return std::string("no user attribute can be set here: ") + std::strerror(errno);
    const struct timespec times[2] = {{1600000000, 987654321}, {1500000000, 123456789}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) return std::strerror(errno);
    return {};
}

std::string Octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

std::string TimeText(const struct timespec& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%lld.%09ld", static_cast<long long>(t.tv_sec), t.tv_nsec);
    return text;
}

std::string AttributesText(const std::map<std::string, std::string>& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) text += name + "=" + value + " ";
    return text.empty() ? "(none)" : text;
}

// Each kept attribute as text, by name.
std::map<std::string, std::string> Kept(const FileAttributes& a) {
    return {{"owner", std::to_string(a.st.st_uid)},
            {"group", std::to_string(a.st.st_gid)},
            {"mode", Octal(a.st.st_mode)},
            {"ACL", a.acl},
            {"modification time", TimeText(a.st.st_mtim)},
            {"user attributes", AttributesText(a.userAttributes)}};
}

// An ext4 file system of 4 KiB blocks, none kept for root: a value of a few
// KiB needs a block of its own beside the inode, and a disk filled by root
// leaves it none.
class Ext4Mount : public ImageMount {
  public:
    Ext4Mount(const std::string& image, const std::string& mountPoint)
        : ImageMount(image, mountPoint, "mkfs.ext4", {"-q", "-F", "-b", "4096", "-m", "0"}, "16M",
                     "e2fsprogs") {}
};

// The one file f, to be copied or moved as f.new.
PlainLists OneFile(bool move) {
    PlainLists lists =
        PlainLists::KeepingNames({"f"}, move ? TransferMode::Move : TransferMode::Copy);
    lists.newNames = {"f.new"};
    return lists;
}

// The input and output folders, as the snapshots name them.
std::vector<std::pair<std::string, std::string>> Roots(const fs::path& in, const fs::path& out) {
    return {{"in", in.string()}, {"out", out.string()}};
}

}  // namespace

class TransferAttributesTest : public QObject {
    Q_OBJECT
  private slots:
    void keepsWhatTheToolsKeep_data();
    void keepsWhatTheToolsKeep();
    void failsWhereAnAttributeCannotBeKept_data();
    void failsWhereAnAttributeCannotBeKept();
    void failsWhereTheTargetRefusesAnAttribute_data();
    void failsWhereTheTargetRefusesAnAttribute();
};

void TransferAttributesTest::keepsWhatTheToolsKeep_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("move");
    QTest::newRow("ACL with a mask wider than its group entry, copy") << "acl" << false;
    QTest::newRow("ACL with a mask wider than its group entry, move across file systems")
        << "acl" << true;
    QTest::newRow("other owner, setgid, ACL, user attribute, nanoseconds, copy")
        << "owner" << false;
    QTest::newRow("other owner, setgid, ACL, user attribute, nanoseconds, move across file systems")
        << "owner" << true;
    QTest::newRow("sparse file, copy") << "sparse" << false;
    QTest::newRow("sparse file, move across file systems") << "sparse" << true;
    // Run by a user of its own, who may not give a file root's ownership.
    QTest::newRow("root's setuid, setgid file copied by a user: the bits go with the owner")
        << "setIdOfRoot" << false;
    QTest::newRow("a user's own setgid file copied by the user") << "setgidOfUser" << false;
    // The output folder's default ACL names a user the source shuts out and
    // takes the owning group's access; the copy keeps the source's access.
    QTest::newRow("output folder with a default ACL, copy") << "defaultAcl" << false;
    QTest::newRow("output folder with a default ACL, move across file systems")
        << "defaultAcl" << true;
    // Another user's file of group gs copied by a user into a setgid folder
    // of group gf: the copy keeps gs where the user is in it, or else gives
    // its group only what the source gave everyone.
    QTest::newRow("another's file of a group the user is in, into a setgid folder")
        << "groupOfOthers" << false;
    QTest::newRow("another's file of the user's own shared group, into a setgid folder")
        << "groupShared" << false;
    QTest::newRow("another's file of a group the user is not in, into a setgid folder")
        << "groupNotMember" << false;
    QTest::newRow("another's file with an ACL, of a group the user is not in, into a setgid folder")
        << "groupNotMemberAcl" << false;
}

void TransferAttributesTest::keepsWhatTheToolsKeep() {
    QFETCH(QString, kind);
    QFETCH(bool, move);
    if (kind == "owner" && !RunningAsRoot()) QSKIP("giving a file another owner needs root");
    const bool ofGroups = kind.startsWith("group");
    const bool asUser = kind.startsWith("setId") || kind.startsWith("setgid") || ofGroups;
    // The source's group and the output folder's, made before the user and
    // so removed after it.
    std::unique_ptr<ThrowawayGroup> sourceGroup, folderGroup;
    std::unique_ptr<ThrowawayUser> user;
    if (asUser) {
        if (!RunningAsRoot()) QSKIP("making a user of its own needs root");
        if (ofGroups) {
            sourceGroup = std::make_unique<ThrowawayGroup>();
            folderGroup = std::make_unique<ThrowawayGroup>();
            if (!sourceGroup->Made()) QSKIP(sourceGroup->Problem().c_str());
            if (!folderGroup->Made()) QSKIP(folderGroup->Problem().c_str());
        }
        user = std::make_unique<ThrowawayUser>(
            kind == "groupShared" ? sourceGroup->Name() : std::string(),
            kind == "groupOfOthers" ? std::vector{sourceGroup->Name()}
                                    : std::vector<std::string>());
        if (!user->Made()) QSKIP(user->Problem().c_str());
    }
    const uid_t userId = user ? user->Uid() : 0;
    const gid_t groupId = sourceGroup ? sourceGroup->Gid() : user ? user->Gid() : 0;

    // Copy within one file system; Move from it to /dev/shm. The tool's
    // source and target are siblings of the run's.
    TemporaryFolder disk;
    std::unique_ptr<TemporaryFolder> memory;
    const fs::path here = disk.path().toStdString();
    fs::path there = here;
    if (move) {
        if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a move across file systems");
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        QVERIFY(memory->isValid());
        there = memory->path().toStdString();
        if (DeviceOf(here) == DeviceOf(there))
            QSKIP("the temporary folder and /dev/shm are one file system: no move across them");
    }
    const fs::path in = here / "in", out = there / "out";
    const fs::path toolIn = here / "tool-in", toolOut = there / "tool-out";
    for (const fs::path& folder : {in, out, toolIn, toolOut}) fs::create_directories(folder);
    if (asUser) {
        fs::permissions(here, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        for (const fs::path& folder : {out, toolOut}) {
            QVERIFY(::chown(folder.c_str(), userId, ofGroups ? folderGroup->Gid() : groupId) == 0);
            if (ofGroups) QVERIFY(::chmod(folder.c_str(), 02770) == 0);
        }
    }
    if (kind == "defaultAcl") {
        for (const fs::path& folder : {out, toolOut}) {
            if (!SetAcl(folder.string(), "u::rwx,u:65534:rwx,g::---,m::rwx,o::---",
                        ACL_TYPE_DEFAULT))
                QSKIP((std::string("no default ACL can be set here: ") + std::strerror(errno))
                          .c_str());
        }
    }

    const std::string problem = MakeSource(kind, (in / "f").string(), userId, groupId);
    if (!problem.empty()) QSKIP(problem.c_str());
    QCOMPARE(MakeSource(kind, (toolIn / "f").string(), userId, groupId), std::string());
    const FileAttributes source = ReadAttributes((in / "f").string());
    const auto sourceAccess = EffectiveAccess((in / "f").string());
    const std::string sourceData = ReadFile(in / "f");

    const QString tool = move ? "mv" : "cp";
    const QStringList toolArguments =
        move ? QStringList{QString::fromStdString((toolIn / "f").string()),
                           QString::fromStdString((toolOut / "f.new").string())}
             : QStringList{"-p", QString::fromStdString((in / "f").string()),
                           QString::fromStdString((toolOut / "f.new").string())};
    QString toolOutput, toolProgram = FindTool(tool);
    QStringList wrappedArguments = toolArguments;
    if (user) QVERIFY2(user->Wrap(toolProgram, wrappedArguments), "no setpriv or runuser");
    QVERIFY2(RunProgram(toolProgram, wrappedArguments, &toolOutput) == 0, qPrintable(toolOutput));
    const FileAttributes byTool = ReadAttributes((toolOut / "f.new").string());

    PlainLists lists = OneFile(move);
    RecordingSink sink;
    sink.lists = &lists;
    const auto roots = Roots(in, out);
    const Snapshot before = TakeJoinedSnapshot(roots);
    if (user) {
        const std::string problem = user->RunChild(KESTRIN_TRANSFER_CHILD, in.string(),
                                                   out.string(), lists.mode, sink.files, 60000);
        QVERIFY2(problem.empty(), problem.c_str());
    } else {
        RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
    }
    const Snapshot after = TakeJoinedSnapshot(roots);
    QCOMPARE(sink.files.size(), std::size_t(1));
    QVERIFY2(sink.files[0].outcome.done, Describe(sink.files[0].outcome).c_str());
    const std::string promise = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(promise.empty(), promise.c_str());

    const std::string target = (out / "f.new").string();
    const FileAttributes ours = ReadAttributes(target);
    QVERIFY(ours.exists);
    QVERIFY(ReadFile(target) == sourceData);

    // Whatever else may be lost, no one may do more with the target than
    // with the source.
    const std::string widened = WidenedAccess(sourceAccess, target, source.st.st_gid);
    QVERIFY2(widened.empty(), (widened + "source's ACL " + source.acl).c_str());
    // Set-ID bits are kept only with the owner and group they were set for.
    if ((ours.st.st_mode & (S_ISUID | S_ISGID)) &&
        (ours.st.st_uid != source.st.st_uid || ours.st.st_gid != source.st.st_gid)) {
        QFAIL(("set-ID bits kept for another owner: mode " + Octal(ours.st.st_mode) + ", owner " +
               std::to_string(ours.st.st_uid) + ":" + std::to_string(ours.st.st_gid) +
               ", source's " + std::to_string(source.st.st_uid) + ":" +
               std::to_string(source.st.st_gid))
                  .c_str());
    }
    // A copy of another group gives that group no more than the source gave
    // both its own group and everyone (the mode's group bits, or the ACL's
    // owning group entry, narrowed), which the tool may not do.
    const bool groupLost = ours.st.st_gid != source.st.st_gid;
    const int givenToAll = sourceAccess.at("group") & sourceAccess.at("other");
    if (groupLost && (EffectiveAccess(target)["group"] & ~givenToAll) != 0) {
        QFAIL(("the copy's group " + std::to_string(ours.st.st_gid) + " may use it more: ACL " +
               ours.acl)
                  .c_str());
    }
    // Whatever the tool kept, the run kept.
    std::ostringstream lost;
    const auto fromSource = Kept(source), fromTool = Kept(byTool), fromRun = Kept(ours);
    for (const auto& [name, value] : fromSource) {
        if (groupLost && (name == "mode" || name == "ACL")) continue;
        const bool wanted = fromTool.at(name) == value ||
                            // Beyond cp -p: the user attributes, where the file system holds them.
                            (name == "user attributes" && !move && HoldsUserAttributes(out));
        if (wanted && fromRun.at(name) != value) {
            lost << name << ": source " << value << ", " << tool.toStdString() << " "
                 << fromTool.at(name) << ", run " << fromRun.at(name) << "\n";
        }
    }
    // A file keeps its holes: no more than a fifth more blocks than the tool's.
    if (double(ours.st.st_blocks) > 1.2 * double(byTool.st.st_blocks)) {
        lost << "allocated: " << ours.st.st_blocks << " blocks of 512 bytes, " << tool.toStdString()
             << " " << byTool.st.st_blocks << ", source " << source.st.st_blocks << "\n";
    }
    QVERIFY2(lost.str().empty(), lost.str().c_str());
}

void TransferAttributesTest::failsWhereAnAttributeCannotBeKept_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("largeAcl");
    QTest::newRow("large attribute, copy onto a full disk") << false << false;
    QTest::newRow("large attribute, move across file systems onto a full disk") << true << false;
    QTest::newRow("ACL of many entries, copy onto a full disk") << false << true;
    QTest::newRow("ACL of many entries, move across file systems onto a full disk") << true << true;
}

// A copy that cannot hold all of its source's attributes fails, and a Move
// keeps its source: here a disk with room for the data but not for a large
// attribute, which the small one beside it would hide, or for an access
// control list of many entries, which the copy would otherwise lose for
// the owner's bits alone.
void TransferAttributesTest::failsWhereAnAttributeCannotBeKept() {
    QFETCH(bool, move);
    QFETCH(bool, largeAcl);
    if (!RunningAsRoot()) QSKIP("mounting a file system needs root");
    TemporaryFolder disk;
    QVERIFY(disk.isValid());
    const fs::path here = disk.path().toStdString();
    const Ext4Mount full((here / "full.img").string(), (here / "full").string());
    if (!full.Mounted()) QSKIP(full.Problem().c_str());
    const fs::path in = here / "in", out = here / "full" / "out";
    fs::create_directories(in);
    fs::create_directories(out);

    const std::string data = Pattern(1000, 't'), tags(3000, 'g');
    WriteFile(in / "f", data);
    if (largeAcl) {
        std::string acl = "u::rw-,g::r--,o::---,m::r--";
        for (int user = 0; user < 60; ++user) acl += ",u:" + std::to_string(20000 + user) + ":r--";
        if (!SetAcl((in / "f").string(), acl.c_str())) QSKIP("the temporary folder holds no ACLs");
    } else if (::setxattr((in / "f").c_str(), "user.small", "1", 1, 0) != 0 ||
               ::setxattr((in / "f").c_str(), "user.tags", tags.data(), tags.size(), 0) != 0)
        QSKIP("the temporary folder holds no user attributes");

    // All but one block taken: the copy's data fits, its large attribute not.
    const int filler =
        ::open((here / "full" / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(filler >= 0);
    const auto room = fs::space(out).available;
    QVERIFY(room > 2 * 4096);
    QCOMPARE(::fallocate(filler, 0, 0, off_t(room - 4096)), 0);
    ::close(filler);
    QCOMPARE(fs::space(out).available, std::uintmax_t(4096));

    PlainLists lists = OneFile(move);
    RecordingSink sink;
    sink.lists = &lists;
    const auto roots = Roots(in, out);
    const Snapshot before = TakeJoinedSnapshot(roots);
    RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
    const Snapshot after = TakeJoinedSnapshot(roots);

    QCOMPARE(sink.files.size(), std::size_t(1));
    const FileOutcome& outcome = sink.files[0].outcome;
    QVERIFY2(!outcome.done, ("reported done; the copy's attributes: " +
                             AttributesText(UserAttributes((out / "f.new").string())) + ", ACL " +
                             AclText((out / "f.new").string()))
                                .c_str());
    QCOMPARE(int(outcome.failure), int(FileFailure::System));
    QCOMPARE(outcome.error, ENOSPC);
    QVERIFY(!fs::exists(out / "f.new"));
    QVERIFY(ReadFile(in / "f") == data);
    QCOMPARE(UserAttributes((in / "f").string()).size(), std::size_t(largeAcl ? 0 : 2));
    const std::string promise = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(promise.empty(), promise.c_str());
}

void TransferAttributesTest::failsWhereTheTargetRefusesAnAttribute_data() {
    QTest::addColumn<QString>("operation");  // what the output file system refuses
    QTest::addColumn<int>("error");          // with this errno
    QTest::addColumn<QString>("source");     // "mode OCTAL", "owner", or "acl ACL"
    QTest::addColumn<bool>("move");
    QTest::addColumn<int>("wanted");  // the file's errno; 0: done
    // Root, refused what cp -p keeps: the file fails.
    QTest::newRow("chown answers EPERM to root, copy")
        << "chown" << EPERM << "owner" << false << EPERM;
    QTest::newRow("chown answers EINVAL to root, an id it cannot map, move across file systems")
        << "chown" << EINVAL << "owner" << true << EINVAL;
    QTest::newRow("chmod answers EPERM to root, copy")
        << "chmod" << EPERM << "mode 0644" << false << EPERM;
    QTest::newRow("utimens answers EPERM to root, move across file systems")
        << "utimens" << EPERM << "mode 0644" << true << EPERM;
    // A target without modes of its own: the copy keeps the mode it was
    // made with (0600), which may give more than the source.
    QTest::newRow("chmod not supported, a source more open than the new file: done")
        << "chmod" << EOPNOTSUPP << "mode 0644" << false << 0;
    QTest::newRow("chmod not supported, a read-only source, copy")
        << "chmod" << EOPNOTSUPP << "mode 0400" << false << EOPNOTSUPP;
    // The target holds no access control lists, and the source's cannot be
    // said as a mode: the copy may keep only the owner's bits.
    QTest::newRow("chmod not supported, an ACL the target cannot hold, the owner may only read")
        << "chmod" << EOPNOTSUPP << "acl u::r--,u:12345:rw-,g::r--,m::rw-,o::---" << false
        << EOPNOTSUPP;
}

// The output folder is the FUSE test file system, which refuses one change
// of a file's attributes; the sources are on the temporary folder's.
void TransferAttributesTest::failsWhereTheTargetRefusesAnAttribute() {
    QFETCH(QString, operation);
    QFETCH(int, error);
    QFETCH(QString, source);
    QFETCH(bool, move);
    QFETCH(int, wanted);
    if (!RunningAsRoot()) QSKIP("the refusals are those of root");
    TemporaryFolder base;
    QVERIFY(base.isValid());
    const fs::path in = base.Path() + "/tree/in", out = base.Path() + "/tree/out";
    fs::create_directories(in);
    FuseMount mount(KESTRIN_FAILING_FS, base.Path() + "/backing", out.string(),
                    base.Path() + "/control");
    if (!mount.Mounted()) {
        const std::string message = "FUSE file system not mounted: " + mount.Problem();
        if (mount.Unavailable()) QSKIP(message.c_str());
        QFAIL(message.c_str());
    }
    const std::string path = (in / "f").string();
    WriteFile(path, Pattern(10 * 1000, 'r'));
    if (source == "owner") {
        QCOMPARE(::chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    } else if (source.startsWith("acl ")) {
        if (!SetAcl(path, source.mid(4).toStdString().c_str()))
            QSKIP("the temporary folder holds no ACLs");
    } else {
        QCOMPARE(::chmod(path.c_str(), mode_t(source.mid(5).toUInt(nullptr, 8))), 0);
    }
    const auto sourceAccess = EffectiveAccess(path);
    mount.Fail(operation.toStdString(), error);

    PlainLists lists = OneFile(move);
    RecordingSink sink;
    sink.lists = &lists;
    const auto roots = Roots(in, out);
    const Snapshot before = TakeJoinedSnapshot(roots);
    RunTransfer(in.string(), out.string(), lists, sink, {}, TestWorkers());
    mount.FailNothing();
    const Snapshot after = TakeJoinedSnapshot(roots);

    QCOMPARE(sink.files.size(), std::size_t(1));
    const FileOutcome& outcome = sink.files[0].outcome;
    const Expected expected = wanted == 0 ? kDone : FailsWith(wanted);
    QVERIFY2(
        Mismatch(outcome, expected).empty(),
        (Mismatch(outcome, expected) + "; the copy's mode " +
         (fs::exists(out / "f.new") ? Octal(ReadAttributes((out / "f.new").string()).st.st_mode)
                                    : std::string("(none)")))
            .c_str());
    const std::string promise = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(promise.empty(), promise.c_str());
    if (outcome.done) {
        const std::string widened =
            WidenedAccess(sourceAccess, (out / "f.new").string(), ReadAttributes(path).st.st_gid);
        QVERIFY2(widened.empty(), widened.c_str());
    }
}

QTEST_APPLESS_MAIN(TransferAttributesTest)
#include "tst_transfer_attributes.moc"
