#include "ui/rename_run.h"

#include <QMetaObject>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>

namespace kestrin {
namespace {

// How long the window's thread takes reports before its other events.
constexpr qint64 kTakingSlice = 10;
// How often the window's thread looks for the run's reports.
constexpr std::chrono::milliseconds kReportsPoll{5};

}  // namespace

// The run's side: what the transfer reports, kept in order until the
// window's thread takes it. A long run of small files makes many reports
// between two turns of the window's event loop; one call is posted for
// all that wait, and the progress within a file replaces the one before.
class RenameRun::Reports : public TransferProgress {
  public:
    struct Report {
        enum class Kind { Started, File, Progress, End } kind = Kind::File;
        TransferMode mode = TransferMode::Copy;
        std::string inputName, newName;
        std::int64_t done = 0, total = 0, copied = 0, size = 0;
        FileOutcome outcome;
    };

    Reports(RenameRun& owner, bool fileByFile) : owner_(owner), fileByFile_(fileByFile) {}

    void SetStop(std::stop_token stop) { stop_ = std::move(stop); }

    void RunStarted(TransferMode mode) override {
        Report report;
        report.kind = Report::Kind::Started;
        report.mode = mode;
        Put(std::move(report));
    }
    void FileDone(const std::string& inputName, const std::string& newName, std::int64_t done,
                  std::int64_t total, const FileOutcome& outcome) override {
        Report report;
        report.inputName = inputName;
        report.newName = newName;
        report.done = done;
        report.total = total;
        report.outcome = outcome;
        const std::uint64_t serial = Put(std::move(report));
        if (!fileByFile_) return;
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait(lock, stop_, [&] { return shown_ >= serial; });
    }
    void FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                      std::int64_t size) override {
        Report report;
        report.kind = Report::Kind::Progress;
        report.done = done;
        report.total = total;
        report.copied = copied;
        report.size = size;
        Put(std::move(report));
    }
    void Ended() {
        Report report;
        report.kind = Report::Kind::End;
        Put(std::move(report));
    }

    // The oldest report not taken yet, one at a time, so that a window
    // event loop run by one of them takes the next in order. Those waiting
    // are taken over together, under one lock: taken one by one, the lock
    // kept the run's thread waiting at every file.
    std::optional<Report> Next() {
        if (taken_.empty()) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (waiting_.empty()) {
                posted_ = false;
                return std::nullopt;
            }
            taken_.swap(waiting_);
        }
        Report report = std::move(taken_.front());
        taken_.pop_front();
        return report;
    }

    // The files reported so far have been shown.
    void Shown(std::uint64_t serial) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            shown_ = serial;
        }
        released_.notify_all();
    }

  private:
    // Queues report and returns its number among the files.
    std::uint64_t Put(Report&& report) {
        bool post = false;
        std::uint64_t serial = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (report.kind == Report::Kind::Progress && !waiting_.empty() &&
                waiting_.back().kind == Report::Kind::Progress) {
                waiting_.back() = std::move(report);
            } else {
                if (report.kind == Report::Kind::File) ++files_;
                waiting_.push_back(std::move(report));
            }
            serial = files_;
            // The window's thread looks for reports at every turn of its
            // poll: waking it for each file cost the run's thread a fifth
            // of a run of renames. The start and the end are told at once,
            // and so is every file where each waits to be shown.
            const bool atOnce = fileByFile_ || report.kind == Report::Kind::Started ||
                                report.kind == Report::Kind::End;
            post = atOnce && !std::exchange(posted_, true);
        }
        // The call holds the run, not these reports: the poll may have
        // taken the end, and the reports gone with it, before the call comes.
        if (post)
            QMetaObject::invokeMethod(
                &owner_, [owner = &owner_] { owner->TakeReports(); }, Qt::QueuedConnection);
        return serial;
    }

    RenameRun& owner_;
    const bool fileByFile_;
    std::stop_token stop_;
    std::mutex mutex_;
    std::condition_variable_any released_;
    std::deque<Report> waiting_;
    std::deque<Report> taken_;  // the window's thread's alone
    bool posted_ = false;
    std::uint64_t files_ = 0, shown_ = 0;
};

RenameRun::RenameRun() {
    reportsPoll_.setInterval(kReportsPoll);
    connect(&reportsPoll_, &QTimer::timeout, this, &RenameRun::TakeReports);
}

RenameRun::~RenameRun() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

bool RenameRun::Start(const std::string& inputFolder, const std::string& outputFolder,
                      std::shared_ptr<const TransferLists> lists) {
    if (running_) {
        emit askedAgain();
        return false;
    }
    running_ = true;
    held_ = false;
    failures_.clear();
    handled_ = unchanged_ = 0;
    cancelled_ = false;
    sinceRepaint_.invalidate();
    fileShown_ = false;
    unshownPair_ = unshownBar_ = false;
    inputFolder_ = inputFolder;
    outputFolder_ = outputFolder;
    lists_ = std::move(lists);
    total_ = lists_->InputCount();
    emit starting(lists_->Mode());
    if (!held_) Begin();
    return true;
}

void RenameRun::Begin() {
    if (!running_ || thread_.joinable() || reports_) return;
    reports_ = std::make_unique<Reports>(*this, fileByFile_);
    reportsPoll_.start();
    thread_ = std::jthread([this, reports = reports_.get()](std::stop_token stop) {
        reports->SetStop(stop);
        RunTransfer(inputFolder_, outputFolder_, *lists_, *reports, stop);
        reports->Ended();
    });
    emit begun();
}

void RenameRun::Cancel() {
    if (running_) cancelled_ = true;
    if (thread_.joinable()) {
        thread_.request_stop();
    } else if (running_) {
        // Cancelled before the view was shown: nothing was begun.
        held_ = false;
        RunEnded();
    }
}

void RenameRun::TakeReports() {
    // A long run of small files may leave many reports between two turns
    // of the event loop: those left after a while wait for the next turn,
    // so that the window repaints meanwhile.
    QElapsedTimer taking;
    taking.start();
    while (reports_) {
        if (taking.elapsed() >= kTakingSlice) {
            // Taken up again at once, after the window's other events.
            QMetaObject::invokeMethod(
                this, [this] { TakeReports(); }, Qt::QueuedConnection);
            return;
        }
        const std::optional<Reports::Report> next = reports_->Next();
        if (!next) return;
        const Reports::Report& report = *next;
        switch (report.kind) {
            case Reports::Report::Kind::Started:
                RunStarted(report.mode);
                break;
            case Reports::Report::Kind::File:
                FileDone(report.inputName, report.newName, report.done, report.total,
                         report.outcome);
                if (fileByFile_ && reports_) {
                    // Released once the events this file's report posted are handled.
                    const auto serial = static_cast<std::uint64_t>(handled_);
                    QMetaObject::invokeMethod(
                        this,
                        [this, serial] {
                            if (reports_) reports_->Shown(serial);
                        },
                        Qt::QueuedConnection);
                }
                break;
            case Reports::Report::Kind::Progress:
                FileProgress(report.done, report.total, report.copied, report.size);
                break;
            case Reports::Report::Kind::End:
                RunEnded();
                return;
        }
    }
}

void RenameRun::RunEnded() {
    if (thread_.joinable()) thread_.join();
    thread_ = {};
    reportsPoll_.stop();
    reports_.reset();
    // A run that stops before its last file, on Cancel or otherwise, ends on
    // a file whose repaint may have been skipped.
    ShowLastFileDone();
    lists_.reset();
    running_ = false;
    emit ended();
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
    if (outcome.unchanged) ++unchanged_;
    if (!outcome.done) {
        failures_.push_back({inputName, newName, outcome.failure, outcome.error,
                             outcome.leftoverError, outcome.step});
    }
    // Painting more often than a screen can show would only slow the window.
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

}  // namespace kestrin
