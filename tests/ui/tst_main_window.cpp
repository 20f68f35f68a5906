#include <sys/stat.h>
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>

#include "tests/support/main_window_fixture.h"
#include "tests/support/temporary_folder.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/name_list_view.h"

using namespace kestrin;
using namespace kestrin::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startUp();
    void startUpWritesNothingIntoAnEmptyFolder();
    void rememberPath_data();
    void rememberPath();
    void comboBoxKeys_data();
    void comboBoxKeys();
    void focusStaysThroughResize_data();
    void focusStaysThroughResize();
    void deleteRemovesSelectedEntries();
    void deleteWithNothingSelected();
    void toggleSwitchesOnEveryClick();
    void renameChecks_data();
    void renameChecks();
    void unreadableSettingIsReported();
    void browsers();
    void folderBrowserOpensAtTheRoot();
    void layoutFollowsTheSize();
    void opensNoLargerThanTheScreen();
    void rowsStayBesideTheirNewNames_data();
    void rowsStayBesideTheirNewNames();
    void cutOffNameShowsInItsTooltip();
    void rowsMeasuredAheadAsTheirLayoutWould();
    void listedFolderStartsAtItsTop();
    void keysOpenTheFolderChoosers_data();
    void keysOpenTheFolderChoosers();
};

void MainWindowTest::startUp() {
    Fixture f({"b.TXT", "a.txt", "c"});
    for (const char* name : {"cboStep", "cboNumLen"}) {
        QCOMPARE(f.Find<QComboBox>(name)->currentText(), QString("1"));
        QStringList expected;
        for (int n = 1; n <= 20; ++n) expected << QString::number(n);
        QCOMPARE(f.Items(name), expected);
    }
    QCOMPARE(f.Find<QLineEdit>("txtStart")->text(), QString("1"));
    QCOMPARE(f.Find<QComboBox>("txtFormat")->currentText(), QString("%f.%e"));
    QCOMPARE(
        f.Find<QLabel>("lblCmd")->text(),
        QString("%F : File name\r\n%E : File extension\r\n%N : Num\r\n%D : Date\r\n%T : Time\r\n"));
    const QString current = QDir::currentPath();
    for (const char* name : {"txtPathIn", "txtPathOut"}) {
        QCOMPARE(f.Find<QComboBox>(name)->currentText(), current);
        QCOMPARE(f.Items(name), QStringList{current});
    }
    QCOMPARE(f.Find<QGroupBox>("fraIn")->title(), QString("Files In (3)"));
    QCOMPARE(f.Names(f.window->InputList()), (QStringList{"a.txt", "b.TXT", "c"}));
    QCOMPARE(f.Names(f.window->PreviewList()), (QStringList{"a.txt", "b.txt", "c"}));
    QVERIFY(f.Find<QAction>("mnuOptionCopy")->isChecked());
    QVERIFY(!f.Find<QAction>("mnuOptionMove")->isChecked());
    QCOMPARE(f.window->Mode(), TransferMode::Copy);
    QCOMPARE(f.window->focusWidget(), f.Find<QComboBox>("txtPathIn"));
    // The tab order, first to last.
    QWidget* w = f.Find<QWidget>("txtPathIn");
    QStringList order;
    for (int i = 0; i < 10; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"txtPathIn", "filesIn", "txtPathOut", "filesOut", "Command1",
                                 "txtStart", "cboStep", "cboNumLen", "Command2", "txtFormat"}));
}

// Started in an empty folder, which is the output folder too, the window
// has no name to check there: nothing is created in it, not even for a
// moment (that would change the folder's modification time).
void MainWindowTest::startUpWritesNothingIntoAnEmptyFolder() {
    TemporaryFolder dir;
    const QByteArray path = dir.path().toUtf8();
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimensat(AT_FDCWD, path.constData(), past, 0) == 0);
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.findChild<QComboBox*>("txtPathOut")->currentText(), dir.path());
        QCOMPARE(window.InputList().rowCount(), 0);
    }
    QDir::setCurrent(oldCurrent);
    struct stat st;
    QVERIFY(::stat(path.constData(), &st) == 0);
    QCOMPARE(st.st_mtim.tv_sec, past[1].tv_sec);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void MainWindowTest::rememberPath_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("new goes on top")
        << QStringList{"/a", "/b"} << "/c" << QStringList{"/c", "/a", "/b"};
    QTest::newRow("case differs only") << QStringList{"/Data"} << "/data" << QStringList{"/Data"};
    QTest::newRow("lower entry stays")
        << QStringList{"/a", "/b"} << "/b" << QStringList{"/a", "/b"};
    QTest::newRow("trailing separator is another text")
        << QStringList{"/a"} << "/a/" << QStringList{"/a/", "/a"};
    QTest::newRow("empty text once") << QStringList{"/a"} << "" << QStringList{"", "/a"};
    QTest::newRow("empty text twice") << QStringList{"", "/a"} << "" << QStringList{"", "/a"};
}

void MainWindowTest::rememberPath() {
    QFETCH(QStringList, before);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QComboBox box;
    box.setEditable(true);
    box.addItems(before);
    box.setEditText("shown");
    MainWindow::RememberPath(&box, text);
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    QCOMPARE(items, after);
    QCOMPARE(box.currentText(), QString("shown"));
}

namespace {
constexpr int kClickElsewhere = -1;
constexpr int kAnotherWindow = -2;
}  // namespace

void MainWindowTest::comboBoxKeys_data() {
    QTest::addColumn<QString>("box");
    // "<other>" stands for a folder in the box's list, "<new>" for one not in it.
    QTest::addColumn<QString>("typed");
    // 0: no key after the text; kClickElsewhere, kAnotherWindow: leaving
    // the box by a click on the Start box, by another window taking the keys.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("actions");        // builds (txtFormat) or listings (txtPathIn)
    QTest::addColumn<QStringList>("names");  // the preview (txtFormat) or the input list
    const QStringList unchanged{"a.jpg", "b.jpg"};
    QTest::newRow("format: typing alone") << "txtFormat"
                                          << "x%n.%e" << 0 << 0 << unchanged;
    QTest::newRow("format: Enter")
        << "txtFormat"
        << "x%n.%e" << int(Qt::Key_Return) << 1 << QStringList{"x1.jpg", "x2.jpg"};
    QTest::newRow("format: keypad Enter")
        << "txtFormat"
        << "x%n.%e" << int(Qt::Key_Enter) << 1 << QStringList{"x1.jpg", "x2.jpg"};
    QTest::newRow("format: Enter on a preset's text")
        << "txtFormat"
        << "%n %f.%e" << int(Qt::Key_Return) << 1 << QStringList{"1 a.jpg", "2 b.jpg"};
    QTest::newRow("format: Enter on a preset's text in capitals")
        << "txtFormat"
        << "%F.%E" << int(Qt::Key_Return) << 1 << QStringList{"A.JPG", "B.JPG"};
    QTest::newRow("format: Tab from a preset's text in capitals")
        << "txtFormat"
        << "%F.%E" << int(Qt::Key_Tab) << 0 << unchanged;
    QTest::newRow("format: Tab from a preset's text")
        << "txtFormat"
        << "%n %f.%e" << int(Qt::Key_Tab) << 0 << unchanged;
    QTest::newRow("format: a click elsewhere from a preset's text")
        << "txtFormat"
        << "%n %f.%e" << kClickElsewhere << 0 << unchanged;
    QTest::newRow("format: another window from a preset's text")
        << "txtFormat"
        << "%n %f.%e" << kAnotherWindow << 0 << unchanged;
    QTest::newRow("format: Down chooses the next preset")
        << "txtFormat" << QString() << int(Qt::Key_Down) << 1
        << QStringList{"file1.jpg", "file2.jpg"};
    QTest::newRow("input folder: typing alone") << "txtPathIn"
                                                << "<other>" << 0 << 0 << unchanged;
    QTest::newRow("input folder: Enter on a remembered folder")
        << "txtPathIn"
        << "<other>" << int(Qt::Key_Return) << 1 << QStringList{"z"};
    QTest::newRow("input folder: Enter on a new folder")
        << "txtPathIn"
        << "<new>" << int(Qt::Key_Return) << 1 << QStringList{"n"};
    QTest::newRow("input folder: Tab from a remembered folder")
        << "txtPathIn"
        << "<other>" << int(Qt::Key_Tab) << 0 << unchanged;
    QTest::newRow("input folder: a click elsewhere from a remembered folder")
        << "txtPathIn"
        << "<other>" << kClickElsewhere << 0 << unchanged;
    QTest::newRow("input folder: another window from a remembered folder")
        << "txtPathIn"
        << "<other>" << kAnotherWindow << 0 << unchanged;
}

// Keys as a keyboard gives them to the format and input folder boxes: Enter
// and a choice from the list act, once; typing and leaving the box do not.
void MainWindowTest::comboBoxKeys() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, actions);
    QFETCH(QStringList, names);
    Fixture f({"a.jpg", "b.jpg"});
    TemporaryFolder other, fresh;
    WriteFile(fs::path(other.path().toStdString()) / "z", "z");
    WriteFile(fs::path(fresh.path().toStdString()) / "n", "n");
    MainWindow::RememberPath(f.Find<QComboBox>("txtPathIn"), other.path());
    const QString text = typed == "<other>" ? other.path()
                         : typed == "<new>" ? fresh.path()
                                            : typed;
    const bool format = box == "txtFormat";
    const NameListModel& watched = format ? f.window->PreviewList() : f.window->InputList();
    QSignalSpy resets(&watched, &QAbstractItemModel::modelReset);

    f.Click(box.toLatin1());
    if (!text.isEmpty()) ReplaceText(f.window.get(), text);
    QWidget another;
    if (key == kClickElsewhere) {
        f.Click("txtStart");
    } else if (key == kAnotherWindow) {
        another.show();
        QVERIFY(Activate(&another));
    } else if (key != 0) {
        f.Press(Qt::Key(key));
    }

    QCOMPARE(resets.count(), actions);
    QCOMPARE(f.Names(watched), names);
    // The box keeps the text as typed, even where an entry differs only in case.
    if (!text.isEmpty()) QCOMPARE(f.Find<QComboBox>(box.toLatin1())->currentText(), text);
    if (format) return;
    const QString listed = actions > 0 ? text : QDir::currentPath();
    QCOMPARE(f.Items("txtPathIn").first(), actions > 0 ? text : other.path());
    QCOMPARE(f.Items("txtPathOut").first(), listed);
    QCOMPARE(f.Find<QGroupBox>("fraIn")->title(), QString("Files In (%1)").arg(names.size()));
}

void MainWindowTest::focusStaysThroughResize_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QSize>("size");
    QTest::newRow("input folder box, smaller") << "txtPathIn" << QSize(300, 200);
    QTest::newRow("input folder box, lower than the format band") << "txtPathIn" << QSize(300, 40);
    QTest::newRow("input list, smaller") << "filesIn" << QSize(300, 200);
    QTest::newRow("input list, larger") << "filesIn" << QSize(900, 700);
}

// The layout hides the input frame while it places it; the keyboard focus
// must come back to where the person put it, never go to the output box.
void MainWindowTest::focusStaysThroughResize() {
    QFETCH(QString, focus);
    QFETCH(QSize, size);
    Fixture f({"a.jpg", "b.jpg", "q.jpg"});
    const QString output = f.Find<QComboBox>("txtPathOut")->currentText();
    QWidget* focused = f.Find<QWidget>(focus.toLatin1());
    if (focus == "filesIn") {
        auto* list = f.Find<QListView>("filesIn");
        ClickAt(list->viewport(), {}, list->visualRect(list->model()->index(0, 0)).center());
    } else {
        f.Click(focus.toLatin1());
    }
    QCOMPARE(QApplication::focusWidget(), focused);
    const QSize original = f.window->size();
    f.window->resize(size);
    QTRY_COMPARE(f.window->centralWidget()->size().width(), size.width());
    QCOMPARE(QApplication::focusWidget(), focused);
    f.window->resize(original);
    QTRY_COMPARE(f.window->size(), original);
    QCOMPARE(QApplication::focusWidget(), focused);
    // A selection made before the resize is still there: typing replaces it.
    if (focus == "txtPathIn") {
        PressKey(f.window.get(), Qt::Key_End);
        PressKey(f.window.get(), Qt::Key_Left, Qt::ShiftModifier);
    }
    f.window->resize(size);
    QTRY_COMPARE(f.window->centralWidget()->size().width(), size.width());
    TypeText(f.window.get(), "q");
    QCOMPARE(f.Find<QComboBox>("txtPathOut")->currentText(), output);
    if (focus == "filesIn") {
        QCOMPARE(f.Find<QListView>("filesIn")->currentIndex().row(), 2);  // "q.jpg"
    } else {
        QString expected = QDir::currentPath();
        expected.back() = 'q';
        QCOMPARE(f.Find<QComboBox>("txtPathIn")->currentText(), expected);
    }
}

void MainWindowTest::deleteRemovesSelectedEntries() {
    QStringList names;
    for (int i = 0; i < 10; ++i) names << QString("f%1").arg(i);
    Fixture f(names);
    auto* list = f.Find<QListView>("filesIn");
    f.TypeInto("txtFormat", "%n");
    f.Press(Qt::Key_Return);
    auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        ClickAt(list->viewport(), modifiers,
                list->visualRect(list->model()->index(row, 0)).center());
    };
    clickRow(2, Qt::NoModifier);
    clickRow(5, Qt::ControlModifier);
    clickRow(6, Qt::ControlModifier);
    f.Press(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(f.Names(f.window->InputList()),
             (QStringList{"f0", "f1", "f3", "f4", "f7", "f8", "f9"}));
    QCOMPARE(f.Names(f.window->PreviewList()), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(f.Find<QGroupBox>("fraIn")->title(), QString("Files In (7)"));
}

void MainWindowTest::deleteWithNothingSelected() {
    Fixture f({"a", "b"});
    auto* list = f.Find<QListView>("filesIn");
    // Ctrl+click on the only selected row: it stays current, nothing is selected.
    ClickAt(list->viewport(), {}, list->visualRect(list->model()->index(0, 0)).center());
    ClickAt(list->viewport(), Qt::ControlModifier,
            list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(list->currentIndex().row(), 0);
    QSignalSpy builds(&f.window->PreviewList(), &QAbstractItemModel::modelReset);
    f.Press(Qt::Key_Delete);
    QCOMPARE(f.Names(f.window->InputList()), (QStringList{"a", "b"}));
    QCOMPARE(builds.count(), 0);
    QCOMPARE(f.Find<QGroupBox>("fraIn")->title(), QString("Files In (2)"));
}

void MainWindowTest::toggleSwitchesOnEveryClick() {
    Fixture f({});
    auto* copy = f.Find<QAction>("mnuOptionCopy");
    auto* move = f.Find<QAction>("mnuOptionMove");
    // Alt+O opens the Option menu; C or M picks an item by its access key.
    const auto pick = [&](Qt::Key item) {
        f.Press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        PressKey(QApplication::activePopupWidget(), item);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    pick(Qt::Key_C);  // the checked item: switches to Move
    QCOMPARE(f.window->Mode(), TransferMode::Move);
    QVERIFY(!copy->isChecked() && move->isChecked());
    pick(Qt::Key_M);  // the checked item again: back to Copy
    QCOMPARE(f.window->Mode(), TransferMode::Copy);
    QVERIFY(copy->isChecked() && !move->isChecked());
    pick(Qt::Key_M);
    pick(Qt::Key_C);
    QCOMPARE(f.window->Mode(), TransferMode::Copy);
}

void MainWindowTest::renameChecks_data() {
    QTest::addColumn<QString>("output");  // "empty", "file", "missing", "folder" or "other"
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("previewFirst");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rebuilds");  // of the preview at the click, where it runs
    QTest::newRow("empty output text") << "empty"
                                       << "%f" << true << "Error..." << 0;
    QTest::newRow("output is a file") << "file"
                                      << "%f" << true << "Error..." << 0;
    QTest::newRow("output missing") << "missing"
                                    << "%f" << true << "Error..." << 0;
    QTest::newRow("duplicates in the preview") << "folder"
                                               << "same" << true << "Warring..." << 0;
    QTest::newRow("duplicates typed after the preview") << "folder"
                                                        << "same" << false << "Warring..." << 0;
    // The format shown at start-up, typed again: the preview shown holds
    // the names the run takes.
    QTest::newRow("all good") << "other"
                              << "%f.%e" << false << "" << 0;
    QTest::newRow("all good, typed after the preview") << "other"
                                                       << "%f.new" << false << "" << 1;
    // Names made from the clock are made again at the click.
    QTest::newRow("all good, the time in the format") << "other"
                                                      << "%f %T" << true << "" << 1;
}

void MainWindowTest::renameChecks() {
    QFETCH(QString, output);
    QFETCH(QString, format);
    QFETCH(bool, previewFirst);
    QFETCH(QString, title);
    QFETCH(int, rebuilds);
    Fixture f({"a", "b"});
    const QString path = output == "empty"     ? QString()
                         : output == "file"    ? f.dir.path() + "/a"
                         : output == "missing" ? f.dir.path() + "/nothing"
                         : output == "other"   ? f.dir.path() + "/out"
                                               : f.dir.path();
    if (output == "other") fs::create_directory(fs::path(path.toStdString()));
    f.Find<QComboBox>("txtPathOut")->setEditText(path);
    f.TypeInto("txtFormat", format);
    if (previewFirst) f.Click("Command1");
    QSignalSpy builds(&f.window->PreviewList(), &QAbstractItemModel::modelReset);
    f.Click("Command2");
    if (title.isEmpty()) {
        QVERIFY(f.messages.empty());
        QCOMPARE(builds.count(), rebuilds);
        // The run took the names the preview shows, made from the format typed.
        const QString first = f.window->PreviewList().index(0, 0).data().toString();
        if (!format.contains("%T")) QCOMPARE(first, format == "%f.new" ? "a.new" : "a");
        QVERIFY(fs::exists(fs::path(path.toStdString()) / first.toStdString()));
        return;
    }
    QCOMPARE(int(f.messages.size()), 1);
    QCOMPARE(f.messages[0].title, title);
    if (title == "Error...") {
        QCOMPARE(f.messages[0].text, QString("The path output is not a valid directory"));
        QCOMPARE(f.window->focusWidget(), f.Find<QWidget>("txtPathOut"));
        QCOMPARE(builds.count(), 0);
    } else {
        QCOMPARE(f.messages[0].text, QString("Files output have duplicates"));
        QVERIFY(f.window->HasDuplicates());
        // The preview marks the colliding names.
        const QModelIndex first = f.window->PreviewList().index(0, 0);
        QCOMPARE(first.data(Qt::ForegroundRole).value<QBrush>().color(),
                 NameListModel::ProblemColor(QGuiApplication::palette().color(QPalette::Base)));
        QVERIFY(!first.data(Qt::ToolTipRole).toString().isEmpty());
    }
}

void MainWindowTest::unreadableSettingIsReported() {
    Fixture f({"a", "b"});
    f.TypeInto("txtFormat", "file%n");
    auto* start = f.Find<QLineEdit>("txtStart");
    f.TypeInto("txtStart", "one");
    f.Click("Command1");
    QCOMPARE(int(f.messages.size()), 1);
    QCOMPARE(f.messages[0].title, QString("Numbering..."));
    QVERIFY(f.messages[0].text.contains("Start"));
    QCOMPARE(f.window->PreviewList().rowCount(), 0);
    QCOMPARE(f.window->focusWidget(), static_cast<QWidget*>(start));
    // "Renname" rebuilds, meets the same setting and goes no further.
    f.Find<QComboBox>("txtPathOut")->setEditText(f.dir.path());
    f.Click("Command2");
    QCOMPARE(int(f.messages.size()), 2);
    QCOMPARE(f.messages[1].title, QString("Numbering..."));
}

void MainWindowTest::browsers() {
    Fixture f({"a"});
    TemporaryFolder chosenDir;
    WriteFile(fs::path(chosenDir.path().toStdString()) / "new", "n");
    QString answer;
    QWidget* owner = nullptr;
    f.window->SetFolderChooser([&](QWidget* o) {
        owner = o;
        return answer;
    });
    const QString start = QDir::currentPath();

    // Input, cancelled: the same folder is listed again.
    WriteFile(fs::path(start.toStdString()) / "b", "b");
    f.Click("lblBrowIn");
    QCOMPARE(owner, static_cast<QWidget*>(f.window.get()));
    QCOMPARE(f.Find<QComboBox>("txtPathIn")->currentText(), start);
    QCOMPARE(f.Names(f.window->InputList()), (QStringList{"a", "b"}));

    // Output, cancelled: nothing changes.
    f.Click("lblBrowOut");
    QCOMPARE(f.Find<QComboBox>("txtPathOut")->currentText(), start);
    QCOMPARE(f.Items("txtPathOut"), QStringList{start});

    // Output, chosen: both lists offer it; the file lists stay.
    answer = chosenDir.path();
    f.Click("lblBrowOut");
    QCOMPARE(f.Find<QComboBox>("txtPathOut")->currentText(), answer);
    QCOMPARE(f.Items("txtPathOut"), (QStringList{answer, start}));
    QCOMPARE(f.Items("txtPathIn"), (QStringList{answer, start}));
    QCOMPARE(f.Names(f.window->InputList()), (QStringList{"a", "b"}));

    // Input, chosen: listed.
    f.Click("lblBrowIn");
    QCOMPARE(f.Find<QComboBox>("txtPathIn")->currentText(), answer);
    QCOMPARE(f.Names(f.window->InputList()), QStringList{"new"});
}

// The real folder chooser, twice: each time it opens at the root with the
// prompt "C:\", not at the folder shown nor at the one chosen before.
void MainWindowTest::folderBrowserOpensAtTheRoot() {
    Fixture f({"a"});
    TemporaryFolder chosen;
    QStringList openedAt, titles;
    // Records what the dialog shows and always answers it: the checks come
    // after it has closed, so that none can leave it open.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        openedAt << dialog->directory().absolutePath();
        titles << dialog->windowTitle();
        dialog->setDirectory(chosen.path());
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(10);
    f.Click("lblBrowOut");
    QCOMPARE(f.Find<QComboBox>("txtPathOut")->currentText(), chosen.path());
    f.Click("lblBrowIn");
    QCOMPARE(f.Find<QComboBox>("txtPathIn")->currentText(), chosen.path());
    QCOMPARE(openedAt, (QStringList{QDir::rootPath(), QDir::rootPath()}));
    QCOMPARE(titles, (QStringList{"C:\\", "C:\\"}));
}

void MainWindowTest::layoutFollowsTheSize() {
    Fixture f({"a"});
    QWidget* client = f.window->centralWidget();
    const QPoint renname = f.Find<QWidget>("Command2")->pos();
    f.window->resize(f.window->width() + 100, f.window->height() + 60);
    QTRY_COMPARE(
        f.window->DesignLayout().formatFrame.top + f.window->DesignLayout().formatFrame.height,
        float(client->height()));
    const float half = float(client->width()) / 2;
    QCOMPARE(f.window->DesignLayout().previewFrame.left, half);
    QCOMPARE(f.Find<QWidget>("fraOut")->x(), int(std::lround(half)));
    QCOMPARE(f.Find<QWidget>("fraIn")->width(), int(std::lround(half + 2)));
    QCOMPARE(f.window->DesignLayout().inputView.top, 600.0f);
    QVERIFY(f.Find<QWidget>("fraIn")->isVisible() && f.Find<QWidget>("fraOut")->isVisible());
    // The controls of the format band never move.
    QCOMPARE(f.Find<QWidget>("Command2")->pos(), renname);
}

// A large font makes the designed size larger than a small screen: the
// window opens as large as the screen, and the About window on it.
void MainWindowTest::opensNoLargerThanTheScreen() {
    const QFont original = QApplication::font();
    QFont large("DejaVu Sans Mono", 14);
    large.setBold(true);
    QApplication::setFont(large);
    {
        Fixture f({"a"});
        const QRect room = f.window->screen()->availableGeometry();
        QVERIFY2(f.window->width() <= room.width() && f.window->height() <= room.height(),
                 qPrintable(QString("%1 x %2").arg(f.window->width()).arg(f.window->height())));
        AboutWindow about(f.window.get());
        QVERIFY(room.contains(about.geometry()) || about.width() > room.width() ||
                about.height() > room.height());
    }
    QApplication::setFont(original);
}

void MainWindowTest::rowsStayBesideTheirNewNames_data() {
    QTest::addColumn<QString>("prefix");  // of 30 input names
    QTest::addColumn<QString>("format");
    QTest::newRow("Japanese names, plain new names") << QString::fromUtf8("写真") << "photo%n.%e";
    QTest::newRow("plain names, Japanese new names") << "photo" << QString::fromUtf8("写真%n.%e");
    QTest::newRow("emoji") << "img" << QString::fromUtf8("\U0001F600%n.%e");
    QTest::newRow("stacked combining marks")
        << "img" << QString::fromUtf8("e\u0301\u0302\u0317\u0323%n.%e");
    QTest::newRow("one Japanese name among plain ones") << "mixed"
                                                        << "%f.%e";
}

// Row k of the input list stands beside row k of the preview, whatever the
// names hold, also when either list is scrolled.
void MainWindowTest::rowsStayBesideTheirNewNames() {
    QFETCH(QString, prefix);
    QFETCH(QString, format);
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names
            << QString("%1 %2.jpg").arg(prefix == "mixed" ? "p" : prefix).arg(i, 2, 10, QChar('0'));
    if (prefix == "mixed") names[20] = QString::fromUtf8("p 20 日本語.jpg");
    Fixture f(names);
    f.TypeInto("txtFormat", format);
    f.Press(Qt::Key_Return);
    auto* in = f.Find<QListView>("filesIn");
    auto* out = f.Find<QListView>("filesOut");
    QCOMPARE(out->model()->rowCount(), 30);
    const auto rowTop = [](QListView* list, int row) {
        return list->viewport()
            ->mapToGlobal(list->visualRect(list->model()->index(row, 0)).topLeft())
            .y();
    };
    const auto checkRows = [&] {
        for (int row = 0; row < 30; ++row) {
            if (rowTop(in, row) != rowTop(out, row))
                return QString("row %1: %2 beside %3")
                    .arg(row)
                    .arg(rowTop(in, row))
                    .arg(rowTop(out, row));
        }
        return QString();
    };
    QCOMPARE(checkRows(), QString());
    // Scrolling either list scrolls the other to the same row.
    in->scrollToBottom();
    QVERIFY(in->verticalScrollBar()->value() > 0);
    QCOMPARE(out->verticalScrollBar()->value(), in->verticalScrollBar()->value());
    QCOMPARE(checkRows(), QString());
    out->verticalScrollBar()->setValue(3);
    QCOMPARE(in->verticalScrollBar()->value(), 3);
    QCOMPARE(checkRows(), QString());
    // The rows are measured for a script as its names are first drawn: once
    // every row has been drawn and both lists laid out anew, no name is
    // taller than its row, and the rows still stand side by side.
    for (const int top : {0, 30}) {
        in->scrollTo(in->model()->index(top == 0 ? 0 : 29, 0));
        f.window->grab();
        QApplication::processEvents();
    }
    QCOMPARE(in->sizeHintForRow(0), out->sizeHintForRow(0));
    for (QListView* list : {in, out}) {
        for (int row = 0; row < 30; ++row) {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.font = list->font();
            option.features |= QStyleOptionViewItem::HasDisplay;
            option.text = list->model()->index(row, 0).data().toString();
            const int needed =
                list->style()
                    ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list)
                    .height();
            QVERIFY2(needed <= list->visualRect(list->model()->index(row, 0)).height(),
                     qPrintable(QString("%1 needs %2").arg(option.text).arg(needed)));
        }
    }
    QCOMPARE(checkRows(), QString());
}

// A name longer than the list is wide shows whole in its tooltip; a short
// one has none; a colliding one tells why.
void MainWindowTest::cutOffNameShowsInItsTooltip() {
    const QString longName =
        QString("a very long name of a holiday picture taken at the seaside.jpg");
    Fixture f({"b.jpg", longName});
    auto* list = f.Find<QListView>("filesIn");
    const auto tooltipOf = [&](QListView* view, int row) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QString("(not hidden)");
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QHelpEvent help(QEvent::ToolTip, rect.center(),
                        view->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipOf(list, 0), longName);
    QCOMPARE(tooltipOf(list, 1), QString());
    f.TypeInto("txtFormat", "same");
    f.Press(Qt::Key_Return);
    QCOMPARE(tooltipOf(f.Find<QListView>("filesOut"), 1),
             QString("Another file gets the same new name"));
}

// A large folder is read while the lists measure their rows ahead of any
// layout; that height must be the one the layout of a row would find.
void MainWindowTest::rowsMeasuredAheadAsTheirLayoutWould() {
    NameListModel model;
    model.SetNames(NameList{"a.txt", "b.txt"});
    NameListView ahead, lazy;
    for (NameListView* view : {&ahead, &lazy}) view->setModel(&model);
    ahead.MeasureRowHeight();
    QVERIFY(ahead.sizeHintForRow(0) > 0);
    QCOMPARE(ahead.sizeHintForRow(0), lazy.sizeHintForRow(0));
    // In another font the rows are measured anew.
    QFont larger = ahead.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    for (NameListView* view : {&ahead, &lazy}) view->setFont(larger);
    ahead.MeasureRowHeight();
    QCOMPARE(ahead.sizeHintForRow(0), lazy.sizeHintForRow(0));
}

// A folder listed after the last one was scrolled to its end shows its own
// first entry at the top of both lists, current and not selected.
void MainWindowTest::listedFolderStartsAtItsTop() {
    QStringList names;
    for (int i = 0; i < 300; ++i) names << QString("first %1.jpg").arg(i, 3, 10, QChar('0'));
    Fixture f(names);
    TemporaryFolder second;
    for (int i = 0; i < 400; ++i)
        WriteFile(fs::path(second.path().toStdString()) /
                      QString("second %1.jpg").arg(i, 3, 10, QChar('0')).toStdString(),
                  "x");
    auto* in = f.Find<QListView>("filesIn");
    auto* out = f.Find<QListView>("filesOut");
    ClickAt(in->viewport());
    f.Press(Qt::Key_End);
    QVERIFY(in->verticalScrollBar()->value() > 0);
    f.TypeInto("txtPathIn", second.path());
    f.Press(Qt::Key_Return);
    QCOMPARE(in->model()->rowCount(), 400);
    for (QListView* list : {in, out}) {
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->indexAt(QPoint(1, 1)).row(), 0);
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    }
}

void MainWindowTest::keysOpenTheFolderChoosers_data() {
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<bool>("output");    // Ctrl+Shift+O, else Ctrl+O
    QTest::newRow("Ctrl+O in the input folder box") << "txtPathIn" << false;
    QTest::newRow("Ctrl+O in the format box") << "txtFormat" << false;
    QTest::newRow("Ctrl+O in the input list") << "filesIn" << false;
    QTest::newRow("Ctrl+Shift+O in the input folder box") << "txtPathIn" << true;
    QTest::newRow("Ctrl+Shift+O in the output folder box") << "txtPathOut" << true;
    QTest::newRow("Ctrl+Shift+O on Renname") << "Command2" << true;
}

// The choosers' keys, said where the "..." labels are described; the labels
// stay out of the Tab order.
void MainWindowTest::keysOpenTheFolderChoosers() {
    QFETCH(QString, focus);
    QFETCH(bool, output);
    Fixture f({"a"});
    TemporaryFolder chosen;
    WriteFile(fs::path(chosen.path().toStdString()) / "new", "n");
    int asked = 0;
    f.window->SetFolderChooser([&](QWidget*) {
        ++asked;
        return chosen.path();
    });
    const QString start = QDir::currentPath();
    f.Find<QWidget>(focus.toUtf8().constData())->setFocus();
    f.Press(Qt::Key_O, output ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QCOMPARE(f.Find<QComboBox>("txtPathIn")->currentText(), output ? start : chosen.path());
    QCOMPARE(f.Find<QComboBox>("txtPathOut")->currentText(), output ? chosen.path() : start);
    QCOMPARE(f.Names(f.window->InputList()), output ? QStringList{"a"} : QStringList{"new"});
    const QString key = output ? "Ctrl+Shift+O" : "Ctrl+O";
    auto* label = f.Find<QLabel>(output ? "lblBrowOut" : "lblBrowIn");
    QVERIFY2(label->toolTip().contains(key), qPrintable(label->toolTip()));
    QVERIFY2(label->accessibleDescription().contains(key),
             qPrintable(label->accessibleDescription()));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // During a run the frames are disabled, and the keys do nothing.
    f.Find<QWidget>(output ? "fraOut" : "fraIn")->setEnabled(false);
    f.Press(Qt::Key_O, output ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QCOMPARE(asked, 1);
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
