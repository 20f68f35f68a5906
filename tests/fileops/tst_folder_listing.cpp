#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QTest>

#include "fileops/folder_listing.h"
#include "tests/support/child_run.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

std::vector<std::string> List(const fs::path& folder) {
    return ListFolderFiles(folder.string()).Strings();
}

}  // namespace

class FolderListingTest : public QObject {
    Q_OBJECT
  private slots:
    void listsOnlyPlainFilesInOrder();
    void sameListWithOrWithoutSeparator();
    void foldersThatCannotBeListed_data();
    void foldersThatCannotBeListed();
    void emptyTextListsTheRoot();
    void keepsBytesOfNonUtf8Names();
    void leavesOutTemporaryFilesOfRuns();
    void largeFolderReadInBatches();

  private:
    void unreadableAsAnotherUser(const TemporaryFolder& dir, const fs::path& folder);
};

void FolderListingTest::listsOnlyPlainFilesInOrder() {
    TemporaryFolder dir;
    const fs::path root = dir.path().toStdString();
    for (const char* name : {"b", "B", "a.TXT", "A.txt", "noext", ".hidden", "c d.jpg", "_x"}) {
        WriteFile(root / name, "x");
    }
    fs::create_directory(root / "sub.ext");
    fs::create_directory(root / ".git");
    fs::create_symlink(root / "b", root / "link-to-file");
    fs::create_directory_symlink(root / "sub.ext", root / "link-to-folder");
    fs::create_symlink(root / "missing", root / "broken-link");
    // Only folders are left out: pipes, sockets and device nodes are listed.
    ::mkfifo((root / "pipe").c_str(), 0600);
    MakeSocket(root / "socket");
    fs::create_symlink(root / "pipe", root / "link-to-pipe");
    const bool device = ::mknod((root / "zero").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;

    // ASCII letters compare without case; names equal but for case keep a
    // fixed order (capitals first).
    std::vector<std::string> expected = {
        ".hidden", "_x",           "A.txt",        "a.TXT", "B",    "b",
        "c d.jpg", "link-to-file", "link-to-pipe", "noext", "pipe", "socket"};
    if (device) expected.push_back("zero");
    QCOMPARE(List(root), expected);
}

void FolderListingTest::sameListWithOrWithoutSeparator() {
    TemporaryFolder dir;
    const std::string root = dir.path().toStdString();
    WriteFile(fs::path(root) / "one", "1");
    WriteFile(fs::path(root) / "two", "2");
    QCOMPARE(ListFolderFiles(root), ListFolderFiles(root + "/"));
    QCOMPARE(ListFolderFiles(root).size(), std::size_t(2));
}

void FolderListingTest::foldersThatCannotBeListed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file";
    QTest::newRow("only sub-folders") << "subfolders";
    QTest::newRow("unreadable") << "unreadable";
}

void FolderListingTest::foldersThatCannotBeListed() {
    QFETCH(QString, kind);
    TemporaryFolder dir;
    const fs::path root = dir.path().toStdString();
    fs::path folder = root / "folder";
    if (kind == "missing") {
        folder = root / "does-not-exist";
    } else if (kind == "file") {
        WriteFile(folder, "x");
    } else if (kind == "subfolders") {
        fs::create_directories(folder / "a.b");
        fs::create_directories(folder / "c");
    } else {
        fs::create_directory(folder);
        WriteFile(folder / "f", "x");
        // Root reads every folder: as root, the folder is listed by a user of
        // its own, in a child program that copies what it lists.
        if (RunningAsRoot()) return unreadableAsAnotherUser(dir, folder);
        fs::permissions(folder, fs::perms::none);
    }
    QVERIFY(List(folder).empty());
    if (kind == "unreadable") fs::permissions(folder, fs::perms::owner_all);
}

void FolderListingTest::unreadableAsAnotherUser(const TemporaryFolder& dir,
                                                const fs::path& folder) {
    ThrowawayUser user;
    if (!user.Made()) {
        const std::string message = "a user for the listing: " + user.Problem();
        if (FindTool("useradd").isEmpty()) QSKIP(message.c_str());
        QFAIL(message.c_str());
    }
    if (!user.CanWrap()) QSKIP("neither setpriv nor runuser is installed");
    TemporaryFolder childFolder;
    const QString child = childFolder.path() + "/transfer_child";
    fs::copy_file(KESTRIN_TRANSFER_CHILD, child.toStdString());
    fs::permissions(childFolder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
    const fs::path out = dir.Path() + "/out";
    fs::create_directory(out);
    for (const fs::path& path : {fs::path(dir.Path()), folder, folder / "f", out})
        QVERIFY(::chown(path.c_str(), user.Uid(), user.Gid()) == 0);
    // Readable, the user lists the file; unreadable, nothing.
    std::vector<ReportedFile> files;
    std::string problem =
        user.RunChild(child, folder.string(), out.string(), TransferMode::Copy, files, 30000);
    QVERIFY2(problem.empty(), problem.c_str());
    QCOMPARE(files.size(), std::size_t(1));
    QCOMPARE(files[0].inputName, std::string("f"));
    fs::permissions(folder, fs::perms::none);
    files.clear();
    problem = user.RunChild(child, folder.string(), out.string(), TransferMode::Copy, files, 30000);
    QVERIFY2(problem.empty(), problem.c_str());
    QCOMPARE(files.size(), std::size_t(0));
    fs::permissions(folder, fs::perms::owner_all);
}

void FolderListingTest::emptyTextListsTheRoot() {
    QCOMPARE(ListFolderFiles(""), ListFolderFiles("/"));
}

void FolderListingTest::keepsBytesOfNonUtf8Names() {
    TemporaryFolder dir;
    const fs::path root = dir.path().toStdString();
    const std::string latin1 = "caf\xe9.jpg";
    WriteFile(root / latin1, "x");
    QCOMPARE(List(root), std::vector<std::string>{latin1});
}

// A run writes each new file under a hidden temporary name first; one left
// by a run that died is never offered as an input. Names only like it are:
// a wrong width, capitals in a hex part, a letter among the digits.
void FolderListingTest::leavesOutTemporaryFilesOfRuns() {
    TemporaryFolder dir;
    const fs::path root = dir.path().toStdString();
    // In the order of the listing.
    const std::vector<std::string> listed = {
        ".kestrin-0000004242-3f9a0c1d2e4b5a6-0000002a.part",
        ".kestrin-0000004242-3F9A0C1D2E4B5A69-0000002a.part",
        ".kestrin-0000004242-3f9a0c1d2e4b5a69-0000002a.part.jpg",
        ".kestrin-00000042420-3f9a0c1d2e4b5a6-0000002a.part",
        ".kestrin-0000004242_3f9a0c1d2e4b5a69-0000002a.part",
        ".kestrin-000000424x-3f9a0c1d2e4b5a69-0000002a.part",
        ".kestrin-17-1a2b3c4d-12.part",
        ".kestrin-2024-draft.part",
        ".kestrin-4242-0badf00d-0.part",
        ".kestrin-notes.part",
        ".kestrin-notes.txt",
        "kestrin-0000004242-3f9a0c1d2e4b5a69-0000002a.part",
        "photo.jpg"};
    for (const std::string& name : listed) WriteFile(root / name, "x");
    for (const char* name : {".kestrin-0000004242-3f9a0c1d2e4b5a69-0000002a.part",
                             ".kestrin-4294967295-0123456789abcdef-ffffffff.part"}) {
        WriteFile(root / name, "x");
    }
    QCOMPARE(List(root), listed);
}

// A folder is read a batch at a time while the batches read are sorted;
// one of several batches and a few names more loses or repeats none.
void FolderListingTest::largeFolderReadInBatches() {
    TemporaryFolder dir;
    const fs::path root = dir.path().toStdString();
    constexpr int kFiles = 2 * int(kListingBatchNames) + 5;
    std::vector<std::string> expected;
    for (int i = 0; i < kFiles; ++i) {
        // Capitals and small letters in turn, so the order folds case.
        const std::string name = (i % 2 ? "IMG_" : "img_") + std::to_string(100000 + i);
        const int fd = ::open((root / name).c_str(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end(),
              [](const std::string& a, const std::string& b) { return a.substr(4) < b.substr(4); });
    QCOMPARE(List(root), expected);
}

QTEST_APPLESS_MAIN(FolderListingTest)
#include "tst_folder_listing.moc"
