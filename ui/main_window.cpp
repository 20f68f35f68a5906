#include "ui/main_window.h"

namespace kestrin {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle("KestrinRenamer");
    resize(440, 310);
}

}  // namespace kestrin
