/*
 * Builds a dialog of fixed size from lengths in twips, scaled once for its font and style. Its
 * texts and most of their rooms come from the designed captions that the scale was measured with,
 * which is what makes them fit. Labels designed in black are gathered while they are made, then
 * coloured at the end of construction and again whenever the palette changes. Clicking OK and
 * pressing Esc both end in accept().
 */
#include "ui/about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/design_units.h"
#include "ui/designed_captions.h"
#include "ui/program_icons.h"
#include "ui/reading_direction.h"
#include "ui/text_contrast.h"

namespace kestrin {

AboutWindow::AboutWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Application"));
    setModal(true);
    // At 96 DPI and a factor of 1 a pixel is 15 twips, so the window of 5730 x 3555 becomes 382 x
    // 237 pixels.
    const DesignUnits units = DesignUnits::For(this);
    auto place = [&](QWidget* w, float l, float t, float wd, float h) {
        PlaceInReadingDirection(w, units.ToPixelsRect(l, t, wd, h));
    };
    // The client area at its stored place, not centred.
    // Moved only as far as it takes to stay on the screen.
    QRect where = units.ToPixelsRect(2340, 1935, 5730, 3555);
    // Right and bottom are limited first, so left and top win when the window is larger than the
    // screen. A window 1000 wide at 100 on a screen 800 wide moves to -200, then to 0, and its
    // start stays visible.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        where.moveRight(std::min(where.right(), room.right()));
        where.moveBottom(std::min(where.bottom(), room.bottom()));
        where.moveLeft(std::max(where.left(), room.left()));
        where.moveTop(std::max(where.top(), room.top()));
    }
    setGeometry(where);
    setFixedSize(size());

    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setAccessibleName(tr("Program picture"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(AboutPicture());
    // The picture keeps its own pixel size plus the frame; only its position is scaled. The size
    // must be settled before it is used for placing.
    picture->adjustSize();
    PlaceInReadingDirection(
        picture, QRect(QPoint(units.ToPixelsX(240), units.ToPixelsY(240)), picture->size()));

    auto label = [&](const char* name, const QString& text, float l, float t, float w, float h,
                     bool black) {
        auto* lbl = new QLabel(text, this);
        lbl->setObjectName(name);
        lbl->setWordWrap(true);
        lbl->setAlignment(InReadingDirection(lbl, Qt::AlignLeft | Qt::AlignTop));
        // Only remembered here; the colour is set once all labels exist.
        if (black) designedBlack_.push_back(lbl);
        place(lbl, l, t, w, h);
        return lbl;
    };
    // Sized as the caption's designed room.
    auto captionLabel = [&](const char* name, const DesignedCaption& caption, float l, float t,
                            bool black) {
        return label(name, ShownText(caption), l, t, caption.width, caption.height, black);
    };
    captionLabel("lblTitle", captions::kTitle, 1050, 240, true);
    // Goes through label() because the caption still holds a %1, which VersionText() fills in.
    label("lblVersion", InWindowDirection(VersionText()), 1050, 780, captions::kVersion.width,
          captions::kVersion.height, false);
    captionLabel("lblDescription", captions::kDescription, 1050, 1125, true);
    QLabel* disclaimer = label("lblDisclaimer", InWindowDirection(DisclaimerText()), 255, 2625,
                               captions::kDisclaimerWidth, 825, true);
    // Replaces the alignment that label() has set.
    disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The two-tone rule: grey 1 pixel above white 2 pixels, 15 twips apart.
    auto rule = [&](int index, const QColor& colour, float left, float top, int thickness) {
        auto* line = new QWidget(this);
        line->setObjectName("Line1");
        line->setProperty("index", index);
        // A plain child widget doesn't paint its background colour unless this is set.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
        // Subtracting left from 5654 makes both lines end at the same place. At 15 twips a pixel,
        // grey takes row 163 and white rows 164 and 165.
        PlaceInReadingDirection(line, QRect(units.ToPixelsX(left), units.ToPixelsY(top),
                                            units.ToPixelsX(5654 - left), thickness));
    };
    rule(1, QColor(128, 128, 128), 90, 2445, 1);
    rule(0, Qt::white, 105, 2460, 2);

    okButton_ = new QPushButton(ShownText(captions::kOk), this);
    okButton_->setObjectName("cmdOK");
    okButton_->setDefault(true);
    place(okButton_, 4245, 2625, captions::kOk.width, captions::kOk.height);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    ApplyTextColours();
}

void AboutWindow::ApplyTextColours() {
    // The design writes these texts in black on the window's own colour;
    // where the palette makes that colour dark, they follow the palette.
    const QPalette& own = palette();
    // The fallback colour is read from the dialog, not the label, whose own text colour an earlier
    // call has already replaced.
    for (QLabel* label : designedBlack_) {
        QPalette colours = label->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            colours.setColor(group, QPalette::WindowText,
                             ReadableTextColour(Qt::black, own.color(group, QPalette::WindowText),
                                                own.color(group, QPalette::Window)));
        }
        label->setPalette(colours);
    }
}

void AboutWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ApplyTextColours();
    QDialog::changeEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Esc presses OK, as Enter does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject on Esc. Clicking the button gives the same result as OK, and
        // returning keeps the base class from rejecting as well.
        okButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kestrin
