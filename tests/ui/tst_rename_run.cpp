#include <sys/mount.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "tests/support/card_mount.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// Counts how often a widget is shown.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
};

// What the windows showed after each file.
struct Seen {
    QString pair;
    int barWidth = 0;
    bool progressVisible = false;
    bool inputFrameEnabled = true;
    bool formatFrameEnabled = true;
    bool optionMenuEnabled = true;
    bool aboutEnabled = false;
};

// The main window in a folder holding a, b and c (or the files given), and
// an output folder.
struct RunFixture : Fixture {
    TemporaryFolder outDir;
    fs::path in = dir.path().toStdString();
    fs::path out = outDir.path().toStdString();
    std::vector<Seen> seen;

    explicit RunFixture(const QStringList& files = {"a", "b", "c"}) : Fixture(files) {
        Find<QComboBox>("txtPathOut")->setEditText(outDir.path());
        ProgressWindow& progress = window->Progress();
        QObject::connect(&window->Renaming(), &RenameRun::fileShown, [this, &progress] {
            seen.push_back(
                {progress.findChild<QLabel*>("lblFile")->text(),
                 progress.findChild<QLabel*>("lblStatus")->width(), progress.isVisible(),
                 Find<QWidget>("fraIn")->isEnabled(), Find<QWidget>("fraFormat")->isEnabled(),
                 Find<QAction>("mnuOption")->isEnabled(), Find<QAction>("mnuAbout")->isEnabled()});
        });
    }
    void Format(const QString& format) {
        TypeInto("txtFormat", format);
        Press(Qt::Key_Return);
    }
    void Rename() { Click("Command2"); }
    // Once file k is shown, click Cancel, the close box, or the main
    // window's close: the run waits for each file to be shown.
    void InPumpAfter(int k, std::function<void()> action) {
        window->Renaming().SetFileByFile(true);
        QObject::connect(&window->Renaming(), &RenameRun::fileShown, [k, action](qint64 done) {
            if (done == k) QTimer::singleShot(0, action);
        });
    }
};

}  // namespace

class RenameRunTest : public QObject {
    Q_OBJECT
  private slots:
    void copyRunOfThree();
    void stopsAfterTheFileInHand_data();
    void stopsAfterTheFileInHand();
    void cancelShowsTheLastFileDone_data();
    void cancelShowsTheLastFileDone();
    void cancelStopsALargeFileAtOnce_data();
    void cancelStopsALargeFileAtOnce();
    void moveRefusesAndReportsCopyReplaces();
    void endedBeforeItBegins_data();
    void endedBeforeItBegins();
    void emptyListOpensAndCloses();
    void keysReachTheProgressWindow();
    void everyFailureIsInTheDetails();
    void previewShowsWhatTheRunWillDo_data();
    void previewShowsWhatTheRunWillDo();
    void marksFollowARun_data();
    void marksFollowARun();
    void usesSettingsChangedWithoutPreview();
    void takesTheFilesOfTheListedFolder_data();
    void takesTheFilesOfTheListedFolder();
    void clockTextsFitTheOutputFolder_data();
    void clockTextsFitTheOutputFolder();
    void aboutStartsFromItsDesign();
    void footLineTellsBeforeAndAfter_data();
    void footLineTellsBeforeAndAfter();
    void footLineTellsAnOutputFolderThatCannotBeWritten();
};

void RenameRunTest::copyRunOfThree() {
    RunFixture f;
    f.window->Renaming().SetRepaintInterval(0);
    f.Format("%f.new");
    f.Rename();

    const int full = f.window->Progress().findChild<QWidget*>("picStatus")->width();
    QCOMPARE(int(f.seen.size()), 3);
    const QStringList pairs = {"a -> a.new", "b -> b.new", "c -> c.new"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.seen[i].pair, pairs[i]);
        QCOMPARE(f.seen[i].barWidth, int(std::lround(full * (i + 1) / 3.0)));
        QVERIFY(f.seen[i].progressVisible);
        // During the run only About stays usable.
        QVERIFY(!f.seen[i].inputFrameEnabled && !f.seen[i].formatFrameEnabled);
        QVERIFY(!f.seen[i].optionMenuEnabled && f.seen[i].aboutEnabled);
    }
    QCOMPARE(f.window->Progress().windowTitle(), QString("Copying files ... "));
    QCOMPARE(f.window->Progress().findChild<QLabel*>("lblCM")->text(), QString("Copying : "));
    QVERIFY(!f.window->Progress().isVisible());
    QCOMPARE(EntryNames(f.out), (std::set<std::string>{"a.new", "b.new", "c.new"}));
    QVERIFY(f.Find<QWidget>("fraIn")->isEnabled() && f.Find<QWidget>("fraFormat")->isEnabled());
    QVERIFY(f.Find<QAction>("mnuOption")->isEnabled());
    QVERIFY(f.messages.empty());
    // The lists are not refreshed after a run.
    QCOMPARE(f.Names(f.window->InputList()), (QStringList{"a", "b", "c"}));
}

void RenameRunTest::stopsAfterTheFileInHand_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("main window closed") << "main";
    QTest::newRow("Esc and Enter do not cancel") << "keys";
}

void RenameRunTest::stopsAfterTheFileInHand() {
    QFETCH(QString, how);
    RunFixture f;
    f.Format("%f.new");
    ProgressWindow& progress = f.window->Progress();
    f.InPumpAfter(1, [&] {
        if (how == "cancel") ClickAt(progress.findChild<QPushButton*>("cmdCancel"));
        if (how == "close") progress.close();
        if (how == "main") f.window->close();
        if (how == "keys") {
            // With the focus nowhere in particular, then on Cancel itself.
            for (QWidget* focus :
                 {static_cast<QWidget*>(&progress),
                  static_cast<QWidget*>(progress.findChild<QPushButton*>("cmdCancel"))}) {
                focus->setFocus();
                PressKey(&progress, Qt::Key_Escape);
                PressKey(&progress, Qt::Key_Return);
            }
        }
    });
    f.Rename();
    if (how == "keys") {
        QCOMPARE(EntryNames(f.out).size(), std::size_t(3));
        return;
    }
    QCOMPARE(EntryNames(f.out), std::set<std::string>{"a.new"});
    QVERIFY(!progress.isVisible());
    QCOMPARE(f.window->isVisible(), how != "main");
}

void RenameRunTest::cancelShowsTheLastFileDone_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move") << true;
}

// Cancel amid a run of many files whose reports are seldom painted: as the
// window closes, it names the last file done and its bar stands at that
// file, not at the last one painted.
void RenameRunTest::cancelShowsTheLastFileDone() {
    QFETCH(bool, move);
    QStringList names;
    for (int i = 0; i < 400; ++i) names << QString("file %1").arg(i, 3, 10, QChar('0'));
    RunFixture f(names);
    f.Format("%f.new");
    if (move) f.Find<QAction>("mnuOptionMove")->trigger();
    // Only the first file is painted while the run goes on.
    f.window->Renaming().SetRepaintInterval(3600 * 1000);
    qint64 lastDone = 0, total = 0;
    QObject::connect(&f.window->Renaming(), &RenameRun::fileShown,
                     [&](qint64 done, qint64 of) { lastDone = done, total = of; });
    ProgressWindow& progress = f.window->Progress();
    f.InPumpAfter(250, [&] { ClickAt(progress.findChild<QPushButton*>("cmdCancel")); });
    f.Rename();

    QVERIFY2(lastDone >= 250 && lastDone < total, qPrintable(QString::number(lastDone)));
    // The lists still hold the names the run took.
    const int row = int(lastDone - 1);
    QCOMPARE(progress.findChild<QLabel*>("lblFile")->text(),
             f.Names(f.window->InputList())[row] + " -> " + f.Names(f.window->PreviewList())[row]);
    const int full = progress.findChild<QWidget*>("picStatus")->width();
    QCOMPARE(progress.findChild<QLabel*>("lblStatus")->width(),
             int(std::lround(full * double(lastDone) / double(total))));
}

void RenameRunTest::cancelStopsALargeFileAtOnce_data() {
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<int>("mebibytes");
    QTest::addColumn<bool>("byKey");  // Space on Cancel, which has the keyboard
    // Large enough that the file takes some frames where its blocks are
    // taken first: a copy of 256 MiB could end before the window had shown
    // any of it.
    QTest::newRow("copy to a new file") << false << false << 512 << false;
    QTest::newRow("copy over an existing file") << false << true << 512 << false;
    QTest::newRow("move across file systems") << true << false << 512 << false;
    QTest::newRow("copy of 2 GiB stopped from the keyboard") << false << false << 2048 << true;
}

// While the first file, a large one, is copied, the window handles events
// and the bar grows within the file; Cancel then stops the file at once and
// leaves nothing of it: no target, no temporary file, a replaced target as
// it was, the source untouched, the files after it not begun.
void RenameRunTest::cancelStopsALargeFileAtOnce() {
    QFETCH(bool, move);
    QFETCH(bool, replacing);
    QFETCH(int, mebibytes);
    QFETCH(bool, byKey);
    RunFixture f;
    std::unique_ptr<TemporaryFolder> memory;
    fs::path out = f.out;
    if (move) {
        if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a move across file systems");
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        QVERIFY(memory->isValid());
        out = memory->path().toStdString();
        if (DeviceOf(f.in) == DeviceOf(out))
            QSKIP("the temporary folder and /dev/shm are one file system");
        f.Find<QComboBox>("txtPathOut")->setEditText(memory->path());
        f.Find<QAction>("mnuOptionMove")->trigger();
    }
    // The largest file is read from memory, which writes it fastest.
    fs::path in = f.in;
    std::unique_ptr<TemporaryFolder> memoryIn;
    if (mebibytes > 512) {
        memoryIn = std::make_unique<TemporaryFolder>("/dev/shm");
        if (!memoryIn->isValid()) QSKIP("no /dev/shm to hold the large file");
        in = memoryIn->path().toStdString();
        for (const char* name : {"b", "c"}) WriteFile(in / name, "x");
    }
    {
        // Each mebibyte of its own, none of them a hole.
        std::ofstream big(in / "a", std::ios::binary);
        std::string chunk(1 << 20, '\0');
        for (std::size_t j = 0; j < chunk.size(); ++j) chunk[j] = char((j * 7) % 251 + 1);
        for (int i = 0; i < mebibytes; ++i) {
            for (std::size_t j = 0; j < chunk.size(); j += 4096) chunk[j] = char(i % 251 + 1);
            big.write(chunk.data(), std::streamsize(chunk.size()));
        }
        QVERIFY(big.good());
    }
    if (replacing) WriteFile(out / "a", "the old a");
    if (memoryIn) {
        f.TypeInto("txtPathIn", memoryIn->path());
        f.Press(Qt::Key_Return);
    }
    f.Format("%f");
    const auto roots = std::vector<std::pair<std::string, std::string>>{{"in", in.string()},
                                                                        {"out", out.string()}};
    const Snapshot before = TakeJoinedSnapshot(roots);

    ProgressWindow& progress = f.window->Progress();
    f.window->Renaming().SetRepaintInterval(0);
    const QWidget* bar = progress.findChild<QLabel*>("lblStatus");
    int eventsWithinFile = 0;
    int widthAtCancel = 0;
    QString pairAtCancel;
    bool fileEndedFirst = false;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!f.window->Renaming().Running()) return;
        if (!f.seen.empty()) {
            fileEndedFirst = true;
            poll.stop();
            return;
        }
        ++eventsWithinFile;
        if (bar->width() > 0) {
            widthAtCancel = bar->width();
            pairAtCancel = progress.findChild<QLabel*>("lblFile")->text();
            poll.stop();
            if (byKey) {
                PressKey(&progress, Qt::Key_Space);
            } else {
                ClickAt(progress.findChild<QPushButton*>("cmdCancel"));
            }
        }
    });
    poll.start(1);
    f.Rename();
    poll.stop();

    QVERIFY2(eventsWithinFile > 0 || !fileEndedFirst,
             "no window event was handled while the large file was copied");
    QVERIFY2(widthAtCancel > 0, qPrintable(QString("the bar did not grow within the file: %1 "
                                                   "events handled in it, all with an empty bar")
                                               .arg(eventsWithinFile)));
    // The first file is named while it is in hand, before it is done.
    QCOMPARE(pairAtCancel, QString("a -> a"));
    const Snapshot after = TakeJoinedSnapshot(roots);
    std::string changed;
    for (const auto& [path, entry] : after) {
        const auto it = before.find(path);
        if (it == before.end()) changed += "left behind: " + path + "\n";
        if (it != before.end() && !(it->second == entry)) changed += "changed: " + path + "\n";
    }
    for (const auto& [path, entry] : before) {
        if (!after.contains(path)) changed += "gone: " + path + "\n";
    }
    QVERIFY2(changed.empty(), changed.c_str());
    QVERIFY(!progress.isVisible());
}

void RenameRunTest::moveRefusesAndReportsCopyReplaces() {
    RunFixture f;
    WriteFile(f.out / "b", "old");
    f.Format("%f");
    f.Find<QAction>("mnuOptionMove")->trigger();
    f.Rename();
    QCOMPARE(ReadFile(f.out / "b"), std::string("old"));
    QVERIFY(fs::exists(f.in / "b"));
    QVERIFY(!fs::exists(f.in / "a") && fs::exists(f.out / "a") && fs::exists(f.out / "c"));
    QCOMPARE(f.window->Progress().windowTitle(), QString("Moving files ... "));
    QCOMPARE(int(f.messages.size()), 1);
    QCOMPARE(f.messages[0].title, QString("Not renamed..."));
    QVERIFY2(f.messages[0].text.startsWith("1 of 3 files could not be moved"),
             qPrintable(f.messages[0].text));
    QVERIFY(f.messages[0].text.contains("b -> b: a file of that name exists"));
    // Shown with the default repaint pace, the last file still fills the bar.
    const ProgressWindow& progress = f.window->Progress();
    QCOMPARE(progress.findChild<QLabel*>("lblFile")->text(), QString("c -> c"));
    QCOMPARE(progress.findChild<QLabel*>("lblStatus")->width(),
             progress.findChild<QWidget*>("picStatus")->width());

    // Copy replaces: "b" is still in the input folder.
    f.messages.clear();
    f.Find<QAction>("mnuOptionCopy")->trigger();
    f.Click("Command2");
    QCOMPARE(ReadFile(f.out / "b"), std::string("x"));
    // a and c were moved away, so those two fail, each with its reason.
    QCOMPARE(int(f.messages.size()), 1);
    QVERIFY2(f.messages[0].text.startsWith("2 of 3 files could not be copied"),
             qPrintable(f.messages[0].text));
}

void RenameRunTest::endedBeforeItBegins_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("main window closed") << "main";
}

// Ended while the files wait for the progress window to come up: nothing is
// done, and a main window closed then closes; one left open stays open after
// the next run.
void RenameRunTest::endedBeforeItBegins() {
    QFETCH(QString, how);
    RunFixture f;
    f.Format("%f.new");
    ProgressWindow& progress = f.window->Progress();
    const auto connection = QObject::connect(&f.window->Renaming(), &RenameRun::starting, [&] {
        QTimer::singleShot(0, [&] {
            if (how == "cancel") progress.findChild<QPushButton*>("cmdCancel")->click();
            if (how == "close") progress.close();
            if (how == "main") f.window->close();
        });
    });
    f.Rename();
    QObject::disconnect(connection);
    QVERIFY(f.seen.empty());
    QCOMPARE(EntryNames(f.out), std::set<std::string>{});
    QVERIFY(!progress.isVisible());
    QCOMPARE(f.window->isVisible(), how != "main");
    if (how == "main") return;
    f.Rename();
    QCOMPARE(EntryNames(f.out).size(), std::size_t(3));
    QVERIFY(f.window->isVisible());
}

void RenameRunTest::emptyListOpensAndCloses() {
    TemporaryFolder empty;
    RunFixture f;
    f.TypeInto("txtPathIn", empty.path());
    f.Press(Qt::Key_Return);
    ShowCounter shows;
    f.window->Progress().installEventFilter(&shows);
    f.Rename();
    QCOMPARE(shows.shows, 1);
    QVERIFY(!f.window->Progress().isVisible());
    QVERIFY(f.seen.empty());
    QVERIFY(f.messages.empty());
}

// Renname pressed from the keyboard: the progress window takes the keyboard
// with Cancel focused, Space there stops the run, and the focus comes back
// where it was before it came to Renname (the format box), so that Space
// pressed again starts no second run.
void RenameRunTest::keysReachTheProgressWindow() {
    RunFixture f;
    f.Format("%f.new");
    ProgressWindow& progress = f.window->Progress();
    QWidget* active = nullptr;
    QWidget* focus = nullptr;
    bool cameUp = false;
    f.InPumpAfter(1, [&] {
        // As a person waits for the window to come up before pressing a key.
        cameUp = QTest::qWaitForWindowActive(&progress);
        active = QApplication::activeWindow();
        focus = QApplication::focusWidget();
        PressKey(&progress, Qt::Key_Space);
    });
    QWidget* rename = f.Find<QWidget>("Command2");
    rename->setFocus();
    f.Press(Qt::Key_Space);
    QVERIFY2(cameUp, "the progress window did not become the active window");
    QCOMPARE(active, static_cast<QWidget*>(&progress));
    QCOMPARE(focus, static_cast<QWidget*>(progress.findChild<QPushButton*>("cmdCancel")));
    QCOMPARE(EntryNames(f.out), std::set<std::string>{"a.new"});
    QVERIFY(!progress.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Find<QComboBox>("txtFormat")));
}

// 200 files that fail, for two reasons: the message names the first 20 and
// says each reason once with its count; its details hold all 200.
void RenameRunTest::everyFailureIsInTheDetails() {
    QStringList names;
    for (int i = 0; i < 198; ++i) names << QString("photo %1.jpg").arg(i, 3, 10, QChar('0'));
    Fixture f(names);
    TemporaryFolder outDir;
    const fs::path in = f.dir.path().toStdString(), out = outDir.path().toStdString();
    for (const QString& name : names) WriteFile(out / name.toStdString(), "old");
    for (const char* pipe : {"pipe 1", "pipe 2"}) QCOMPARE(::mkfifo((in / pipe).c_str(), 0600), 0);
    f.window->RefreshInput();
    f.Find<QComboBox>("txtPathOut")->setEditText(outDir.path());
    f.Find<QAction>("mnuOptionMove")->trigger();
    f.Click("Command2");

    QCOMPARE(int(f.messages.size()), 1);
    const Message& message = f.messages[0];
    QCOMPARE(message.title, QString("Not renamed..."));
    QVERIFY2(message.text.startsWith("200 of 200 files could not be moved:\n\n"
                                     "198 files: a file of that name exists\n"
                                     "2 files: not a plain file\n"),
             qPrintable(message.text));
    QCOMPARE(message.text.count(" -> "), 20);
    QVERIFY2(message.text.endsWith("\n... and 180 more (every file is in the details)."),
             qPrintable(message.text));
    QStringList expected;
    for (const QString& name : names)
        expected << name + " -> " + name + ": a file of that name exists";
    expected << "pipe 1 -> pipe 1: not a plain file"
             << "pipe 2 -> pipe 2: not a plain file";
    QCOMPARE(message.details.split('\n'), expected);
}

void RenameRunTest::previewShowsWhatTheRunWillDo_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("where");        // the output folder: "other", "in" or "shm"
    QTest::addColumn<QStringList>("present");  // files there before the preview ("old")
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("start");
    // A mark a row: "." none, "K" stays as it is, "R" replaced, "E" refused as existing, "I"
    // refused as an input.
    // In place, the files present are listed, then taken off the list.
    QTest::addColumn<QString>("marks");
    const QStringList abc = {"a", "b", "c"};
    QTest::newRow("copy onto a file of the output folder")
        << abc << "other" << QStringList{"b"} << false << "%f"
        << "1"
        << ".R.";
    QTest::newRow("move onto a file of the output folder")
        << abc << "other" << QStringList{"b"} << true << "%f"
        << "1"
        << ".E.";
    QTest::newRow("copy in place onto the inputs") << abc << "in" << QStringList{} << false << "%f"
                                                   << "1"
                                                   << "KKK";
    QTest::newRow("copy in place over a file not listed")
        << abc << "in" << QStringList{"b.new"} << false << "%f.new"
        << "1"
        << ".R.";
    QTest::newRow("move in place onto names freed in turn")
        << QStringList{"1", "2", "3"} << "in" << QStringList{} << true << "%n"
        << "0"
        << "...";
    QTest::newRow("move in place onto names of files still to come")
        << QStringList{"1", "2", "3"} << "in" << QStringList{} << true << "%n"
        << "2"
        << "EE.";
    QTest::newRow("move across file systems onto another file")
        << abc << "shm" << QStringList{"b"} << true << "%f"
        << "1"
        << ".E.";
    // Names compared as the card compares them.
    QTest::newRow("copy onto another spelling on a FAT card")
        << abc << "card" << QStringList{"b"} << false << "%F"
        << "1"
        << ".R.";
    QTest::newRow("move onto another spelling on a FAT card")
        << abc << "card" << QStringList{"b"} << true << "%F"
        << "1"
        << ".E.";
    // A file like the source at the target (a backup of it) is only a file
    // of that name: the move is refused, and both stay.
    QTest::newRow("move across file systems onto a look-alike")
        << abc << "shm" << QStringList{"twin b"} << true << "%f"
        << "1"
        << ".E.";
}

// The preview marks what the run will do with a name of the output folder,
// and the run then does exactly that: a replaced file holds the copy, a
// refused file fails and stays, the others are done.
void RenameRunTest::previewShowsWhatTheRunWillDo() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, where);
    QFETCH(QStringList, present);
    QFETCH(bool, move);
    QFETCH(QString, format);
    QFETCH(QString, start);
    QFETCH(QString, marks);
    Fixture f(inputs);
    const fs::path in = f.dir.path().toStdString();
    TemporaryFolder other;
    std::unique_ptr<TemporaryFolder> memory;
    fs::path out = where == "in" ? in : fs::path(other.path().toStdString());
    if (where == "shm") {
        if (!fs::is_directory("/dev/shm")) QSKIP("no /dev/shm for a move across file systems");
        memory = std::make_unique<TemporaryFolder>("/dev/shm");
        out = memory->path().toStdString();
        if (DeviceOf(in) == DeviceOf(out))
            QSKIP("the temporary folder and /dev/shm are one file system");
    }
    std::unique_ptr<CardMount> card;
    if (where == "card") {
        out = fs::path(other.path().toStdString()) / "card";
        card = std::make_unique<CardMount>(CardFormat::Fat,
                                           (out.parent_path() / "card.img").string(), out.string());
        if (!card->Mounted()) {
            const std::string message = "card not mounted: " + card->Problem();
            if (card->Unavailable()) QSKIP(message.c_str());
            QFAIL(message.c_str());
        }
    }
    for (QString name : present) {
        const bool twin = name.startsWith("twin ");
        if (twin) name.remove(0, 5);
        const fs::path target = out / name.toStdString();
        WriteFile(target, twin ? "x" : "old");
        if (twin) fs::last_write_time(target, fs::last_write_time(in / name.toStdString()));
    }
    if (where == "in" && !present.isEmpty()) {
        f.TypeInto("txtPathIn", f.dir.path());
        f.Press(Qt::Key_Return);
        auto* list = f.Find<QListView>("filesIn");
        for (const QString& name : present) {
            const int row = int(f.Names(f.window->InputList()).indexOf(name));
            QVERIFY(row >= 0);
            ClickAt(list->viewport(), {}, list->visualRect(list->model()->index(row, 0)).center());
            PressKey(list, Qt::Key_Delete);
        }
        QCOMPARE(f.Names(f.window->InputList()), inputs);
    }
    f.Find<QComboBox>("txtPathOut")->setEditText(QString::fromStdString(out.string()));
    if (move) f.Find<QAction>("mnuOptionMove")->trigger();
    f.TypeInto("txtStart", start);
    f.TypeInto("txtFormat", format);
    f.Press(Qt::Key_Return);

    const NameListModel& preview = f.window->PreviewList();
    const QStringList newNames = f.Names(preview);
    QString shown;
    for (int row = 0; row < preview.rowCount(); ++row) {
        const QModelIndex index = preview.index(row);
        const QString reason = index.data(Qt::ToolTipRole).toString();
        QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), reason);
        const QColor colour = index.data(Qt::ForegroundRole).value<QBrush>().color();
        if (reason.isEmpty()) {
            shown += '.';
        } else if (reason == "Replaces a file in the output folder") {
            shown += 'R';
            QCOMPARE(colour, NameListModel::ReplacedColor(
                                 QGuiApplication::palette().color(QPalette::Base)));
            QVERIFY(index.data(Qt::FontRole).value<QFont>().italic());
        } else if (reason == "Will not be moved: a file of that name exists") {
            shown += 'E';
            QCOMPARE(colour,
                     NameListModel::ProblemColor(QGuiApplication::palette().color(QPalette::Base)));
        } else if (reason == "Stays as it is") {
            shown += 'K';
            QVERIFY(!index.data(Qt::ForegroundRole).isValid());
        } else if (reason == "Will not be copied: would replace one of the input files") {
            shown += 'I';
            QCOMPARE(colour,
                     NameListModel::ProblemColor(QGuiApplication::palette().color(QPalette::Base)));
        } else {
            QFAIL(qPrintable("an unknown mark: " + reason));
        }
    }
    QCOMPARE(shown, marks);

    f.Click("Command2");
    QSet<QString> failed;
    for (const FailedFile& file : f.window->Renaming().Failures())
        failed.insert(QString::fromStdString(file.inputName));
    for (int row = 0; row < inputs.size(); ++row) {
        const std::string input = inputs[row].toStdString();
        const std::string target = newNames[row].toStdString();
        const bool refused = marks[row] == 'E' || marks[row] == 'I';
        QVERIFY2(failed.contains(inputs[row]) == refused, qPrintable(inputs[row]));
        if (marks[row] == 'R') QCOMPARE(ReadFile(out / target), std::string("x"));
        if (refused) QVERIFY2(fs::exists(in / input), input.c_str());
        if (refused) continue;
        QCOMPARE(ReadFile(out / target), std::string("x"));
        // A moved file's name is gone, unless a file moved in place took it.
        if (move && !(where == "in" && newNames.contains(inputs[row])))
            QVERIFY2(!fs::exists(in / input), input.c_str());
    }
}

void RenameRunTest::marksFollowARun_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("copy into another folder") << false;
    QTest::newRow("copy in place") << true;
}

// After a run the marks tell what the next "Renname" does in the folder as
// the run left it: the copies just made are replaced.
void RenameRunTest::marksFollowARun() {
    QFETCH(bool, inPlace);
    RunFixture f;
    if (inPlace) f.Find<QComboBox>("txtPathOut")->setEditText(f.dir.path());
    f.Format("%f.new");
    const NameListModel& preview = f.window->PreviewList();
    for (int row = 0; row < preview.rowCount(); ++row)
        QCOMPARE(preview.PlanAt(std::size_t(row)).step, PlannedStep::NewFile);
    f.Rename();
    QVERIFY(f.messages.empty());
    for (int row = 0; row < preview.rowCount(); ++row) {
        QCOMPARE(preview.PlanAt(std::size_t(row)).step, PlannedStep::Replaces);
        QCOMPARE(preview.index(row).data(Qt::ToolTipRole).toString(),
                 QString("Replaces a file in the output folder"));
    }
}

void RenameRunTest::usesSettingsChangedWithoutPreview() {
    RunFixture f;
    f.Format("file%n");
    f.TypeInto("txtStart", "5");
    f.Rename();
    QCOMPARE(EntryNames(f.out), (std::set<std::string>{"file5", "file6", "file7"}));
}

void RenameRunTest::takesTheFilesOfTheListedFolder_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move") << true;
}

// A folder typed into the input box but not confirmed holds other files,
// some under the same names: the run takes the files the list shows.
void RenameRunTest::takesTheFilesOfTheListedFolder() {
    QFETCH(bool, move);
    RunFixture f;
    TemporaryFolder typed;
    const fs::path other = typed.path().toStdString();
    WriteFile(other / "a", "not listed");
    f.TypeInto("txtPathIn", typed.path());
    if (move) f.Find<QAction>("mnuOptionMove")->trigger();
    f.Rename();
    QCOMPARE(ReadFile(f.out / "a"), std::string("x"));
    QCOMPARE(EntryNames(f.out), (std::set<std::string>{"a", "b", "c"}));
    QCOMPARE(ReadFile(other / "a"), std::string("not listed"));
    QCOMPARE(fs::exists(f.in / "a"), !move);
}

void RenameRunTest::clockTextsFitTheOutputFolder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("card");  // -1: the disk, else a CardFormat
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("en_US onto the disk") << english << -1;
    QTest::newRow("en_US onto a FAT card") << english << int(CardFormat::Fat);
    QTest::newRow("de_DE onto the disk") << german << -1;
    QTest::newRow("de_DE onto an exFAT card") << german << int(CardFormat::ExFat);
}

// The date and time as en_US ("12/24/26", "4:34:01 AM") and de_DE ("04:34:01")
// write them make names the output folder takes; a name it refuses is marked
// in the preview, and the run uses the names the preview shows.
void RenameRunTest::clockTextsFitTheOutputFolder() {
    QFETCH(QLocale, locale);
    QFETCH(int, card);
    const QLocale before;
    QLocale::setDefault(locale);
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    RunFixture f;
    WriteFile(f.in / "d:e", "x");
    f.window->RefreshInput();
    std::unique_ptr<CardMount> mount;
    fs::path out = f.out;
    if (card >= 0) {
        out = f.out / "card";
        mount = std::make_unique<CardMount>(CardFormat(card), (f.out / "card.img").string(), out);
        if (!mount->Mounted()) {
            const std::string message = "card not mounted: " + mount->Problem();
            if (mount->Unavailable()) QSKIP(message.c_str());
            QFAIL(message.c_str());
        }
        f.Find<QComboBox>("txtPathOut")->setEditText(QString::fromStdString(out.string()));
    }
    f.Format("%f (%d) %t");
    f.Rename();

    // After the run the preview still shows the names it used.
    const NameListModel& preview = f.window->PreviewList();
    const QStringList names = f.Names(preview);
    QCOMPARE(names.size(), 4);
    std::set<std::string> usable;
    for (int row = 0; row < names.size(); ++row) {
        const QString& name = names[row];
        QVERIFY2(!name.contains('/'), qPrintable(name));
        // The time's colons stay on the disk and become "-" on a card.
        const QString clockPart = name.mid(name.indexOf(" ("));
        QVERIFY2(clockPart.contains(':') == (card < 0), qPrintable(name));
        // Only the name's own colon is refused, on a card.
        const bool refused = card >= 0 && name.startsWith("d:e");
        QCOMPARE(preview.CheckAt(std::size_t(row)).Usable(), !refused);
        if (!refused) usable.insert(name.toStdString());
    }
    QCOMPARE(EntryNames(out), usable);
    QCOMPARE(int(f.messages.size()), card >= 0 ? 1 : 0);
}

void RenameRunTest::aboutStartsFromItsDesign() {
    Fixture f({});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QVERIFY(Activate(f.window.get()));
        QString name, title, disclaimer, description;
        bool closedByKey = false;
        // The About window opens inside the key press; once it is up, what
        // it shows is recorded and the key pressed, whatever it shows: the
        // checks come after it has closed, so that none can leave it open.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* about = QApplication::activeModalWidget();
            if (!about || !about->isVisible()) return;
            poll.stop();
            name = about->objectName();
            title = about->windowTitle();
            if (const auto* label = about->findChild<QLabel*>("lblDisclaimer"))
                disclaimer = label->text();
            if (const auto* label = about->findChild<QLabel*>("lblDescription"))
                description = label->text();
            // Alt and A come up while the About window is shown, as from a hand.
            QTest::keyRelease(WindowOf(about), Qt::Key_A, Qt::AltModifier);
            PressKey(about, key);
            closedByKey = !about->isVisible();
            if (!closedByKey) about->close();
        });
        poll.start(10);
        // Returns when the window has closed.
        QTest::keyPress(WindowOf(f.window.get()), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(name, QString("frmAbout"));
        QCOMPARE(title, QString("About Application"));
        QVERIFY(closedByKey);
        QCOMPARE(disclaimer.count("Email : "), 1);
        QVERIFY(disclaimer.contains("\r\nEmail : "));
        QCOMPARE(description, QString("App Description :\r\n"));
    }
}

void RenameRunTest::footLineTellsBeforeAndAfter_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("present");  // files in the output folder before
    QTest::addColumn<int>("cancelAfter");      // 0: not cancelled
    QTest::addColumn<QString>("before");       // %o: the output folder
    QTest::addColumn<QString>("after");
    QTest::newRow("copy") << false << false << "%f.new" << QStringList{} << 0
                          << "Copy into the output folder"
                          << "3 files copied into %o";
    QTest::newRow("move") << false << true << "%f.new" << QStringList{} << 0
                          << "Move into the output folder"
                          << "3 files moved into %o";
    QTest::newRow("copy onto a file there")
        << false << false << "%f" << QStringList{"b"} << 0
        << "Copy into the output folder: 1 replaces a file there"
        << "3 files copied into %o";
    QTest::newRow("move onto a file there")
        << false << true << "%f" << QStringList{"b"} << 0
        << "Move into the output folder: 1 will not be moved: a file of that name exists"
        << "2 files moved into %o; 1 not moved (see the message)";
    QTest::newRow("copy in place onto itself") << true << false << "%f" << QStringList{} << 0
                                               << "Copy into the output folder: 3 stay as they are"
                                               << "0 files copied into %o; 3 stay as they are";
    QTest::newRow("cancelled") << false << false << "%f.new" << QStringList{} << 1
                               << "Copy into the output folder"
                               << "Cancelled after 1 of 3: 1 file copied into %o";
}

// The line at the foot of the main window says the mode and what the marks
// add up to before a run, and what the run did after it.
void RenameRunTest::footLineTellsBeforeAndAfter() {
    QFETCH(bool, inPlace);
    QFETCH(bool, move);
    QFETCH(QString, format);
    QFETCH(QStringList, present);
    QFETCH(int, cancelAfter);
    QFETCH(QString, before);
    QFETCH(QString, after);
    RunFixture f;
    const QString out = inPlace ? f.dir.path() : f.outDir.path();
    f.Find<QComboBox>("txtPathOut")->setEditText(out);
    for (const QString& name : present)
        WriteFile(fs::path(out.toStdString()) / name.toStdString(), "old");
    if (move) f.Find<QAction>("mnuOptionMove")->trigger();
    if (cancelAfter > 0) {
        ProgressWindow& progress = f.window->Progress();
        f.InPumpAfter(cancelAfter, [&] { ClickAt(progress.findChild<QPushButton*>("cmdCancel")); });
    }
    f.Format(format);
    const auto foot = [&] { return f.Find<QLabel>("lblFoot")->accessibleName(); };
    QCOMPARE(foot(), before);
    f.Rename();
    QCOMPARE(foot(), QString(after).replace("%o", out));
    // Keys pressed right as the run ended are dropped: no preview, no run.
    f.Format(format);
    QCOMPARE(foot(), QString(after).replace("%o", out));
    // It stays until the next preview, a moment later.
    QTest::qWait(500);
    f.Format(format);
    QVERIFY2(
        foot().startsWith(move ? "Move into the output folder" : "Copy into the output folder"),
        qPrintable(foot()));
}

// A read-only output folder is told before the run, in one line, not as a
// mark on every row.
void RenameRunTest::footLineTellsAnOutputFolderThatCannotBeWritten() {
    if (!RunningAsRoot()) QSKIP("mounting a read-only file system needs root");
    RunFixture f;
    const fs::path readOnly = f.out / "read-only";
    fs::create_directories(readOnly);
    if (::mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=1m") != 0)
        QSKIP("no read-only tmpfs could be mounted");
    f.Find<QComboBox>("txtPathOut")->setEditText(QString::fromStdString(readOnly.string()));
    f.Format("%f.new");
    const QString foot = f.Find<QLabel>("lblFoot")->accessibleName();
    ::umount2(readOnly.c_str(), MNT_DETACH);
    QCOMPARE(foot, "Copy into the output folder: the output folder cannot be written: " +
                       ErrnoText(EROFS));
    const NameListModel& preview = f.window->PreviewList();
    for (int row = 0; row < preview.rowCount(); ++row)
        QCOMPARE(preview.index(row).data(Qt::ToolTipRole).toString(), QString());
}

QTEST_MAIN(RenameRunTest)
#include "tst_rename_run.moc"
