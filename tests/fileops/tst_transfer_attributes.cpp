// What a target keeps of its source besides the data, held against what
// cp -p (for Copy) and mv (for a Move across file systems) make of the same
// source in the same test: whatever the tool keeps, the run keeps too. Copy
// keeps user extended attributes as well, which cp -p drops. Every run is
// also checked against the promise of a run (tests/support/transfer_invariant.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QTest>

#include <cstring>
#include <sstream>

#include "tests/support/child_run.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_fixture.h"
#include "tests/support/outcome_text.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

constexpr off_t kMiB = 1024 * 1024;
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12345;

std::string Pattern(std::size_t size, char seed) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = char((i * 131 + std::size_t(seed)) % 251);
    return data;
}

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

}  // namespace

class TransferAttributesTest : public QObject {
    Q_OBJECT
  private slots:
    void keepsWhatTheToolsKeep_data();
    void keepsWhatTheToolsKeep();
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
}

void TransferAttributesTest::keepsWhatTheToolsKeep() {
    QFETCH(QString, kind);
    QFETCH(bool, move);
    if (kind == "owner" && !RunningAsRoot()) QSKIP("giving a file another owner needs root");
    const bool asUser = kind.startsWith("setId") || kind.startsWith("setgid");
    std::unique_ptr<ThrowawayUser> user;
    if (asUser) {
        if (!RunningAsRoot()) QSKIP("making a user of its own needs root");
        user = std::make_unique<ThrowawayUser>();
        if (!user->Made()) QSKIP(user->Problem().c_str());
    }
    const uid_t userId = user ? user->Uid() : 0;
    const gid_t groupId = user ? user->Gid() : 0;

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
        for (const fs::path& folder : {out, toolOut})
            QVERIFY(::chown(folder.c_str(), userId, groupId) == 0);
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

    PlainLists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    lists.inputs = {"f"};
    lists.newNames = {"f.new"};
    RecordingSink sink;
    sink.lists = &lists;
    const auto roots = std::vector<std::pair<std::string, std::string>>{{"in", in.string()},
                                                                        {"out", out.string()}};
    const Snapshot before = TakeJoinedSnapshot(roots);
    if (user) {
        const std::string problem = user->RunChild(KESTRIN_TRANSFER_CHILD, in.string(),
                                                   out.string(), lists.mode, sink.files, 60000);
        QVERIFY2(problem.empty(), problem.c_str());
    } else {
        bool running = false;
        RunTransfer(in.string(), out.string(), lists, sink, running);
    }
    const Snapshot after = TakeJoinedSnapshot(roots);
    QCOMPARE(sink.files.size(), std::size_t(1));
    QVERIFY2(sink.files[0].outcome.done, OutcomeText(sink.files[0].outcome).c_str());
    const std::string promise = CheckRun(before, after, sink.files, "in", "out");
    QVERIFY2(promise.empty(), promise.c_str());

    const std::string target = (out / "f.new").string();
    const FileAttributes ours = ReadAttributes(target);
    QVERIFY(ours.exists);
    QVERIFY(ReadFile(target) == sourceData);

    // Whatever else may be lost, no one may do more with the target than
    // with the source.
    const std::string widened = WidenedAccess(sourceAccess, target);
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
    // Whatever the tool kept, the run kept.
    std::ostringstream lost;
    const auto fromSource = Kept(source), fromTool = Kept(byTool), fromRun = Kept(ours);
    for (const auto& [name, value] : fromSource) {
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

QTEST_APPLESS_MAIN(TransferAttributesTest)
#include "tst_transfer_attributes.moc"
