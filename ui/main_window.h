#pragma once
// The program's main window.

#include <QMainWindow>

namespace kestrin {

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace kestrin
