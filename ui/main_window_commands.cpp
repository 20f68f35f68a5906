// What the main window's controls do.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "engine/file_name_parts.h"
#include "engine/new_name_check.h"
#include "engine/preview_build.h"
#include "fileops/folder_listing.h"
#include "fileops/output_naming.h"
#include "ui/about_window.h"
#include "ui/designed_captions.h"
#include "ui/failure_text.h"
#include "ui/foot_line.h"
#include "ui/main_window.h"
#include "ui/name_list_view.h"

namespace kestrin {
namespace {

// How long keys are dropped after a run ends.
constexpr int kKeysDroppedAfterRun = 300;

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

// What a run reads: the two lists and the mode as they stood at its start.
class ListsAtStart : public TransferLists {
  public:
    ListsAtStart(std::shared_ptr<const NameList> inputs, std::shared_ptr<const NameList> newNames,
                 TransferMode mode)
        : inputs_(std::move(inputs)), newNames_(std::move(newNames)), mode_(mode) {}
    std::int64_t InputCount() const override { return std::int64_t(inputs_->size()); }
    std::string InputName(std::int64_t i) const override { return At(*inputs_, i); }
    std::string NewName(std::int64_t i) const override { return At(*newNames_, i); }
    TransferMode Mode() const override { return mode_; }

  private:
    static std::string At(const NameList& names, std::int64_t i) {
        return i >= 0 && std::size_t(i) < names.size() ? std::string(names[std::size_t(i)])
                                                       : std::string();
    }
    // Shared with the window's lists: a new list there leaves these as they are.
    const std::shared_ptr<const NameList> inputs_;
    const std::shared_ptr<const NameList> newNames_;
    const TransferMode mode_;
};

// A clock that notes whether it was read.
class NotingClock : public Clock {
  public:
    explicit NotingClock(Clock& clock) : clock_(clock) {}
    std::string DateText() override {
        read_ = true;
        return clock_.DateText();
    }
    std::string TimeText() override {
        read_ = true;
        return clock_.TimeText();
    }
    bool Read() const { return read_; }

  private:
    Clock& clock_;
    bool read_ = false;
};

}  // namespace

bool MainWindow::BuildPreview() { return MakePreview(true); }

PreviewInputs MainWindow::CurrentPreviewInputs() const {
    // The names are checked for the output folder's file system; with no
    // names, it is not asked (an empty folder at start-up is left untouched).
    const bool anyNames = inputModel_.rowCount() > 0;
    return {inputModel_.SharedNames(),
            Bytes(formatBox_->currentText()),
            {Bytes(startBox_->text()), Bytes(stepBox_->currentText()),
             Bytes(numLenBox_->currentText())},
            anyNames ? OutputNamingRules(Bytes(outputFolderBox_->currentText())) : kPlatformRules};
}

bool MainWindow::MakePreview(bool planned) {
    PreviewInputs inputs = CurrentPreviewInputs();
    previewView_->setUpdatesEnabled(false);
    // The names shown go before the new ones are made, rather than beside
    // them: a preview of a million names holds some 30 MiB.
    PreviewResult preview;
    NotingClock clock(clock_);
    previewMadeFrom_.reset();
    previewModel_.RemakeNames([&] {
        preview = BuildPreviewNames(inputModel_.Names(), inputs.format, inputs.settings, clock,
                                    locale_, inputs.rules);
        hasDuplicates_ = preview.HasDuplicates();
        return NameListModel::NamesAndChecks{std::move(preview.newNames),
                                             std::move(preview.checks)};
    });
    if (preview.Complete() && !clock.Read()) previewMadeFrom_ = std::move(inputs);
    runSummary_.clear();
    if (planned) {
        PlanRun();
    } else {
        planner_.Drop();
    }
    ShowFoot();
    previewView_->setUpdatesEnabled(true);
    if (preview.Complete()) return true;

    // The preview stays empty, so no run can take half-built names.
    const NumSettingError& error = *preview.error;
    QWidget* box = nullptr;
    QString setting;
    switch (error.Setting()) {
        case NumSettingName::Start:
            box = startBox_;
            setting = tr("Start");
            break;
        case NumSettingName::Step:
            box = stepBox_;
            setting = tr("Step");
            break;
        case NumSettingName::NumLen:
            box = numLenBox_;
            setting = tr("Num Len");
            break;
    }
    QString why;
    switch (error.Problem()) {
        case NumSettingProblem::Empty:
            why = tr("is empty");
            break;
        case NumSettingProblem::NotANumber:
            why = tr("is not a number");
            break;
        case NumSettingProblem::OutOfRange:
            why = tr("is outside -32768 to 32767");
            break;
    }
    showMessage_(this, tr("Numbering..."),
                 tr("%1 %2.\nEnter a whole number from -32768 to 32767.",
                    "the setting's name (Start, Step, Num Len), then what is wrong with it")
                     .arg(setting, why),
                 {});
    box->setFocus();
    return false;
}

void MainWindow::RememberPath(QComboBox* folderBox, const QString& text) {
    for (int i = 0; i < folderBox->count(); ++i) {
        if (folderBox->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return;
    }
    // Inserting into an editable box must not change what it shows.
    const QString shown = folderBox->currentText();
    folderBox->insertItem(0, text);
    folderBox->setEditText(shown);
}

void MainWindow::RefreshInput() {
    RememberPath(inputFolderBox_, inputFolderBox_->currentText());
    RememberPath(outputFolderBox_, inputFolderBox_->currentText());
    inputView_->setUpdatesEnabled(false);
    listedFolder_ = Bytes(inputFolderBox_->currentText());
    // The folder is read on a thread of its own. When that takes a while,
    // the lists measure their rows meanwhile, which the first time loads the
    // fonts of other scripts; a folder read at once leaves it to the first
    // paint of a row.
    std::future<FolderListing> listing;
    if (startListing_.valid() && startFolder_ == listedFolder_) {
        listing = std::move(startListing_);
    } else {
        startListing_ = {};
        listing = ReadFolderAside(listedFolder_);
    }
    if (listing.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        inputView_->MeasureRowHeight();
        previewView_->MeasureRowHeight();
    }
    folderListing_ = std::make_shared<const FolderListing>(listing.get());
    // The input list is the listing's files, shared.
    inputModel_.SetNames(std::shared_ptr<const NameList>(folderListing_, &folderListing_->files));
    inputView_->setUpdatesEnabled(true);
    ShowCountInCaption();
    BuildPreview();
    // A new listing starts at its top, whatever row the last one was
    // scrolled to; its first entry is current, and nothing is selected,
    // so that Delete removes nothing before a choice.
    for (NameListView* list : {inputView_, previewView_}) {
        list->scrollToTop();
        if (list->model()->rowCount() > 0) {
            list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                    QItemSelectionModel::Clear);
        }
    }
}

std::future<FolderListing> MainWindow::ReadFolderAside(const std::string& folder) {
    // Only the file layer runs there; it touches nothing of the window.
    return std::async(std::launch::async | std::launch::deferred,
                      [folder] { return ListFolder(folder); });
}

void MainWindow::ShowCountInCaption() {
    inputFrame_->setTitle(FilesInTitle(inputModel_.rowCount()));
    // The frame's accessible name hides its title from a screen reader.
    inputFrame_->setAccessibleDescription(inputFrame_->title());
}

void MainWindow::StartRename() {
    // During a run the lists stay as they are: the run's window comes forward.
    if (run_.Running()) {
        RunTransferInProgressWindow();
        return;
    }
    if (!IsFolderPath(Bytes(outputFolderBox_->currentText()))) {
        showMessage_(this, tr("Error..."), tr("The path output is not a valid directory"), {});
        outputFolderBox_->setFocus();
        return;
    }
    // Tested before the rebuild, and again after it: names typed into the
    // format since the last preview may collide too.
    const auto duplicatesReported = [this] {
        if (hasDuplicates_)
            showMessage_(this, tr("Warring..."), tr("Files output have duplicates"), {});
        return hasDuplicates_;
    };
    if (duplicatesReported()) return;
    // Made again without its marks, which a run that follows has no use
    // for: their plan would list the output folder and hold a second plan
    // of every file beside the run. Where no run follows, they are planned.
    // A preview made from what it would be made from now, and from no clock,
    // holds the names it would be made with: only its marks go.
    if (previewMadeFrom_ && *previewMadeFrom_ == CurrentPreviewInputs()) {
        planner_.Drop();
        previewModel_.SetPlan({}, Mode());
        runSummary_.clear();
        ShowFoot();
    } else if (!MakePreview(false) || duplicatesReported()) {
        PlanRun();
        return;
    }
    RunTransferInProgressWindow();
}

// The run takes its files from the folder the input list was read from. A
// folder typed into the box since, and not confirmed with Enter, holds other
// files than the list shows, perhaps under the same names.
void MainWindow::RunTransferInProgressWindow() {
    if (run_.Running()) {
        run_.Start({}, {}, {});  // the progress window comes forward
        return;
    }
    // Disabling the frames moves the focus on; it comes back once the run
    // has ended, where it was before the person came to "Renname", so that a
    // key pressed again starts no second run.
    focusBeforeRun_ = focusWidget();
    if (focusBeforeRun_ == static_cast<QWidget*>(renameButton_))
        focusBeforeRun_ = focusBeforeRename_ ? focusBeforeRename_.data() : formatBox_;
    runSummary_.clear();
    runMode_ = Mode();
    // The frames are shown disabled once the run has begun: painted now,
    // they would keep the progress window, and the files, waiting.
    client_->setUpdatesEnabled(false);
    SetRunCommandsEnabled(false);
    Progress();  // the window that shows the run
    // The run writes into the output folder: the listing may no longer be
    // what the folder holds when that is the input folder.
    folderListing_.reset();
    planner_.Drop();
    run_.Start(listedFolder_, Bytes(outputFolderBox_->currentText()),
               std::make_shared<const ListsAtStart>(inputModel_.SharedNames(),
                                                    previewModel_.SharedNames(), runMode_));
}

void MainWindow::RunEnded() {
    // Closed before anything is told of the run.
    if (progress_) progress_->close();
    client_->setUpdatesEnabled(true);  // where the run ended before it began
    SetRunCommandsEnabled(true);
    if (closeAfterRun_) {
        close();
        return;
    }
    activateWindow();
    if (focusBeforeRun_) focusBeforeRun_->setFocus(Qt::ActiveWindowFocusReason);
    // A key pressed to Cancel as the run ended reaches the main window
    // instead: for a moment, keys are dropped.
    droppingKeys_ = true;
    qApp->installEventFilter(this);
    QTimer::singleShot(kKeysDroppedAfterRun, this, [this] {
        droppingKeys_ = false;
        qApp->removeEventFilter(this);
    });
    RunSummaryFacts facts;
    facts.mode = runMode_;
    facts.total = run_.Total();
    facts.handled = run_.Handled();
    facts.failed = static_cast<std::int64_t>(run_.Failures().size());
    facts.unchanged = run_.Unchanged();
    facts.cancelled = run_.Cancelled();
    runSummary_ = RunSummary(facts, outputFolderBox_->currentText());
    ShowFoot();
    // The marks were made before the run wrote there: planned anew, as the
    // next run would find the output folder.
    PlanRun();
    ReportFailures();
}

void MainWindow::ShowFoot() {
    QString text = runSummary_;
    if (text.isEmpty()) {
        text = ModeText(Mode());
        if (!planner_.Pending()) {
            const QString marks = PlanSummary(previewModel_.Plan(), *previewModel_.SharedChecks(),
                                              Mode(), outputWriteError_);
            if (!marks.isEmpty()) text += QStringLiteral(": ") + marks;
        }
    }
    footText_ = text;
    footLabel_->setAccessibleName(text);
    FitFoot();
}

void MainWindow::FitFoot() {
    footLabel_->setText(footLabel_->fontMetrics().elidedText(
        footText_, Qt::ElideRight, std::max(0, footLabel_->contentsRect().width())));
    footLabel_->setToolTip(footLabel_->text() == footText_ ? QString() : footText_);
}

void MainWindow::ReportFailures() {
    const std::vector<FailedFile>& failures = run_.Failures();
    if (failures.empty()) return;
    const FailureMessage message =
        DescribeFailures(failures, run_.Handled(), runMode_ == TransferMode::Copy);
    showMessage_(this, tr("Not renamed..."), message.text, message.details);
}

void MainWindow::SetRunCommandsEnabled(bool enabled) {
    for (QWidget* widget :
         {static_cast<QWidget*>(inputFrame_), static_cast<QWidget*>(previewFrame_),
          static_cast<QWidget*>(formatFrame_)}) {
        widget->setEnabled(enabled);
    }
    optionMenu_->menuAction()->setEnabled(enabled);
}

void MainWindow::ShowAbout() {
    AboutWindow about(this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // During a run: stop after the file in hand, then close. A run still
    // waiting for its window to come up ends at once, and the window closes
    // now.
    if (run_.Running()) {
        closeAfterRun_ = true;
        run_.Cancel();
        if (run_.Running()) {
            event->ignore();
            return;
        }
    }
    if (progress_) progress_->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::DeleteSelectedInputs() {
    if (!inputView_->currentIndex().isValid()) return;
    // Read from the selection's ranges: asking row by row is quadratic on a
    // large list with many separate ranges.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : inputView_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (!rows.empty()) {
        inputView_->setUpdatesEnabled(false);
        inputModel_.RemoveSortedRows(rows);
        inputView_->setUpdatesEnabled(true);
        BuildPreview();
    }
    ShowCountInCaption();
}

void MainWindow::BrowseInput() {
    const QString chosen = chooseFolder_(this);
    if (!chosen.isEmpty()) inputFolderBox_->setEditText(chosen);
    RefreshInput();
}

void MainWindow::BrowseOutput() {
    const QString chosen = chooseFolder_(this);
    if (chosen.isEmpty()) return;
    outputFolderBox_->setEditText(chosen);
    RememberPath(outputFolderBox_, chosen);
    RememberPath(inputFolderBox_, chosen);
    // Another file system may refuse other names.
    BuildPreview();
}

void MainWindow::ToggleMode(QAction* clicked) {
    // QAction has already inverted the clicked item's mark; the other shows
    // the opposite, so a click on the checked item switches the mode too.
    QAction* other = clicked == copyAction_ ? moveAction_ : copyAction_;
    other->setChecked(!clicked->isChecked());
    // Copy and Move meet the files of the output folder differently.
    runSummary_.clear();
    PlanRun();
    ShowFoot();
}

bool MainWindow::HandleComboKey(QComboBox* box, QEvent* event,
                                const std::function<void()>& onEnter) {
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (!enter && event->type() != QEvent::FocusOut) return false;
    if (enter) onEnter();
    // The key goes on to the box unchanged. On Enter and on leaving, the box
    // itself looks for an entry equal to its text without regard to case,
    // picks it and reports a choice: that is no choice of the user, and the
    // text stays as typed ("%F" and "%f" differ, and so may two folders).
    const QString typed = box->currentText();
    comboKeyInHand_ = true;
    box->event(event);
    comboKeyInHand_ = false;
    if (box->currentText() != typed) box->setEditText(typed);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == footLabel_ && event->type() == QEvent::Resize) {
        FitFoot();
        return false;
    }

    // Only keys to this window: a message about the run takes its own.
    if (droppingKeys_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
         event->type() == QEvent::ShortcutOverride)) {
        return true;
    }
    if (watched == client_ && event->type() == QEvent::Resize) {
        ApplyLayout();
    } else if (inputView_ && watched == inputView_ && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelectedInputs();
    } else if (formatBox_ && watched == formatBox_) {
        return HandleComboKey(formatBox_, event, [this] { BuildPreview(); });
    } else if (inputFolderBox_ && watched == inputFolderBox_) {
        return HandleComboKey(inputFolderBox_, event, [this] { RefreshInput(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kestrin
