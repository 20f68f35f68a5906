// The references for the program's start-up: plain Qt windows that stay
// open until ended, started in the folder they are given.
//   bench_bare_window main-window   an empty QMainWindow
//   bench_bare_window controls      a QMainWindow holding the kinds of
//                                   controls the program's window holds:
//                                   frames, labels, two lists with a few
//                                   rows, editable combo boxes, a line
//                                   edit, push buttons and a menu bar
// Timed from outside by bench_window_shown.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>
#include <cstdio>
#include <cstring>

namespace {

QComboBox* Combo(QWidget* parent, const QRect& place, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(items);
    box->setGeometry(place);
    return box;
}

void AddControls(QMainWindow& window, QStringListModel& names) {
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    QMenu* menu = window.menuBar()->addMenu("&Option");
    for (const char* item : {"&Copy Files", "&Move Files"})
        menu->addAction(item)->setCheckable(true);
    window.menuBar()->addAction("&About");
    names.setStringList({"a.txt", "b.txt", "c.txt"});
    for (int side = 0; side < 2; ++side) {
        auto* frame = new QGroupBox(side == 0 ? "Files In" : "Files Out", client);
        frame->setGeometry(8 + side * 216, 8, 208, 250);
        Combo(frame, {8, 20, 160, 24}, {"/"});
        auto* browse = new QLabel("...", frame);
        browse->setGeometry(172, 20, 28, 24);
        auto* list = new QListView(frame);
        list->setModel(&names);
        list->setGeometry(8, 50, 192, 190);
    }
    auto* format = new QGroupBox("Format", client);
    format->setGeometry(8, 262, 424, 80);
    Combo(format, {8, 20, 110, 24}, {"%f.%e", "file%n.%e", "%n %f.%e"});
    (new QPushButton("Preview", format))->setGeometry(8, 48, 110, 26);
    (new QLabel("%F : File name\n%E : File extension\n%N : Num", format))
        ->setGeometry(124, 16, 100, 60);
    (new QLabel("Start", format))->setGeometry(230, 20, 40, 20);
    (new QLineEdit("1", format))->setGeometry(270, 20, 40, 24);
    QStringList numbers;
    for (int n = 1; n <= 20; ++n) numbers << QString::number(n);
    Combo(format, {314, 20, 44, 24}, numbers);
    Combo(format, {314, 48, 44, 24}, numbers);
    (new QPushButton("Rename", format))->setGeometry(362, 20, 56, 54);
    window.resize(440, 370);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool controls = argc == 2 && std::strcmp(argv[1], "controls") == 0;
    if (argc != 2 || (!controls && std::strcmp(argv[1], "main-window") != 0)) {
        std::fprintf(stderr, "usage: %s main-window|controls\n", argv[0]);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle("Bare");
    QStringListModel names;
    if (controls) AddControls(window, names);
    window.show();
    return QApplication::exec();
}
