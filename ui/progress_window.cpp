#include "ui/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/design_units.h"
#include "ui/name_list_model.h"

namespace kestrin {

ProgressWindow::ProgressWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmStatus");
    // Not the default button, and this is no dialog: Enter and Esc do not cancel.
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setAutoDefault(false);
    connect(cmdCancel_, &QPushButton::clicked, this, &ProgressWindow::Cancel);

    picStatus_ = new QFrame(this);
    picStatus_->setObjectName("picStatus");
    picStatus_->setAccessibleName(tr("Progress bar"));
    picStatus_->setAutoFillBackground(true);
    QPalette white = picStatus_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picStatus_->setPalette(white);

    lblStatus_ = new QLabel(picStatus_);
    lblStatus_->setObjectName("lblStatus");
    lblStatus_->setAutoFillBackground(true);
    lblStatus_->setAlignment(Qt::AlignCenter);
    QPalette bar = lblStatus_->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Highlight));
    bar.setColor(QPalette::WindowText, Qt::white);
    lblStatus_->setPalette(bar);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    lblCM_ = label("lblCM", QString());
    lblFile_ = label("lblFile", QString());
    percents_ = {label("Label1", "0%"), label("Label3", "50%"), label("Label2", "100%")};
    PlaceControls();
}

void ProgressWindow::PlaceControls() {
    units_ = std::make_unique<DesignUnits>(DesignUnits::For(this));
    resize(units_->ToPixelsX(4725), units_->ToPixelsY(1695));
    Place(cmdCancel_, 1935, 1200, 855, 375);
    Place(picStatus_, 120, 720, 4500, 375);
    SetBar(fraction_);
    for (QLabel* l : {lblCM_, lblFile_}) l->adjustSize();
    lblCM_->move(units_->ToPixelsX(120), units_->ToPixelsY(120));
    PlaceNames();
    // The percentages stand over the bar's ends and middle: each sized to
    // its text and centred where its designed box is centred, and kept a
    // little off the window's edges where the font is wider than the design's.
    const float boxes[3][2] = {{0, 210}, {2212, 300}, {4200, 390}};  // left, width
    for (std::size_t i = 0; i < percents_.size(); ++i) {
        QLabel* l = percents_[i];
        l->adjustSize();
        const int margin = 2;
        const int centred = units_->ToPixelsX(boxes[i][0] + boxes[i][1] / 2) - l->width() / 2;
        l->move(std::clamp(centred, margin, width() - margin - l->width()), units_->ToPixelsY(480));
    }
}

void ProgressWindow::PlaceNames() {
    // The names start at their designed place, or after the mode where a
    // larger font makes it wider than the design allows for.
    const int designedLeft = units_->ToPixelsX(840);
    lblFile_->move(std::max(designedLeft, lblCM_->x() + lblCM_->width()), units_->ToPixelsY(120));
}

void ProgressWindow::changeEvent(QEvent* event) {
    // A new desktop font while the window is open: the design is scaled anew.
    if (event->type() == QEvent::FontChange && units_) PlaceControls();
    QWidget::changeEvent(event);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(units_->ToPixelsRect(left, top, width, height));
}

bool ProgressWindow::Open(const std::string& inputFolder, const std::string& outputFolder,
                          const TransferLists& lists) {
    if (running_) {
        ShowWithTheKeyboard();
        return false;
    }
    failures_.clear();
    handled_ = 0;
    setWindowTitle(lists.Mode() == TransferMode::Copy ? "Copying files ... " : "Moving files ... ");
    lblFile_->clear();
    lblCM_->clear();
    ShowWithTheKeyboard();
    SetBar(0);
    sinceRepaint_.invalidate();
    lists_ = &lists;
    fileShown_ = false;
    RunTransfer(inputFolder, outputFolder, lists, *this, running_);
    lists_ = nullptr;
    close();
    return true;
}

void ProgressWindow::ShowWithTheKeyboard() {
    show();
    raise();
    // The window takes the keyboard, on Cancel, so that Space stops the run
    // (the button shows it has the focus, as after a Tab), as a window that
    // was asked for does (under Wayland through the compositor's activation
    // protocol); and the run starts once it shows: a compositor maps a
    // window only after the program has answered its first configure, which
    // a run that keeps the program busy would delay (half a second at most).
    activateWindow();
    setAttribute(Qt::WA_KeyboardFocusChange);
    cmdCancel_->setFocus(Qt::ActiveWindowFocusReason);
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(10);
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void ProgressWindow::RunStarted(TransferMode mode) {
    lblCM_->setText(mode == TransferMode::Copy ? "Copying : " : "Moving : ");
    lblCM_->adjustSize();
    PlaceNames();
    // A first file that takes long is named while it is copied.
    ShowPairInHand(0);
}

QString ProgressWindow::PairText(const std::string& inputName, const std::string& newName) {
    return NameListModel::DisplayText(inputName) + " -> " + NameListModel::DisplayText(newName);
}

void ProgressWindow::ShowPairInHand(std::int64_t position) {
    if (fileShown_ || !lists_ || position >= lists_->InputCount()) return;
    lblFile_->setText(PairText(lists_->InputName(position), lists_->NewName(position)));
    lblFile_->adjustSize();
}

void ProgressWindow::ShowPair(const QString& pair, double fraction) {
    lblFile_->setText(pair);
    lblFile_->adjustSize();
    SetBar(fraction);
}

void ProgressWindow::SetBar(double fraction) {
    // As high as its container, from its left edge; the container clips it.
    fraction_ = fraction;
    lblStatus_->setGeometry(0, 0, static_cast<int>(std::lround(picStatus_->width() * fraction)),
                            picStatus_->height());
}

void ProgressWindow::FileDone(const std::string& inputName, const std::string& newName,
                              std::int64_t done, std::int64_t total, const FileOutcome& outcome) {
    handled_ = done;
    if (!outcome.done) {
        failures_.push_back(
            {inputName, newName, outcome.failure, outcome.error, outcome.leftoverError});
    }
    // Painting more often than a screen can show would only slow the run.
    const bool last = done >= total;
    if (last || !sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= repaintInterval_) {
        ShowPair(PairText(inputName, newName),
                 total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0);
        fileShown_ = true;
        sinceRepaint_.start();
    }
    emit fileShown(done, total);
}

void ProgressWindow::FileProgress(std::int64_t done, std::int64_t total, std::int64_t copied,
                                  std::int64_t size) {
    // The bar grows within a large file too.
    if (total <= 0 || size <= 0) return;
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < repaintInterval_) return;
    // Moves across file systems are reported in batches: until the first
    // report, the file being copied is the one named.
    ShowPairInHand(done);
    SetBar((static_cast<double>(done) + static_cast<double>(copied) / static_cast<double>(size)) /
           static_cast<double>(total));
    sinceRepaint_.start();
}

void ProgressWindow::PumpEvents() { QApplication::processEvents(); }

void ProgressWindow::closeEvent(QCloseEvent* event) {
    running_ = false;
    event->accept();
}

}  // namespace kestrin
