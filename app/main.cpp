#include <QApplication>

#include "ui/main_window.h"
#include "ui/program_icons.h"

int main(int argc, char* argv[]) {
    // The name is the class of the windows on X11 (the desktop entry's
    // StartupWMClass); the desktop file name ties the windows to that entry
    // on Wayland and in the task bar.
    QApplication::setApplicationName("KestrinRenamer");
    QApplication::setApplicationVersion(KESTRIN_VERSION);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("kestrinrenamer");
    QApplication::setWindowIcon(kestrin::ProgramIcon());
    kestrin::MainWindow window;
    window.show();
    return QApplication::exec();
}
