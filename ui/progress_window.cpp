#include "ui/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/design_units.h"
#include "ui/designed_captions.h"
#include "ui/name_list_model.h"
#include "ui/reading_direction.h"
#include "ui/rename_run.h"

namespace kestrin {

ProgressWindow::ProgressWindow(RenameRun& run)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      run_(run) {
    setObjectName("frmStatus");
    // Not the default button, and this is no dialog: Enter and Esc do not cancel.
    cancelButton_ = new QPushButton(ShownText(captions::kCancel), this);
    cancelButton_->setObjectName("cmdCancel");
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, &run_, &RenameRun::Cancel);

    barFrame_ = new QFrame(this);
    barFrame_->setObjectName("picStatus");
    barFrame_->setAccessibleName(tr("Progress bar"));
    barFrame_->setAutoFillBackground(true);
    QPalette white = barFrame_->palette();
    white.setColor(QPalette::Window, Qt::white);
    barFrame_->setPalette(white);

    bar_ = new QLabel(barFrame_);
    bar_->setObjectName("lblStatus");
    bar_->setAutoFillBackground(true);
    bar_->setAlignment(Qt::AlignCenter);
    QPalette bar = bar_->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Highlight));
    bar.setColor(QPalette::WindowText, Qt::white);
    bar_->setPalette(bar);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    modeLabel_ = label("lblCM", QString());
    pairLabel_ = label("lblFile", QString());
    const auto percent = [](int value) {
        return tr("%1%", "a share of the run done").arg(QLocale().toString(value));
    };
    percents_ = {label("Label1", percent(0)), label("Label3", percent(50)),
                 label("Label2", percent(100))};
    PlaceControls();

    connect(&run_, &RenameRun::starting, this, &ProgressWindow::ShowStarting);
    connect(&run_, &RenameRun::askedAgain, this, &ProgressWindow::ShowWithTheKeyboard);
    connect(&run_, &RenameRun::modeStarted, this, &ProgressWindow::ShowMode);
    connect(&run_, &RenameRun::pairChanged, this, &ProgressWindow::ShowPair);
    connect(&run_, &RenameRun::barChanged, this, &ProgressWindow::SetBar);
    connect(&run_, &RenameRun::ended, this, &QWidget::close);
    exposedPoll_.setInterval(5);
    connect(&exposedPoll_, &QTimer::timeout, this, &ProgressWindow::BeginWhenExposed);
}

void ProgressWindow::PlaceControls() {
    units_ = std::make_unique<DesignUnits>(DesignUnits::For(this));
    resize(units_->ToPixelsX(4725), units_->ToPixelsY(1695));
    Place(cancelButton_, 1935, 1200, captions::kCancel.width, captions::kCancel.height);
    Place(barFrame_, 120, 720, 4500, 375);
    SetBar(fraction_);
    for (QLabel* l : {modeLabel_, pairLabel_}) l->adjustSize();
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
        PlaceInReadingDirection(
            l, QRect(QPoint(std::clamp(centred, margin, width() - margin - l->width()),
                            units_->ToPixelsY(480)),
                     l->size()));
    }
}

void ProgressWindow::PlaceNames() {
    // The mode at its designed place; the names start at theirs, or after
    // the mode where a larger font makes it wider than the design allows for.
    PlaceInReadingDirection(
        modeLabel_,
        QRect(QPoint(units_->ToPixelsX(120), units_->ToPixelsY(120)), modeLabel_->size()));
    const int designedLeft = units_->ToPixelsX(840);
    const int modeEnd = units_->ToPixelsX(120) + modeLabel_->width();
    PlaceInReadingDirection(
        pairLabel_,
        QRect(QPoint(std::max(designedLeft, modeEnd), units_->ToPixelsY(120)), pairLabel_->size()));
}

void ProgressWindow::changeEvent(QEvent* event) {
    // A new desktop font while the window is open: the design is scaled anew.
    if (event->type() == QEvent::FontChange && units_) PlaceControls();
    QWidget::changeEvent(event);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Place(QWidget* widget, float left, float top, float width, float height) {
    PlaceInReadingDirection(widget, units_->ToPixelsRect(left, top, width, height));
}

void ProgressWindow::ShowStarting(TransferMode mode) {
    setWindowTitle(mode == TransferMode::Copy ? tr("Copying files ... ") : tr("Moving files ... "));
    pairLabel_->clear();
    modeLabel_->clear();
    ShowWithTheKeyboard();
    SetBar(0);
    // The files wait until the window is on the screen: a compositor maps
    // a window only after the program has answered its first configure,
    // and a short run would end before it is seen (half a second at most).
    // The window's exposure is told at once; it is looked for meanwhile too,
    // should no exposure come.
    run_.HoldUntilShown();
    shownWait_.start();
    exposedPoll_.start();
    if (QWindow* const window = windowHandle()) window->installEventFilter(this);
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && exposedPoll_.isActive())
        BeginWhenExposed();
    return QWidget::eventFilter(watched, event);
}

void ProgressWindow::ShowWithTheKeyboard() {
    show();
    raise();
    // The window takes the keyboard, on Cancel, so that Space stops the run
    // (the button shows it has the focus, as after a Tab), as a window that
    // was asked for does (under Wayland through the compositor's activation
    // protocol).
    activateWindow();
    setAttribute(Qt::WA_KeyboardFocusChange);
    cancelButton_->setFocus(Qt::ActiveWindowFocusReason);
}

void ProgressWindow::BeginWhenExposed() {
    if (!(windowHandle() && windowHandle()->isExposed()) && shownWait_.elapsed() < 500) return;
    exposedPoll_.stop();
    run_.Begin();
}

void ProgressWindow::ShowMode(TransferMode mode) {
    modeLabel_->setText(
        ShownText(mode == TransferMode::Copy ? captions::kCopying : captions::kMoving));
    modeLabel_->adjustSize();
    PlaceNames();
}

void ProgressWindow::ShowPair(const std::string& inputName, const std::string& newName) {
    pairLabel_->setText(IsolatedName(NameListModel::DisplayText(inputName)) + " -> " +
                        IsolatedName(NameListModel::DisplayText(newName)));
    pairLabel_->adjustSize();
    PlaceNames();
}

void ProgressWindow::SetBar(double fraction) {
    // As high as its container, from its left edge (its right edge in a
    // right-to-left window); the container clips it.
    fraction_ = fraction;
    PlaceInReadingDirection(
        bar_, QRect(0, 0, static_cast<int>(std::lround(barFrame_->width() * fraction)),
                    barFrame_->height()));
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    run_.Cancel();
    event->accept();
}

}  // namespace kestrin
