#pragma once
// The window of a rename run: the mode, the pair of names just handled, a
// growing bar and Cancel. It shows what its run tells it; Cancel and its
// close box stop the run.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "fileops/transfer_run.h"

class QLabel;
class QFrame;
class QPushButton;

namespace kestrin {

class DesignUnits;
class RenameRun;

class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    // The window of run, which must outlive it.
    explicit ProgressWindow(RenameRun& run);
    ~ProgressWindow() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window's exposure on the screen lets a waiting run begin at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place(QWidget* widget, float left, float top, float width, float height);
    // Empty, titled for mode, shown with the keyboard.
    void ShowStarting(TransferMode mode);
    // Shows the window in front, active, with the focus on Cancel.
    void ShowWithTheKeyboard();
    // Lets the run begin once the window is on the screen (or has been
    // waited for long enough).
    void BeginWhenExposed();
    void ShowMode(TransferMode mode);
    void ShowPair(const std::string& inputName, const std::string& newName);
    // The bar at fraction of its container's width.
    void SetBar(double fraction);
    // Every control at its designed place, for the font in use.
    void PlaceControls();
    void PlaceNames();

    QPushButton* cancelButton_ = nullptr;
    QFrame* barFrame_ = nullptr;
    QLabel* bar_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QLabel* pairLabel_ = nullptr;
    std::array<QLabel*, 3> percents_{};  // "0%", "50%", "100%"
    double fraction_ = 0;                // of the bar shown
    std::unique_ptr<DesignUnits> units_;
    QTimer exposedPoll_;  // while the run waits for the window
    QElapsedTimer shownWait_;
    RenameRun& run_;
};

}  // namespace kestrin
