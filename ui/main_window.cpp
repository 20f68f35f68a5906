#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>

#include "ui/clickable_label.h"
#include "ui/designed_captions.h"
#include "ui/name_list_view.h"
#include "ui/reading_direction.h"

namespace kestrin {
namespace {

void ShowPlainMessage(QWidget* owner, const QString& title, const QString& text,
                      const QString& details) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

template <typename T>
T* Named(T* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

QComboBox* EditableCombo(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* box = Named(new QComboBox(parent), name, accessibleName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

}  // namespace

MainWindow::StartFolder MainWindow::ReadStartFolderAside() {
    StartFolder start{QDir::currentPath().toUtf8().toStdString(), {}};
    start.listing = ReadFolderAside(start.path);
    return start;
}

// Start-up lists the current folder; its reading need not wait for the window.
MainWindow::MainWindow(QWidget* parent) : MainWindow(ReadStartFolderAside(), parent) {}

MainWindow::MainWindow(StartFolder start, QWidget* parent)
    : QMainWindow(parent),
      startFolder_(std::move(start.path)),
      startListing_(std::move(start.listing)),
      showMessage_(ShowPlainMessage) {
    setObjectName("frmMain");
    setWindowTitle("KestrinRenamer");
    units_ = DesignUnits::For(this);
    factors_ = units_.Factors();
    layout_ = DesignedMainLayout(factors_);
    CreateControls();
    CreateMenu();
    ChainTabOrder();
    ApplyLayout();
    ResizeToDesign();
    // Under Wayland, Qt readies its graphics (EGL) for the first window it
    // shows, to ask whether the compositor draws title bars; it is done
    // here instead, while the start folder is still being read. On X it
    // would load libraries that a window of widgets does not need.
    if (QGuiApplication::platformName().startsWith("wayland"))
        QOpenGLContext::supportsThreadedOpenGL();
    StartUp();
    inputFolderBox_->setFocus();
}

MainWindow::~MainWindow() {
    // The children outlive this part of the window while it is destroyed and
    // still get events (focus leaving a combo box reports a choice): the
    // filters and the connections to this window must go first.
    formatBox_->disconnect(this);
    inputFolderBox_->disconnect(this);
    qApp->disconnect(this);
    qApp->removeEventFilter(this);
    footLabel_->removeEventFilter(this);
    for (QObject* watched :
         {static_cast<QObject*>(client_), static_cast<QObject*>(inputView_),
          static_cast<QObject*>(formatBox_), static_cast<QObject*>(inputFolderBox_)}) {
        watched->removeEventFilter(this);
    }
}

void MainWindow::ResizeToDesign() {
    // The designed size, but never more than the screen has room for.
    // The foot line adds its height.
    QSize size(units_.ToPixelsX(6600), units_.ToPixelsY(4650) + menuBar()->sizeHint().height() +
                                           statusBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void MainWindow::changeEvent(QEvent* event) {
    // A new desktop font while the program runs: the design is scaled anew.
    if (event->type() == QEvent::LayoutDirectionChange && previewView_) ApplyLayout();
    if (event->type() == QEvent::FontChange && previewView_) {
        // The foot line reaches its new font only after the window: as high
        // as a line of it from now.
        footLabel_->setMinimumHeight(QFontMetrics(font()).height());
        // The bar lays itself out anew when a widget joins it.
        statusBar()->removeWidget(footLabel_);
        statusBar()->addWidget(footLabel_, 1);
        footLabel_->show();
        units_ = DesignUnits::For(this);
        factors_ = units_.Factors();
        for (const auto& [widget, place] : fixedPlaces_) Place(widget, place, true);
        layout_.formatFrame.height = DesignedMainLayout(factors_).formatFrame.height;
        ResizeToDesign();
        ApplyLayout();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::Place(QWidget* widget, const RectF& r, bool inTwips) {
    // A right-to-left window has each control at its place mirrored within
    // its frame (the parent is placed first).
    PlaceInReadingDirection(widget, inTwips ? units_.ToPixelsRect(r.left, r.top, r.width, r.height)
                                            : PixelRect(r.left, r.top, r.width, r.height));
}

void MainWindow::CreateControls() {
    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);
    client_->installEventFilter(this);
    // The controls of the format band keep their designed places.
    auto twips = [this](QWidget* w, float l, float t, float wd, float h) {
        fixedPlaces_.push_back({w, RectF{l, t, wd, h}});
        Place(w, {l, t, wd, h}, true);
    };

    inputFrame_ =
        Named(new QGroupBox(ShownText(captions::kFilesIn), client_), "fraIn", tr("Input files"));
    inputFolderBox_ = EditableCombo(inputFrame_, "txtPathIn", tr("Input folder"));
    inputView_ = Named(new NameListView(inputFrame_), "filesIn", tr("Input file list"));
    inputView_->setModel(&inputModel_);
    inputView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    inputView_->installEventFilter(this);
    browseInput_ = Named(new ClickableLabel(ShownText(captions::kBrowse), inputFrame_), "lblBrowIn",
                         tr("Browse for the input folder"));

    previewFrame_ = Named(new QGroupBox(ShownText(captions::kPreviewFilesOut), client_), "fraOut",
                          tr("Preview of the new names"));
    outputFolderBox_ = EditableCombo(previewFrame_, "txtPathOut", tr("Output folder"));
    previewView_ = Named(new NameListView(previewFrame_), "filesOut", tr("New names"));
    previewView_->setModel(&previewModel_);
    previewView_->setSelectionMode(QAbstractItemView::SingleSelection);
    browseOutput_ = Named(new ClickableLabel(ShownText(captions::kBrowse), previewFrame_),
                          "lblBrowOut", tr("Browse for the output folder"));
    // One row height for any name in both lists (NameListView), and one
    // scroll position: row k of the input list stands beside its new name.
    connect(inputView_->verticalScrollBar(), &QScrollBar::valueChanged,
            previewView_->verticalScrollBar(), &QScrollBar::setValue);
    connect(previewView_->verticalScrollBar(), &QScrollBar::valueChanged,
            inputView_->verticalScrollBar(), &QScrollBar::setValue);
    for (QLabel* label :
         {static_cast<QLabel*>(browseInput_), static_cast<QLabel*>(browseOutput_)}) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
    }

    formatFrame_ =
        Named(new QGroupBox(ShownText(captions::kFormat), client_), "fraFormat", tr("Name format"));
    formatBox_ = EditableCombo(formatFrame_, "txtFormat", tr("Name format"));
    for (const char* preset : captions::kFormatPresets) formatBox_->addItem(preset);
    twips(formatBox_, 120, 240, 1695, 315);
    previewButton_ = Named(new QPushButton(ShownText(captions::kPreview), formatFrame_), "Command1",
                           tr("Preview"));
    twips(previewButton_, 120, 600, captions::kPreview.width, captions::kPreview.height);
    placeholderHelp_ = Named(new QLabel(formatFrame_), "lblCmd", tr("Placeholder help"));
    placeholderHelp_->setForegroundRole(QPalette::WindowText);
    placeholderHelp_->setAlignment(
        InReadingDirection(placeholderHelp_, Qt::AlignLeft | Qt::AlignTop));
    twips(placeholderHelp_, 1920, 120, 1455, 1020);
    numberingFrame_ = Named(new QGroupBox(ShownText(captions::kNumSetting), formatFrame_), "fraNum",
                            tr("Numbering"));
    // 15 twips narrower than drawn, so that its edge meets "Renname" rather
    // than running under it.
    twips(numberingFrame_, 3360, 120, 2160, 975);
    auto* startLabel =
        Named(new QLabel(ShownText(captions::kStart), numberingFrame_), "Label2", tr("Start"));
    twips(startLabel, 120, 240, 495, 255);
    startBox_ = Named(new QLineEdit("1", numberingFrame_), "txtStart", tr("Start"));
    twips(startBox_, 480, 240, 495, 315);
    auto* stepLabel =
        Named(new QLabel(ShownText(captions::kStep), numberingFrame_), "Label3", tr("Step"));
    twips(stepLabel, 1080, 240, 375, 255);
    stepBox_ = EditableCombo(numberingFrame_, "cboStep", tr("Step"));
    twips(stepBox_, 1440, 240, 615, 315);
    auto* numLenLabel =
        Named(new QLabel(ShownText(captions::kNumLen), numberingFrame_), "Label4", tr("Num Len"));
    twips(numLenLabel, 720, 600, 735, 255);
    numLenBox_ = EditableCombo(numberingFrame_, "cboNumLen", tr("Num Len"));
    twips(numLenBox_, 1440, 600, 615, 315);
    for (QLabel* label : {startLabel, stepLabel, numLenLabel})
        label->setAlignment(InReadingDirection(label, Qt::AlignLeft | Qt::AlignVCenter));
    // A screen reader names each numbering box by the label beside it.
    startLabel->setBuddy(startBox_);
    stepLabel->setBuddy(stepBox_);
    numLenLabel->setBuddy(numLenBox_);
    renameButton_ = Named(new QPushButton(ShownText(captions::kRename), formatFrame_), "Command2",
                          tr("Rename"));
    twips(renameButton_, 5520, 240, captions::kRename.width, captions::kRename.height);

    connect(previewButton_, &QPushButton::clicked, this, [this] { BuildPreview(); });
    connect(renameButton_, &QPushButton::clicked, this, &MainWindow::StartRename);
    connect(&run_, &RenameRun::ended, this, &MainWindow::RunEnded);
    connect(&run_, &RenameRun::begun, this, [this] { client_->setUpdatesEnabled(true); });
    connect(&planner_, &PreviewPlanner::planned, this, [this](TransferMode mode) {
        previewModel_.SetPlan(planner_.TakePlan(), mode);
        outputWriteError_ = planner_.WriteError();
        ShowFoot();
    });
    // A line at the foot, below the designed controls.
    footLabel_ = Named(new QLabel(this), "lblFoot", QString());
    footLabel_->setAccessibleDescription(tr("Status"));
    footLabel_->setAlignment(InReadingDirection(footLabel_, Qt::AlignLeft | Qt::AlignVCenter));
    // It takes the width the window has, never more: a long text is cut
    // with an ellipsis there, and read whole by a screen reader.
    footLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    footLabel_->setMinimumWidth(1);
    footLabel_->installEventFilter(this);
    statusBar()->addWidget(footLabel_, 1);
    statusBar()->setSizeGripEnabled(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == renameButton_ && old && old != renameButton_ && old->window() == this)
            focusBeforeRename_ = old;
    });
    connect(browseInput_, &ClickableLabel::clicked, this, &MainWindow::BrowseInput);
    connect(browseOutput_, &ClickableLabel::clicked, this, &MainWindow::BrowseOutput);
    // The "..." labels stay out of the Tab order; keys open their choosers
    // from anywhere in the window, and the labels say which. A shortcut
    // belongs to its label, so it rests while the label's frame is disabled
    // during a run.
    const std::pair<ClickableLabel*, QKeySequence> browseKeys[] = {
        {browseInput_, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {browseOutput_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}};
    for (const auto& [label, keys] : browseKeys) {
        auto* shortcut = new QShortcut(keys, label);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, label, &ClickableLabel::clicked);
        const QString key = keys.toString(QKeySequence::NativeText);
        label->setToolTip(tr("%1 (%2)").arg(label->accessibleName(), key));
        label->setAccessibleDescription(tr("Key: %1").arg(key));
    }
    // A choice from the list; the same key handled as Enter never counts twice.
    connect(formatBox_, &QComboBox::activated, this, [this] {
        if (!comboKeyInHand_) BuildPreview();
    });
    connect(inputFolderBox_, &QComboBox::activated, this, [this] {
        if (!comboKeyInHand_) RefreshInput();
    });
    // The box itself has the keyboard focus and hands keys on to its line
    // edit by calling it directly, so the box is where keys can be seen.
    formatBox_->installEventFilter(this);
    inputFolderBox_->installEventFilter(this);
}

void MainWindow::CreateMenu() {
    optionMenu_ = menuBar()->addMenu(tr("&Option"));
    optionMenu_->setObjectName("mnuOption");
    optionMenu_->menuAction()->setObjectName("mnuOption");
    copyAction_ = optionMenu_->addAction(tr("&Copy Files"));
    copyAction_->setObjectName("mnuOptionCopy");
    moveAction_ = optionMenu_->addAction(tr("&Move Files"));
    moveAction_->setObjectName("mnuOptionMove");
    for (QAction* item : {copyAction_, moveAction_}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { ToggleMode(item); });
    }
    copyAction_->setChecked(true);
    aboutAction_ = menuBar()->addAction(tr("&About"));
    aboutAction_->setObjectName("mnuAbout");
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::ChainTabOrder() {
    const QList<QWidget*> order = {inputFolderBox_, inputView_, outputFolderBox_, previewView_,
                                   previewButton_,  startBox_,  stepBox_,         numLenBox_,
                                   renameButton_,   formatBox_};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::StartUp() {
    for (int n = 1; n <= captions::kLargestNumberChoice; ++n) {
        stepBox_->addItem(QString::number(n));
        numLenBox_->addItem(QString::number(n));
    }
    stepBox_->setCurrentIndex(0);
    numLenBox_->setCurrentIndex(0);
    // Each line of the help ends with a line break, the last too.
    placeholderHelp_->setText(ShownText(captions::kPlaceholderHelp) + "\r\n");
    inputFolderBox_->setEditText(QDir::currentPath());
    outputFolderBox_->setEditText(QDir::currentPath());
    // Selecting the first preset would build a preview of the still empty
    // list; RefreshInput builds it once, with the files.
    formatBox_->setCurrentIndex(0);
    RefreshInput();
}

void MainWindow::ApplyLayout() {
    if (!previewView_) return;  // a resize while the controls are still being made
    // Hiding the frame that holds the focus would hand it to the next
    // control, the output folder box, and keys meant for the input side
    // would change that. While the frame is hidden the focus rests on the
    // client area, which takes no keys, and then comes back.
    QWidget* focus = focusWidget();
    const bool focusInFrame = focus && inputFrame_->isAncestorOf(focus);
    // Losing the focus clears a text selection; it comes back as it was.
    QLineEdit* edit = focus == inputFolderBox_ ? inputFolderBox_->lineEdit() : nullptr;
    const int cursor = edit ? edit->cursorPosition() : 0;
    const int selectionStart = edit ? edit->selectionStart() : -1;
    const int selectionLength = edit ? edit->selectionLength() : 0;
    if (focusInFrame) client_->setFocus(Qt::OtherFocusReason);
    inputFrame_->hide();
    layout_ = LayOutMainWindow(layout_, static_cast<float>(client_->width()),
                               static_cast<float>(client_->height()), factors_)
                  .geometry;
    Place(formatFrame_, layout_.formatFrame, false);
    // Mirrored, the format band's controls keep their places from its right
    // edge.
    if (isRightToLeft())
        for (const auto& [widget, place] : fixedPlaces_) Place(widget, place, true);
    Place(inputFrame_, layout_.inputFrame, false);
    Place(inputFolderBox_, layout_.inputFolderBox, true);
    Place(browseInput_, layout_.browseInput, true);
    Place(inputView_, layout_.inputView, true);
    Place(previewFrame_, layout_.previewFrame, false);
    Place(outputFolderBox_, layout_.outputFolderBox, true);
    Place(browseOutput_, layout_.browseOutput, true);
    Place(previewView_, layout_.previewView, true);
    inputFrame_->show();
    previewFrame_->show();
    if (focusInFrame) focus->setFocus(Qt::OtherFocusReason);
    if (edit && selectionStart >= 0) {
        // The cursor stays at the end of the selection it was at.
        const bool cursorAtStart = cursor == selectionStart;
        edit->setSelection(cursorAtStart ? selectionStart + selectionLength : selectionStart,
                           cursorAtStart ? -selectionLength : selectionLength);
    } else if (edit) {
        edit->setCursorPosition(cursor);
    }
}

ProgressWindow& MainWindow::Progress() {
    if (!progress_) progress_ = std::make_unique<ProgressWindow>(run_);
    return *progress_;
}

TransferMode MainWindow::Mode() const {
    return copyAction_->isChecked() ? TransferMode::Copy : TransferMode::Move;
}

}  // namespace kestrin
