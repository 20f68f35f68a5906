#pragma once
// A rename run as the windows meet it: the transfer on a thread of its own
// over the lists as they stood at its start, its reports brought to the
// window's thread in the order of the list, the files that failed and how
// many were handled, and what a view of the run should show, told through
// signals at the pace a screen can show.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "fileops/transfer_run.h"
#include "ui/failure_text.h"

namespace kestrin {

class RenameRun : public QObject {
    Q_OBJECT
  public:
    RenameRun();
    // Stops a run that goes on and waits for its thread.
    ~RenameRun() override;

    // Starts a run over lists, which it keeps until it ends, and returns at
    // once; ended tells when the run is over. While a run goes on, only
    // asks the view to come forward and returns false.
    bool Start(const std::string& inputFolder, const std::string& outputFolder,
               std::shared_ptr<const TransferLists> lists);

    // From Start to the handling of the run's end (ended is emitted last).
    bool Running() const { return running_; }
    // The run stops after the files in hand, or within the copy of a large one.
    void Cancel();
    // Called by a view during starting: the files wait until it calls
    // Begin, once it is on the screen.
    void HoldUntilShown() { held_ = true; }
    void Begin();

    // The files of the last run that failed, and how many it handled.
    const std::vector<FailedFile>& Failures() const { return failures_; }
    std::int64_t Handled() const { return handled_; }
    // Of those, the files done with nothing to do; the files of its lists;
    // whether Cancel ended it.
    std::int64_t Unchanged() const { return unchanged_; }
    std::int64_t Total() const { return total_; }
    bool Cancelled() const { return cancelled_; }

    // The shortest time between two changes of the names and the bar; the
    // last file done is always shown, however the run ends. 0 shows every
    // file.
    void SetRepaintInterval(int milliseconds) { repaintInterval_ = milliseconds; }
    // Each file waits until the window's thread has handled its report and
    // the events that report posted (a Cancel clicked on it, say): for the
    // tests and the screenshots, which act after a given file.
    void SetFileByFile(bool fileByFile) { fileByFile_ = fileByFile; }

  signals:
    // A run in the lists' mode is about to begin: the view shows itself,
    // empty and with the keyboard.
    void starting(TransferMode mode);
    // A run was asked for while one goes on: the view comes forward.
    void askedAgain();
    // The files have begun, on their thread: the view is on the screen, or
    // was waited for long enough.
    void begun();
    // The run has begun in mode.
    void modeStarted(TransferMode mode);
    // The pair of names to show: the one in hand, or the one just done.
    void pairChanged(const std::string& inputName, const std::string& newName);
    // The share of the run done, from 0 to 1.
    void barChanged(double fraction);
    // After each file, once the view has been told of it (or would have
    // been, for a file whose repaint was skipped).
    void fileShown(qint64 done, qint64 total);
    // The run has ended: the view closes.
    void ended();

  private:
    class Reports;

    // The run's reports, handled on the window's thread in the order made.
    void TakeReports();
    void RunStarted(TransferMode mode);
    void FileDone(const std::string& inputName, const std::string& newName, std::int64_t done,
                  std::int64_t total, const FileOutcome& outcome);
    void FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                      std::int64_t size);
    void RunEnded();
    // Before the first file is done: the names at position of the run's lists.
    void ShowPairInHand(std::int64_t position);
    // As the run ends: the names and the share of the last file done, where
    // its repaint was skipped and nothing was shown after it.
    void ShowLastFileDone();

    bool running_ = false;
    bool held_ = false;
    bool fileByFile_ = false;
    std::string inputFolder_, outputFolder_;
    std::shared_ptr<const TransferLists> lists_;  // while a run goes on
    std::unique_ptr<Reports> reports_;
    std::jthread thread_;
    bool fileShown_ = false;  // a done file's names are shown
    // The last file done, where the view was not told of it: its names
    // (unshownPair_), and its share of the run where no later change of
    // the bar went past it (unshownBar_).
    bool unshownPair_ = false;
    bool unshownBar_ = false;
    std::string lastInputName_, lastNewName_;
    double lastFraction_ = 0;
    std::vector<FailedFile> failures_;
    std::int64_t handled_ = 0, unchanged_ = 0, total_ = 0;
    bool cancelled_ = false;
    int repaintInterval_ = 30;
    QTimer reportsPoll_;  // while the run's thread goes on
    QElapsedTimer sinceRepaint_;
};

}  // namespace kestrin
