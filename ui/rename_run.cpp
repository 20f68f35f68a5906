#include "ui/rename_run.h"

#include <QApplication>

namespace kestrin {

bool RenameRun::TransferAll(const std::string& inputFolder, const std::string& outputFolder,
                            const TransferLists& lists) {
    if (running_) {
        emit askedAgain();
        return false;
    }
    failures_.clear();
    handled_ = 0;
    emit starting(lists.Mode());
    sinceRepaint_.invalidate();
    lists_ = &lists;
    fileShown_ = false;
    unshownPair_ = unshownBar_ = false;
    RunTransfer(inputFolder, outputFolder, lists, *this, running_);
    lists_ = nullptr;
    // A run that stops before its last file, on Cancel or otherwise, ends on
    // a file whose repaint may have been skipped.
    ShowLastFileDone();
    emit ended();
    return true;
}

void RenameRun::RunStarted(TransferMode mode) {
    emit modeStarted(mode);
    // A first file that takes long is named while it is copied.
    ShowPairInHand(0);
}

void RenameRun::ShowPairInHand(std::int64_t position) {
    if (fileShown_ || !lists_ || position >= lists_->InputCount()) return;
    emit pairChanged(lists_->InputName(position), lists_->NewName(position));
}

void RenameRun::ShowLastFileDone() {
    if (unshownPair_) emit pairChanged(lastInputName_, lastNewName_);
    if (unshownBar_) emit barChanged(lastFraction_);
    unshownPair_ = unshownBar_ = false;
}

void RenameRun::FileDone(const std::string& inputName, const std::string& newName,
                         std::int64_t done, std::int64_t total, const FileOutcome& outcome) {
    ++handled_;  // each file is reported once; a file kept after Cancel comes out of list order
    if (!outcome.done) {
        failures_.push_back({inputName, newName, outcome.failure, outcome.error,
                             outcome.leftoverError, outcome.step});
    }
    // Painting more often than a screen can show would only slow the run.
    const bool last = done >= total;
    const double fraction =
        total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    if (last || !sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= repaintInterval_) {
        emit pairChanged(inputName, newName);
        emit barChanged(fraction);
        fileShown_ = true;
        unshownPair_ = unshownBar_ = false;
        sinceRepaint_.start();
    } else {
        // Kept for the end of the run, should no later file be shown.
        lastInputName_ = inputName;
        lastNewName_ = newName;
        lastFraction_ = fraction;
        unshownPair_ = unshownBar_ = true;
    }
    emit fileShown(done, total);
}

void RenameRun::FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                             std::int64_t size) {
    // The bar grows within a large file too.
    if (total <= 0 || size <= 0) return;
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < repaintInterval_) return;
    // Moves across file systems are reported in batches: until the first
    // report, the file being copied is the one named.
    ShowPairInHand(done);
    emit barChanged(
        (static_cast<double>(done) + static_cast<double>(copied) / static_cast<double>(size)) /
        static_cast<double>(total));
    unshownBar_ = false;
    sinceRepaint_.start();
}

void RenameRun::PumpEvents() { QApplication::processEvents(); }

}  // namespace kestrin
