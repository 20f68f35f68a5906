// The plan of a run against the run itself: for a table of folders, the
// plan is made as the preview makes it, the run follows, and every file
// comes out as its plan said.

#include <sys/stat.h>

#include <QTest>
#include <memory>

#include "engine/new_name_check.h"
#include "fileops/folder_listing.h"
#include "fileops/output_naming.h"
#include "fileops/run_plan.h"
#include "tests/support/bind_mount.h"
#include "tests/support/card_mount.h"
#include "tests/support/expected_outcome.h"
#include "tests/support/fake_text_services.h"
#include "tests/support/file_fixture.h"
#include "tests/support/planned_outcome.h"
#include "tests/support/recording_run.h"
#include "tests/support/temporary_folder.h"

using namespace kestrin;
using namespace kestrin::testing;

namespace {

// An entry made before the plan: "name" a file, "name/" a folder, "name|" a
// pipe, "name@" a link to a file, "name@/" a link to a folder, "name@?" a
// link to nothing, "name=input" a second name of an input file.
void Make(const fs::path& folder, const fs::path& inputFolder, QString entry) {
    // Strips the marker from the end of the entry: "b|" with a cut of 1 and "b@/" with a cut of 2
    // both give "b" in the folder.
    const auto named = [&](int cut) { return folder / entry.chopped(cut).toStdString(); };
    // The endings are tested longest first: were '/' tried before "@/", "b@/" would become a
    // folder called "b@" instead of a link. "b=a" hard-links b to the input a, so that input must
    // already exist and lie on the same file system.
    if (const qsizetype equals = entry.indexOf('='); equals > 0) {
        fs::create_hard_link(inputFolder / entry.mid(equals + 1).toStdString(),
                             folder / entry.left(equals).toStdString());
    } else if (entry.endsWith("@/")) {
        fs::create_directory(folder / "somewhere");
        fs::create_directory_symlink(folder / "somewhere", named(2));
    } else if (entry.endsWith("@?")) {
        // Nothing here creates "nowhere", so the link dangles, yet its own name is taken.
        fs::create_symlink(folder / "nowhere", named(2));
    } else if (entry.endsWith('@')) {
        WriteFile(folder / "pointed at", "old");
        fs::create_symlink(folder / "pointed at", named(1));
    } else if (entry.endsWith('/')) {
        fs::create_directory(named(1));
    } else if (entry.endsWith('|')) {
        // A failed QCOMPARE returns from Make alone; the calling test goes on, already marked as
        // failed.
        QCOMPARE(::mkfifo(named(1).c_str(), 0644), 0);
    } else {
        WriteFile(folder / entry.toStdString(), "old");
    }
}

}  // namespace

class RunPlanTest : public QObject {
    Q_OBJECT
  private slots:
    void theRunDoesWhatThePlanSays_data();
    void theRunDoesWhatThePlanSays();
};

void RunPlanTest::theRunDoesWhatThePlanSays_data() {
    // A further value, "bind", keeps two different paths but makes the second a mount of the
    // first.
    QTest::addColumn<QString>("where");  // the output folder: "other", "in", "card" (FAT) or
                                         // "exfat"; "… in": the input folder too
    QTest::addColumn<bool>("move");
    QTest::addColumn<QStringList>("inputs");  // files of the input folder in the list
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("present");  // entries in the output folder (see Make)
    // The letters stand in the order of the inputs, so "NRN" expects R for the second file and N
    // for its neighbours: one refused file must not change the others.
    QTest::addColumn<QString>("plan");         // a letter a file (see Letter)
    const QStringList abc = {"a", "b", "c"};
    // The rows in this loop have distinct input and output folders and are added once per mode. A
    // name already taken gives E in a move whatever holds it, while a copy's letter depends on
    // what is there.
    for (const bool move : {false, true}) {
        const QString mode = move ? "move" : "copy";
        // The letter for a plain file or a link in the way, put into "N%1N": "NEN" for a move,
        // "NRN" for a copy.
        const char* at = move ? "E" : "R";
        QTest::addRow("%s onto a file", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b"} << QString("N%1N").arg(at);
        QTest::addRow("%s onto a folder", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b/"} << (move ? "NEN" : "NDN");
        QTest::addRow("%s onto a pipe", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b|"} << (move ? "NEN" : "NPN");
        QTest::addRow("%s onto a link to a file", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b@"} << QString("N%1N").arg(at);
        // A link counts as an entry of its own, whatever it points to: a copy expects R here, not
        // the D of a real folder.
        QTest::addRow("%s onto a link to a folder", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b@/"} << QString("N%1N").arg(at);
        QTest::addRow("%s onto a link to nothing", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b@?"} << QString("N%1N").arg(at);
        QTest::addRow("%s onto a second name of an input", qPrintable(mode))
            << "other" << move << abc << abc << QStringList{"b=a"} << (move ? "NEN" : "NIN");
        QTest::addRow("%s of a pipe", qPrintable(mode))
            << "other" << move << QStringList{"a", "p"} << QStringList{"a", "p"} << QStringList{}
            << "NS";
        QTest::addRow("%s to an unusable name", qPrintable(mode))
            << "other" << move << QStringList{"a", "b"} << QStringList{"..", "b"} << QStringList{}
            << "UN";
        QTest::addRow("%s onto another spelling on a FAT card", qPrintable(mode))
            << "card" << move << abc << QStringList{"a", "B", "c"} << QStringList{"b"}
            << QString("N%1N").arg(at);
        // FAT allows no colon in a name. The expected letter is C, not the U of "..", which is
        // unusable on any file system.
        QTest::addRow("%s to a name the card refuses", qPrintable(mode))
            << "card" << move << abc << QStringList{"a", "b:1", "c"} << QStringList{} << "NCN";
    }
    QTest::newRow("copy in place onto the inputs")
        << "in" << false << abc << abc << QStringList{} << "KKK";
    QTest::newRow("copy in place onto itself, a file and a pipe")
        << "in" << false << QStringList{"a", "p"} << QStringList{"a", "p"} << QStringList{}
        << "KS";
    QTest::newRow("copy in place over a file taken off the list")
        << "in" << false << abc << QStringList{"a", "b.new", "c"} << QStringList{"b.new"} << "KRK";
    QTest::newRow("copy in place over a second name of an input taken off the list")
        << "in" << false << QStringList{"a", "b"} << QStringList{"a.new", "x"} << QStringList{"x=a"}
        << "NI";
    QTest::newRow("copy in place twice over a second name of an input")
        << "in" << false << abc << QStringList{"a.new", "x", "x"} << QStringList{"x=a"} << "NII";
    // Here x is free at first: a is written to it, and c then finds a name this run has made,
    // hence W.
    QTest::newRow("copy in place onto a name written before")
        << "in" << false << abc << QStringList{"x", "y", "x"} << QStringList{} << "NNW";
    // The order matters: 1 moves to 0, which frees 1 for the next file, and so on. A plan that
    // looked only at the names present at the start would give E for the second and third.
    QTest::newRow("move in place onto names freed in turn")
        << "in" << true << QStringList{"1", "2", "3"} << QStringList{"0", "1", "2"} << QStringList{}
        << "NNN";
    QTest::newRow("move in place through a bind mount onto names freed in turn")
        << "bind" << true << QStringList{"1", "2", "3"} << QStringList{"0", "1", "2"}
        << QStringList{} << "NNN";
    // The reverse case: 2 is still there when 1 wants it, and 3 when 2 wants it. Both stay put,
    // and only 3 finds its new name free.
    QTest::newRow("move in place onto names of files still to come")
        << "in" << true << QStringList{"1", "2", "3"} << QStringList{"2", "3", "4"} << QStringList{}
        << "EEN";
    QTest::newRow("move in place onto its own name")
        << "in" << true << abc << QStringList{"a", "x", "c"} << QStringList{} << "ENE";
    // Only a change of case gives O; b keeps its exact name and gets E, as in the row above.
    QTest::newRow("move in place to another spelling on a FAT card")
        << "card in" << true << abc << QStringList{"A", "b", "C"} << QStringList{} << "OEO";
    // The card's table knows nothing of the Georgian capitals: U+1C90 and
    // U+10D0 are two files there, though the program folds one to the other.
    const QString mtavruli = QString::fromUtf8("\xe1\xb2\x90"),
                  mkhedruli = QString::fromUtf8("\xe1\x83\x90");
    QTest::newRow("move in place to another spelling of a file exFAT keeps apart")
        << "exfat in" << true << QStringList{mtavruli, "b"} << QStringList{mkhedruli, "B"}
        << QStringList{mkhedruli} << "EO";
}

// Builds the folders of one row, checks the plan's letters against the table, then runs the
// transfer on the same folders and checks each outcome against its decision.
void RunPlanTest::theRunDoesWhatThePlanSays() {
    QFETCH(QString, where);
    QFETCH(bool, move);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, present);
    QFETCH(QString, plan);
    TemporaryFolder base;
    fs::path in = base.Path() + "/in", out = base.Path() + "/out";
    fs::create_directories(in);
    fs::create_directories(out);
    std::unique_ptr<CardMount> card;
    if (where.startsWith("card") || where.startsWith("exfat")) {
        // The card is mounted over the output folder, which must exist by now. The mount objects
        // are declared after base, so they are destroyed before the temporary folder is.
        card = std::make_unique<CardMount>(
            where.startsWith("card") ? CardFormat::Fat : CardFormat::ExFat,
            base.Path() + "/card.img", out.string());
        if (!card->Mounted()) {
            if (card->Unavailable()) QSKIP(card->Problem().c_str());
            QFAIL(card->Problem().c_str());
        }
    }
    // For "in" both paths become the plain input folder; for "card in" and "exfat in" both become
    // the mounted card.
    if (where.endsWith("in")) in = out = where == "in" ? in : out;
    std::unique_ptr<BindMount> view;
    if (where == "bind") {
        // Mounted before any file is made, so what is written through one path shows up under the
        // other.
        view = std::make_unique<BindMount>(in.string(), out.string());
        if (!view->mounted) QSKIP("a bind mount needs root");
    }
    for (const QString& name : inputs) {
        // The input name "p" always stands for a pipe; the others are files whose content carries
        // their own name.
        if (name == "p") {
            QCOMPARE(::mkfifo((in / "p").c_str(), 0644), 0);
        } else {
            WriteFile(in / name.toStdString(), "x " + name.toStdString());
        }
    }
    // Made after the inputs, since an entry such as "x=a" links to one of them.
    for (const QString& entry : present) Make(out, in, entry);

    // The plan as the preview asks for it: the listing the input list was
    // read from, the list (files taken off it stay in the folder), the
    // names as the preview checks them for the output folder.
    PlanRequest request;
    request.inputFolder = in.string();
    request.outputFolder = out.string();
    // Taken after the entries are made, so in an in-place row it also holds files that are not
    // among the inputs, such as "b.new".
    request.inputListing = std::make_shared<const FolderListing>(ListFolder(in.string()));
    std::vector<std::string> sources;
    for (const QString& name : inputs) sources.push_back(name.toStdString());
    request.inputs = std::make_shared<const NameList>(sources);
    std::vector<std::string> targets;
    for (const QString& name : newNames) targets.push_back(name.toStdString());
    request.newNames = std::make_shared<const NameList>(targets);
    const AsciiLocale locale;
    request.checks = std::make_shared<const std::vector<NewNameCheck>>(
        CheckNewNames(*request.newNames, locale, OutputNamingRules(out.string())));
    request.mode = move ? TransferMode::Move : TransferMode::Copy;
    // The plan has to be made before the run, which changes the folders it describes.
    const std::vector<FileDecision> decisions = PlanTransfer(request);
    QCOMPARE(decisions.size(), std::size_t(inputs.size()));
    QString letters;
    for (const FileDecision& decision : decisions) letters += Letter(decision);
    QCOMPARE(letters, plan);

    // The run is given the names and the mode but not the decisions, so it has to reach the same
    // results by itself.
    PlainLists lists;
    lists.inputs = request.inputs->Strings();
    lists.newNames = targets;
    lists.mode = request.mode;
    RecordingSink sink;
    RunTransfer(in.string(), out.string(), lists, sink);
    // The sizes must match before the loop pairs decisions and reported files by index.
    QCOMPARE(sink.files.size(), decisions.size());
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        QVERIFY2(Agrees(decisions[i], sink.files[i].outcome),
                 (lists.inputs[i] + " planned " + Letter(decisions[i]) + ", run " +
                  Describe(sink.files[i].outcome))
                     .c_str());
    }
}

QTEST_GUILESS_MAIN(RunPlanTest)
#include "tst_run_plan.moc"
