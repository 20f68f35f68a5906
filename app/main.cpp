#include <QApplication>

#include "ui/main_window.h"
#include "ui/program_icons.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KestrinRenamer");
    QApplication::setWindowIcon(kestrin::ProgramIcon());
    kestrin::MainWindow window;
    window.show();
    return QApplication::exec();
}
