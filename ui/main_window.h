#pragma once
// The program's main window: the input folder and its files, the preview of
// the new names, the output folder, the name format and the numbering.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/new_name_check.h"
#include "fileops/folder_listing.h"
#include "fileops/transfer_run.h"
#include "qtsupport/qt_clock.h"
#include "qtsupport/qt_locale.h"
#include "ui/design_units.h"
#include "ui/folder_browser.h"
#include "ui/main_window_layout.h"
#include "ui/name_list_model.h"
#include "ui/preview_inputs.h"
#include "ui/preview_planner.h"
#include "ui/progress_window.h"
#include "ui/rename_run.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kestrin {

class ClickableLabel;
class NameListView;

// Shows a modal message: owner, title, text, and details that can be
// scrolled, selected and copied (none when empty). Tests put their own in.
using MessageShower = std::function<void(QWidget*, const QString&, const QString&, const QString&)>;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The folder the program starts in, and its listing begun on a thread of
    // its own, before the window (or the application) is made.
    struct StartFolder {
        std::string path;
        std::future<FolderListing> listing;
    };
    static StartFolder ReadStartFolderAside();

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(StartFolder start, QWidget* parent = nullptr);
    ~MainWindow() override;

    void SetFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    void SetMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }

    // Rebuilds the preview from the format, the settings and the input list.
    // Returns false when a numbering setting could not be read; the preview
    // is then empty and the user has been told which setting.
    bool BuildPreview();
    // Lists the input folder anew and rebuilds the preview.
    void RefreshInput();
    // Puts text at the top of folderBox's list unless it is there already
    // (compared without regard to case).
    static void RememberPath(QComboBox* folderBox, const QString& text);
    // The checks behind "Renname", then the run in the progress window.
    void StartRename();
    // Shows the About window modally.
    void ShowAbout();

    TransferMode Mode() const;
    bool HasDuplicates() const { return hasDuplicates_; }
    // The preview's marks wait for the plan of the run.
    bool PlanPending() const { return planner_.Pending(); }
    const NameListModel& InputList() const { return inputModel_; }
    const NameListModel& PreviewList() const { return previewModel_; }
    // The place of a control in twips inside its frame, or of a frame in pixels.
    const MainLayout& DesignLayout() const { return layout_; }
    // The rename run, and its window, made when first needed: the first
    // window shows without it.
    RenameRun& Renaming() { return run_; }
    ProgressWindow& Progress();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The folder's listing, made on a thread of its own.
    static std::future<FolderListing> ReadFolderAside(const std::string& folder);
    // The preview built, and its marks planned where planned is set.
    bool MakePreview(bool planned);
    // What the preview would be made from now.
    PreviewInputs CurrentPreviewInputs() const;
    void CreateControls();
    void CreateMenu();
    void ChainTabOrder();
    void StartUp();
    void ApplyLayout();
    void ResizeToDesign();
    void Place(QWidget* widget, const RectF& rect, bool inTwips);

    void DeleteSelectedInputs();
    void BrowseInput();
    void BrowseOutput();
    void ToggleMode(QAction* clicked);
    void ShowCountInCaption();
    void RunTransferInProgressWindow();
    // After a run: the commands back, the focus where it was before the
    // person came to "Renname", the failures told, the foot line saying
    // what the run did.
    void RunEnded();
    // The foot line: the mode and what the marks add up to, or what the
    // last run did until the next preview or run.
    void ShowFoot();
    // The foot line's text cut to the width it has.
    void FitFoot();
    void ReportFailures();
    // Plans the run the preview shows, on a thread of its own; the preview
    // marks what the run will do with each file once the plan comes.
    void PlanRun();
    // Everything that changes what a run reads; About and the window itself stay usable.
    void SetRunCommandsEnabled(bool enabled);
    // Handles Enter in an editable combo box, and stops the box from
    // reporting the same key as a choice.
    bool HandleComboKey(QComboBox* box, QEvent* event, const std::function<void()>& onEnter);

    QWidget* client_ = nullptr;
    QGroupBox *inputFrame_ = nullptr, *previewFrame_ = nullptr, *formatFrame_ = nullptr,
              *numberingFrame_ = nullptr;
    QComboBox *inputFolderBox_ = nullptr, *outputFolderBox_ = nullptr, *formatBox_ = nullptr;
    QComboBox *stepBox_ = nullptr, *numLenBox_ = nullptr;
    NameListView *inputView_ = nullptr, *previewView_ = nullptr;
    ClickableLabel *browseInput_ = nullptr, *browseOutput_ = nullptr;
    QLabel* placeholderHelp_ = nullptr;
    QLineEdit* startBox_ = nullptr;
    QPushButton *previewButton_ = nullptr, *renameButton_ = nullptr;
    QMenu* optionMenu_ = nullptr;
    QAction *copyAction_ = nullptr, *moveAction_ = nullptr, *aboutAction_ = nullptr;

    NameListModel inputModel_;
    NameListModel previewModel_;
    bool hasDuplicates_ = false;
    // What the preview shown was made from, where it is whole and read no
    // clock: made again from the same, it would hold the same names.
    std::optional<PreviewInputs> previewMadeFrom_;
    std::string listedFolder_;  // the folder the input list was read from
    // The folder the program starts in, read on a thread of its own while
    // the window is being built; the first RefreshInput takes it.
    std::string startFolder_;
    std::future<FolderListing> startListing_;
    // The listing the input list was read from, while no run has written
    // into its folder since.
    std::shared_ptr<const FolderListing> folderListing_;
    bool comboKeyInHand_ = false;
    DesignUnits units_{96, 96, 1};
    std::vector<std::pair<QWidget*, RectF>> fixedPlaces_;  // in twips
    TwipsPerPixel factors_;
    MainLayout layout_;
    QtClock clock_;
    QtLocale locale_;
    RenameRun run_;
    PreviewPlanner planner_;
    std::unique_ptr<ProgressWindow> progress_;
    bool closeAfterRun_ = false;
    QLabel* footLabel_ = nullptr;
    QString footText_;    // whole, as a screen reader reads it
    QString runSummary_;  // what the last run did, while the foot line shows it
    int outputWriteError_ = 0;
    // Where the focus was before it came to "Renname", for after the run.
    QPointer<QWidget> focusBeforeRename_;
    // Keys are dropped for a moment after a run: one pressed to Cancel as
    // the run ended is no command to the main window.
    bool droppingKeys_ = false;
    QPointer<QWidget> focusBeforeRun_;
    TransferMode runMode_ = TransferMode::Copy;
    FolderChooser chooseFolder_ = BrowseForFolderPath;
    MessageShower showMessage_;
};

}  // namespace kestrin
