#pragma once
// A rename run as the windows meet it: the transfer over the window's lists,
// the files that failed and how many were handled, and what a view of the
// run should show, told through signals at the pace a screen can show.

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"
#include "ui/failure_text.h"

namespace kestrin {

class RenameRun : public QObject, public TransferProgress {
    Q_OBJECT
  public:
    // Runs the transfer over lists and returns when it has ended. While a
    // run goes on, only asks the view to come forward and returns false.
    bool TransferAll(const std::string& inputFolder, const std::string& outputFolder,
                     const TransferLists& lists);

    bool Running() const { return running_; }
    // Clears Running: the run stops after the file in hand, or within the
    // copy of a large one.
    void Cancel() { running_ = false; }
    // The files of the last run that failed, and how many it handled.
    const std::vector<FailedFile>& Failures() const { return failures_; }
    std::int64_t Handled() const { return handled_; }

    // The shortest time between two changes of the names and the bar; the
    // last file done is always shown, however the run ends. 0 shows every
    // file.
    void SetRepaintInterval(int milliseconds) { repaintInterval_ = milliseconds; }

    void RunStarted(TransferMode mode) override;
    void FileDone(const std::string& inputName, const std::string& newName, std::int64_t done,
                  std::int64_t total, const FileOutcome& outcome) override;
    void PumpEvents() override;
    void FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                      std::int64_t size) override;

  signals:
    // A run in the lists' mode is about to begin: the view shows itself,
    // empty and with the keyboard, before the slot returns.
    void starting(TransferMode mode);
    // A run was asked for while one goes on: the view comes forward.
    void askedAgain();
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
    // Before the first file is done: the names at position of the run's lists.
    void ShowPairInHand(std::int64_t position);
    // As the run ends: the names and the share of the last file done, where
    // its repaint was skipped and nothing was shown after it.
    void ShowLastFileDone();

    bool running_ = false;
    const TransferLists* lists_ = nullptr;  // while a run goes on
    bool fileShown_ = false;                // a done file's names are shown
    // The last file done, where the view was not told of it: its names
    // (unshownPair_), and its share of the run where no later change of
    // the bar went past it (unshownBar_).
    bool unshownPair_ = false;
    bool unshownBar_ = false;
    std::string lastInputName_, lastNewName_;
    double lastFraction_ = 0;
    std::vector<FailedFile> failures_;
    std::int64_t handled_ = 0;
    int repaintInterval_ = 30;
    QElapsedTimer sinceRepaint_;
};

}  // namespace kestrin
