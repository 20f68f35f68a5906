#include "ui/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "ui/clickable_label.h"
#include "ui/name_list_view.h"

namespace kestrin {
namespace {

const char* const kFormatPresets[] = {"%f.%e", "file%n.%e", "%n %f.%e", "%f (%d).%e", "%f (%t).%e"};
const char* const kPlaceholderHelp[] = {"%F : File name", "%E : File extension", "%N : Num",
                                        "%D : Date", "%T : Time"};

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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), showMessage_(ShowPlainMessage) {
    // Start-up lists the current folder; its reading need not wait for the window.
    startFolder_ = QDir::currentPath().toUtf8().toStdString();
    startListing_ = ReadFolderAside(startFolder_);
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
    StartUp();
    txtPathIn_->setFocus();
}

MainWindow::~MainWindow() {
    // The children outlive this part of the window while it is destroyed and
    // still get events (focus leaving a combo box reports a choice): the
    // filters and the connections to this window must go first.
    txtFormat_->disconnect(this);
    txtPathIn_->disconnect(this);
    for (QObject* watched :
         {static_cast<QObject*>(client_), static_cast<QObject*>(filesIn_),
          static_cast<QObject*>(txtFormat_), static_cast<QObject*>(txtPathIn_)}) {
        watched->removeEventFilter(this);
    }
}

void MainWindow::ResizeToDesign() {
    // The designed size, but never more than the screen has room for.
    QSize size(units_.ToPixelsX(6600), units_.ToPixelsY(4650) + menuBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void MainWindow::changeEvent(QEvent* event) {
    // A new desktop font while the program runs: the design is scaled anew.
    if (event->type() == QEvent::FontChange && filesOut_) {
        units_ = DesignUnits::For(this);
        factors_ = units_.Factors();
        for (const auto& [widget, place] : fixedPlaces_) Place(widget, place, true);
        layout_.fraFormat.height = DesignedMainLayout(factors_).fraFormat.height;
        ResizeToDesign();
        ApplyLayout();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::Place(QWidget* widget, const RectF& r, bool inTwips) {
    widget->setGeometry(inTwips ? units_.ToPixelsRect(r.left, r.top, r.width, r.height)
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

    fraIn_ = Named(new QGroupBox("Files In", client_), "fraIn", tr("Input files"));
    txtPathIn_ = EditableCombo(fraIn_, "txtPathIn", tr("Input folder"));
    filesIn_ = Named(new NameListView(fraIn_), "filesIn", tr("Input file list"));
    filesIn_->setModel(&inModel_);
    filesIn_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    filesIn_->installEventFilter(this);
    lblBrowIn_ =
        Named(new ClickableLabel("...", fraIn_), "lblBrowIn", tr("Browse for the input folder"));

    fraOut_ = Named(new QGroupBox("Preview Files Out", client_), "fraOut",
                    tr("Preview of the new names"));
    txtPathOut_ = EditableCombo(fraOut_, "txtPathOut", tr("Output folder"));
    filesOut_ = Named(new NameListView(fraOut_), "filesOut", tr("New names"));
    filesOut_->setModel(&outModel_);
    filesOut_->setSelectionMode(QAbstractItemView::SingleSelection);
    lblBrowOut_ =
        Named(new ClickableLabel("...", fraOut_), "lblBrowOut", tr("Browse for the output folder"));
    // One row height for any name in both lists (NameListView), and one
    // scroll position: row k of the input list stands beside its new name.
    connect(filesIn_->verticalScrollBar(), &QScrollBar::valueChanged,
            filesOut_->verticalScrollBar(), &QScrollBar::setValue);
    connect(filesOut_->verticalScrollBar(), &QScrollBar::valueChanged,
            filesIn_->verticalScrollBar(), &QScrollBar::setValue);
    for (QLabel* label : {static_cast<QLabel*>(lblBrowIn_), static_cast<QLabel*>(lblBrowOut_)}) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
    }

    fraFormat_ = Named(new QGroupBox("Format", client_), "fraFormat", tr("Name format"));
    txtFormat_ = EditableCombo(fraFormat_, "txtFormat", tr("Name format"));
    for (const char* preset : kFormatPresets) txtFormat_->addItem(preset);
    twips(txtFormat_, 120, 240, 1695, 315);
    command1_ = Named(new QPushButton("Preview", fraFormat_), "Command1", tr("Preview"));
    twips(command1_, 120, 600, 1695, 375);
    lblCmd_ = Named(new QLabel(fraFormat_), "lblCmd", tr("Placeholder help"));
    lblCmd_->setForegroundRole(QPalette::WindowText);
    lblCmd_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips(lblCmd_, 1920, 120, 1455, 1020);
    fraNum_ = Named(new QGroupBox("%N Setting", fraFormat_), "fraNum", tr("Numbering"));
    // 15 twips narrower than drawn, so that its edge meets "Renname" rather
    // than running under it.
    twips(fraNum_, 3360, 120, 2160, 975);
    twips(Named(new QLabel("Start", fraNum_), "Label2", tr("Start")), 120, 240, 495, 255);
    txtStart_ = Named(new QLineEdit("1", fraNum_), "txtStart", tr("Start"));
    twips(txtStart_, 480, 240, 495, 315);
    twips(Named(new QLabel("Step", fraNum_), "Label3", tr("Step")), 1080, 240, 375, 255);
    cboStep_ = EditableCombo(fraNum_, "cboStep", tr("Step"));
    twips(cboStep_, 1440, 240, 615, 315);
    twips(Named(new QLabel("Num Len", fraNum_), "Label4", tr("Num Len")), 720, 600, 735, 255);
    cboNumLen_ = EditableCombo(fraNum_, "cboNumLen", tr("Num Len"));
    twips(cboNumLen_, 1440, 600, 615, 315);
    // A screen reader names each numbering box by the label beside it.
    const std::pair<const char*, QWidget*> buddies[] = {
        {"Label2", txtStart_}, {"Label3", cboStep_}, {"Label4", cboNumLen_}};
    for (const auto& [label, box] : buddies) fraNum_->findChild<QLabel*>(label)->setBuddy(box);
    command2_ = Named(new QPushButton("Renname", fraFormat_), "Command2", tr("Rename"));
    twips(command2_, 5520, 240, 975, 855);

    connect(command1_, &QPushButton::clicked, this, [this] { BuildPreview(); });
    connect(command2_, &QPushButton::clicked, this, &MainWindow::StartRename);
    connect(lblBrowIn_, &ClickableLabel::clicked, this, &MainWindow::BrowseInput);
    connect(lblBrowOut_, &ClickableLabel::clicked, this, &MainWindow::BrowseOutput);
    // The "..." labels stay out of the Tab order; keys open their choosers
    // from anywhere in the window, and the labels say which. A shortcut
    // belongs to its label, so it rests while the label's frame is disabled
    // during a run.
    const std::pair<ClickableLabel*, QKeySequence> browseKeys[] = {
        {lblBrowIn_, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {lblBrowOut_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}};
    for (const auto& [label, keys] : browseKeys) {
        auto* shortcut = new QShortcut(keys, label);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, label, &ClickableLabel::clicked);
        const QString key = keys.toString(QKeySequence::NativeText);
        label->setToolTip(tr("%1 (%2)").arg(label->accessibleName(), key));
        label->setAccessibleDescription(tr("Key: %1").arg(key));
    }
    // A choice from the list; the same key handled as Enter never counts twice.
    connect(txtFormat_, &QComboBox::activated, this, [this] {
        if (!comboKeyInHand_) BuildPreview();
    });
    connect(txtPathIn_, &QComboBox::activated, this, [this] {
        if (!comboKeyInHand_) RefreshInput();
    });
    // The box itself has the keyboard focus and hands keys on to its line
    // edit by calling it directly, so the box is where keys can be seen.
    txtFormat_->installEventFilter(this);
    txtPathIn_->installEventFilter(this);
}

void MainWindow::CreateMenu() {
    mnuOption_ = menuBar()->addMenu("&Option");
    mnuOption_->setObjectName("mnuOption");
    mnuOption_->menuAction()->setObjectName("mnuOption");
    mnuOptionCopy_ = mnuOption_->addAction("&Copy Files");
    mnuOptionCopy_->setObjectName("mnuOptionCopy");
    mnuOptionMove_ = mnuOption_->addAction("&Move Files");
    mnuOptionMove_->setObjectName("mnuOptionMove");
    for (QAction* item : {mnuOptionCopy_, mnuOptionMove_}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { ToggleMode(item); });
    }
    mnuOptionCopy_->setChecked(true);
    mnuAbout_ = menuBar()->addAction("&About");
    mnuAbout_->setObjectName("mnuAbout");
    connect(mnuAbout_, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::ChainTabOrder() {
    const QList<QWidget*> order = {txtPathIn_, filesIn_, txtPathOut_, filesOut_, command1_,
                                   txtStart_,  cboStep_, cboNumLen_,  command2_, txtFormat_};
    for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::StartUp() {
    for (int n = 1; n <= 20; ++n) {
        cboStep_->addItem(QString::number(n));
        cboNumLen_->addItem(QString::number(n));
    }
    cboStep_->setCurrentIndex(0);
    cboNumLen_->setCurrentIndex(0);
    QString help;
    for (const char* line : kPlaceholderHelp) help += QString(line) + "\r\n";
    lblCmd_->setText(help);
    txtPathIn_->setEditText(QDir::currentPath());
    txtPathOut_->setEditText(QDir::currentPath());
    // Selecting the first preset would build a preview of the still empty
    // list; RefreshInput builds it once, with the files.
    txtFormat_->setCurrentIndex(0);
    RefreshInput();
}

void MainWindow::ApplyLayout() {
    if (!filesOut_) return;  // a resize while the controls are still being made
    // Hiding the frame that holds the focus would hand it to the next
    // control, the output folder box, and keys meant for the input side
    // would change that. While the frame is hidden the focus rests on the
    // client area, which takes no keys, and then comes back.
    QWidget* focus = focusWidget();
    const bool focusInFrame = focus && fraIn_->isAncestorOf(focus);
    // Losing the focus clears a text selection; it comes back as it was.
    QLineEdit* edit = focus == txtPathIn_ ? txtPathIn_->lineEdit() : nullptr;
    const int cursor = edit ? edit->cursorPosition() : 0;
    const int selectionStart = edit ? edit->selectionStart() : -1;
    const int selectionLength = edit ? edit->selectionLength() : 0;
    if (focusInFrame) client_->setFocus(Qt::OtherFocusReason);
    fraIn_->hide();
    layout_ = LayOutMainWindow(layout_, static_cast<float>(client_->width()),
                               static_cast<float>(client_->height()), factors_)
                  .geometry;
    Place(fraFormat_, layout_.fraFormat, false);
    Place(fraIn_, layout_.fraIn, false);
    Place(txtPathIn_, layout_.txtPathIn, true);
    Place(lblBrowIn_, layout_.lblBrowIn, true);
    Place(filesIn_, layout_.filesIn, true);
    Place(fraOut_, layout_.fraOut, false);
    Place(txtPathOut_, layout_.txtPathOut, true);
    Place(lblBrowOut_, layout_.lblBrowOut, true);
    Place(filesOut_, layout_.filesOut, true);
    fraIn_->show();
    fraOut_->show();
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
    return mnuOptionCopy_->isChecked() ? TransferMode::Copy : TransferMode::Move;
}

}  // namespace kestrin
