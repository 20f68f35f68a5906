#pragma once
// The window of a rename run: the mode, the pair of names just handled, a
// growing bar and Cancel. Opening it runs the whole transfer.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"
#include "ui/failure_text.h"

class QLabel;
class QFrame;
class QPushButton;

namespace kestrin {

class DesignUnits;

class ProgressWindow : public QWidget, public TransferProgress {
    Q_OBJECT
  public:
    ProgressWindow();
    ~ProgressWindow() override;

    // Shows the window, runs the transfer over lists, closes the window and
    // returns when the run has ended. While a run goes on, it only shows the
    // window again and returns false.
    bool Open(const std::string& inputFolder, const std::string& outputFolder,
              const TransferLists& lists);

    bool Running() const { return running_; }
    // Clears Running: the run stops after the file in hand.
    void Cancel() { running_ = false; }
    // The files of the last run that failed, and how many it handled.
    const std::vector<FailedFile>& Failures() const { return failures_; }
    std::int64_t Handled() const { return handled_; }

    // The shortest time between two repaints of the names and the bar; the
    // last file is always shown. 0 shows every file.
    void SetRepaintInterval(int milliseconds) { repaintInterval_ = milliseconds; }

    void RunStarted(TransferMode mode) override;
    void FileDone(const std::string& inputName, const std::string& newName, std::int64_t done,
                  std::int64_t total, const FileOutcome& outcome) override;
    void PumpEvents() override;
    void FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                      std::int64_t size) override;

  signals:
    // After each file, once the window shows it (or would, for a file whose
    // repaint was skipped).
    void fileShown(qint64 done, qint64 total);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Place(QWidget* widget, int left, int top, int width, int height);
    // Shows the window in front, active, with the focus on Cancel.
    void ShowWithTheKeyboard();
    void ShowPair(const QString& pair, double fraction);
    // Before the first file is done: the names at position of the run's lists.
    void ShowPairInHand(std::int64_t position);
    static QString PairText(const std::string& inputName, const std::string& newName);
    // The bar at fraction of its container's width.
    void SetBar(double fraction);
    // Every control at its designed place, for the font in use.
    void PlaceControls();
    void PlaceNames();

    QPushButton* cmdCancel_ = nullptr;
    QFrame* picStatus_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* lblCM_ = nullptr;
    QLabel* lblFile_ = nullptr;
    std::array<QLabel*, 3> percents_{};  // "0%", "50%", "100%"
    double fraction_ = 0;                // of the bar shown
    std::unique_ptr<DesignUnits> units_;

    bool running_ = false;
    const TransferLists* lists_ = nullptr;  // while a run goes on
    bool fileShown_ = false;                // a done file's names are shown
    std::vector<FailedFile> failures_;
    std::int64_t handled_ = 0;
    int repaintInterval_ = 30;
    QElapsedTimer sinceRepaint_;
};

}  // namespace kestrin
