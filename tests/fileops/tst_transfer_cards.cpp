// Runs onto FAT and exFAT, the file systems of memory cards and USB sticks,
// made for each row in an image file and mounted. They fold letter case, so
// "IMG2.JPG" is the file "img2.jpg"; under FUSE they give one file another
// inode number for each spelling it is looked up by; and they forbid some
// characters in names. Each run is checked against the promise of a run
// (tests/support/transfer_invariant.h).

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <QTest>

#include "fileops/folder_listing.h"
#include "tests/support/card_mount.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/file_attributes.h"
#include "tests/support/file_fixture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;
using namespace kestrin::testing;

class TransferCardsTest : public QObject {
    Q_OBJECT
  private slots:
    void runOntoCard_data();
    void runOntoCard();
};

void TransferCardsTest::runOntoCard_data() {
    QTest::addColumn<bool>("exfat");
    QTest::addColumn<bool>("fuse");  // mounted through FUSE even where the kernel could
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("inPlace");  // input folder = output folder, on the card
    QTest::addColumn<bool>("move");
    QTest::addColumn<ExpectedList>("expected");  // per file, in the order of the list
    const Expected refused = Fails(FileFailure::RefusedName);
    const ExpectedList forbidden = {refused, refused, refused, refused, kDone};
    const ExpectedList okAll = {kDone, kDone, kDone};
    const Expected input = Fails(FileFailure::WouldReplaceInput);
    for (const auto& [exfat, fuse] : {std::pair{true, false}, std::pair{false, false},
                                      std::pair{true, true}, std::pair{false, true}}) {
        const std::string fsName =
            std::string(exfat ? "exFAT" : "FAT") + (fuse ? " through FUSE" : "");
        auto row = [&](const std::string& name) -> QTestData& {
            return QTest::newRow((fsName + ": " + name).c_str()) << exfat << fuse;
        };
        row("renumbering photos in place, copy")
            << "photos" << true << false << ExpectedList{input, kDone};
        row("names differing in case only, copy onto the card")
            << "caseTwins" << false << false
            << ExpectedList{kDone, Fails(FileFailure::WouldReplaceWritten)};
        row("forbidden names, copy onto the card") << "forbidden" << false << false << forbidden;
        row("forbidden names, move onto the card") << "forbidden" << false << true << forbidden;
        row("forbidden names, copy in place") << "forbidden" << true << false << forbidden;
        row("forbidden names, move in place") << "forbidden" << true << true << forbidden;
        row("plain files, copy onto the card") << "plain" << false << false << okAll;
        row("plain files, move onto the card") << "plain" << false << true << okAll;
        row("plain files, copy in place") << "plain" << true << false << okAll;
        row("plain files, move in place") << "plain" << true << true << okAll;
        // Many files at once into a folder of a card that holds others:
        // written one at a time, the others keep their data. (fusefat writes
        // folder entries over other files' data once a folder with long
        // names grows past a cluster, whoever writes it, cp and mv too: not
        // a row for it.)
        if (exfat) {
            row("many photos moved onto a card holding others")
                << "manyOntoOthers" << false << true << ExpectedList(24, kDone);
        }
        // The card keeps none of what the sources carry besides their data
        // and times; the files go all the same.
        row("files with an ACL, a user attribute and another owner, copy onto the card")
            << "attributes" << false << false << okAll;
        row("files with an ACL, a user attribute and another owner, move onto the card")
            << "attributes" << false << true << okAll;
        // Names lower-cased in place: the name the card finds at the target
        // is the file itself, under its other spelling.
        row("names changed in case only, move in place")
            << "caseOnly" << true << true << ExpectedList{kDone, kDone};
        // Photos of many clusters: a driver that renames a file straight
        // onto another spelling of its name may free all but the first.
        row("photos lower-cased in place, move")
            << "caseOnlyLarge" << true << true << ExpectedList(8, kDone);
        // On a full card the run cannot note the new name before the first
        // of the two renames: not begun, rather than a photo a kill would
        // leave under a hidden name.
        row("a name changed in case only on a full card, move in place")
            << "caseOnlyFull" << true << true
            << ExpectedList{FailsWith(exfat ? ENOSPC : EPERM)};  // as each driver says it
        row("names changed in case only, copy in place")
            << "caseOnly" << true << false << ExpectedList{input, kDone};
        // A final sigma is a small sigma to the card: "Σ1.jpg" is the input
        // "ς1.jpg", which must not be replaced before it is read.
        if (exfat) {
            row("a new name that is an input in another sigma, copy in place")
                << "finalSigma" << true << false << ExpectedList{input, kDone};
        }
        // exFAT folds letters by the table on the card, which knows nothing
        // of the Georgian capitals: U+1C90 and U+10D0 are two files there,
        // though the program folds one to the other. FAT cards through FUSE
        // take no such names at all.
        if (exfat) {
            row("a name changed in case only onto another file, move in place")
                << "caseTaken" << true << true << ExpectedList{FailsWith(EEXIST), kDone};
        }
    }
}

void TransferCardsTest::runOntoCard() {
    QFETCH(bool, exfat);
    QFETCH(bool, fuse);
    QFETCH(QString, scenario);
    QFETCH(bool, inPlace);
    QFETCH(bool, move);
    QFETCH(ExpectedList, expected);

    TemporaryFolder base;
    const std::string root = base.path().toStdString() + "/tree";
    const fs::path disk = root + "/in";
    const fs::path card = root + "/card";
    fs::create_directories(disk);
    CardMount mount(exfat ? CardFormat::ExFat : CardFormat::Fat,
                    base.path().toStdString() + "/card.img", card, fuse);
    if (!mount.Mounted()) {
        const std::string message =
            std::string(exfat ? "exFAT" : "FAT") + " card not mounted: " + mount.Problem();
        if (mount.Unavailable()) QSKIP(message.c_str());
        QFAIL(message.c_str());
    }
    const fs::path in = inPlace ? card : disk;
    fs::path target = card;

    PlainLists lists;
    lists.mode = move ? TransferMode::Move : TransferMode::Copy;
    auto add = [&](const std::string& name, const std::string& content,
                   const std::string& newName) {
        WriteFile(in / name, content);
        lists.inputs.push_back(name);
        lists.newNames.push_back(newName);
    };
    if (scenario == "photos") {
        // What IMG%N.JPG numbered from 2 makes of them: the first new name
        // is the second photo's own entry.
        WriteFile(in / "img1.jpg", "photo one");
        WriteFile(in / "img2.jpg", "photo two");
        lists.inputs = ListFolderFiles(in.string()).Strings();
        lists.newNames = {"IMG2.JPG", "IMG3.JPG"};
        QCOMPARE(lists.inputs, (std::vector<std::string>{"img1.jpg", "img2.jpg"}));
    } else if (scenario == "caseTwins") {
        add("readme.txt", "first", "readme.txt");
        add("README.TXT", "second", "README.TXT");
    } else if (scenario == "caseOnly") {
        add("IMG1.JPG", "photo one", "img1.jpg");
        add("IMG_0412.JPG", "photo two", "holiday_001.jpg");
    } else if (scenario == "manyOntoOthers") {
        // Into a folder of the card, whose entries grow into new clusters
        // while the photos are written.
        target = card / "DCIM";
        fs::create_directory(target);
        for (int i = 1; i <= 3; ++i)
            WriteFile(target / ("old" + std::to_string(i) + ".dat"), Pattern(50000, char('o' + i)));
        for (int i = 1; i <= 24; ++i) {
            const std::string number = std::to_string(100 + i);
            add("p" + number + ".jpg", Pattern(std::size_t(1000 + i * 77777), char('a' + i % 20)),
                "P" + number + ".JPG");
        }
    } else if (scenario == "caseOnlyFull") {
        add("IMG1.JPG", "photo one", "img1.jpg");
        // Filled to its last byte, in ever smaller pieces.
        std::ofstream filler(in / "filler.bin", std::ios::binary);
        for (const std::size_t piece : {65536, 4096, 512, 1}) {
            const std::string chunk(piece, 'f');
            while (filler.write(chunk.data(), std::streamsize(piece)) && filler.flush()) {
            }
            filler.clear();
        }
    } else if (scenario == "caseOnlyLarge") {
        for (int i = 1; i <= 8; ++i) {
            const std::string number = std::to_string(i);
            add("IMG" + number + ".JPG", Pattern(std::size_t(40000 + i), char('a' + i)),
                "img" + number + ".jpg");
        }
    } else if (scenario == "caseTaken") {
        WriteFile(in / "\xe1\x83\x90.jpg", "the other file");
        add("\xe1\xb2\x90.jpg", "photo one", "\xe1\x83\x90.jpg");
        add("IMG2.JPG", "photo two", "img2.jpg");
    } else if (scenario == "finalSigma") {
        add("a.jpg", "photo a",
            "\xce\xa3"
            "1.jpg");
        add("\xcf\x82"
            "1.jpg",
            "photo sigma", "b.jpg");
    } else if (scenario == "forbidden") {
        add("a", "a", "10:30.txt");
        add("b", "b", "why?.txt");
        add("c", "c", "trailing.");
        add("d", "d", "trailing ");
        add("e", "e", "fine.txt");
    } else if (scenario == "attributes") {
        add("a.txt", "alpha", "A-1.txt");
        add("b.txt", Pattern(64 * 1024, 'b'), "B-2.txt");
        add("c.bin", Pattern(1024 * 1024, 'c'), "C-3.bin");
        for (const std::string name : {"a.txt", "b.txt", "c.bin"}) {
            const std::string path = (in / name).string();
            if (RunningAsRoot()) QVERIFY(::chown(path.c_str(), 12345, 12345) == 0);
            if (!SetAcl(path, "u::rwx,u:23456:rw-,g::r-x,m::rwx,o::r--"))
                QSKIP("no ACL can be set on the disk here");
            QVERIFY(::chmod(path.c_str(), RunningAsRoot() ? 02774 : 0774) == 0);
            QVERIFY(::setxattr(path.c_str(), "user.tag", "card", 4, 0) == 0);
            const struct timespec times[2] = {{1600000000, 5}, {1500000000, 123456789}};
            QVERIFY(::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0);
        }
    } else {
        add("a.txt", "alpha", "A-1.txt");
        add("b.txt", Pattern(64 * 1024, 'b'), "B-2.txt");
        add("c.bin", Pattern(1024 * 1024, 'c'), "C-3.bin");
    }

    RecordingSink sink;
    sink.lists = &lists;
    const Snapshot before = TakeSnapshot(root);
    RunTransfer(in.string(), target.string(), lists, sink, {}, TestWorkers());
    const Snapshot after = TakeSnapshot(root);

    QCOMPARE(sink.files.size(), expected.size());
    std::string wrong;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ReportedFile& file = sink.files[i];
        if (const std::string mismatch = Mismatch(file.outcome, expected[i]); !mismatch.empty())
            wrong += file.inputName + " -> " + file.newName + ": " + mismatch + "\n";
    }
    QVERIFY2(wrong.empty(), wrong.c_str());
    if (scenario == "photos") QCOMPARE(ReadFile(card / "img2.jpg"), std::string("photo two"));
    if (scenario == "caseOnly" && move) {
        QCOMPARE(EntryNames(card), (std::set<std::string>{"holiday_001.jpg", "img1.jpg"}));
    }
    if (scenario == "manyOntoOthers") {
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(ReadFile(target / ("old" + std::to_string(i) + ".dat")),
                     Pattern(50000, char('o' + i)));
        }
    }
    if (scenario == "caseOnlyLarge") {
        for (int i = 1; i <= 8; ++i) {
            const fs::path photo = card / ("img" + std::to_string(i) + ".jpg");
            QCOMPARE(ReadFile(photo), Pattern(std::size_t(40000 + i), char('a' + i)));
        }
    }
    if (scenario == "caseTaken") {
        QCOMPARE(EntryNames(card),
                 (std::set<std::string>{"\xe1\x83\x90.jpg", "\xe1\xb2\x90.jpg", "img2.jpg"}));
        QCOMPARE(ReadFile(card / "\xe1\x83\x90.jpg"), std::string("the other file"));
    }
    if (scenario == "finalSigma") {
        QCOMPARE(ReadFile(card / "\xcf\x82"
                                 "1.jpg"),
                 std::string("photo sigma"));
        QCOMPARE(ReadFile(card / "b.jpg"), std::string("photo sigma"));
    }
    if (scenario == "caseTwins") {
        QCOMPARE(EntryNames(card).size(), std::size_t(1));
        QCOMPARE(ReadFile(card / "readme.txt"), std::string("first"));
    }
    const std::string problems =
        CheckRun(before, after, sink.files, inPlace ? "card" : "in",
                 scenario == "manyOntoOthers" ? "card/DCIM" : "card", {}, NameCase::Folded);
    QVERIFY2(problems.empty(), problems.c_str());
}

QTEST_APPLESS_MAIN(TransferCardsTest)
#include "tst_transfer_cards.moc"
