#include "ui/program_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestrin {

namespace {

const QColor kBlue(0x2f, 0x5d, 0x8a), kInk(0x1d, 0x3b, 0x57), kPaper(0xd9, 0xe4, 0xef),
    kLines(0x9b, 0xb2, 0xc8), kOrange(0xf2, 0xa3, 0x3a);

// Above 48 pixels: the picture as designed on a 256-pixel grid, scaled.
void DrawLarge(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(44, 40, 110, 140), 10, 10);
    p.setPen(QPen(kInk, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(64, 62, 110, 140), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kLines);
    for (const QRectF& line :
         {QRectF(80, 86, 78, 10), QRectF(80, 108, 78, 10), QRectF(80, 130, 52, 10)}) {
        p.drawRoundedRect(line, 5, 5);
    }
    p.setBrush(kOrange);
    p.drawRoundedRect(QRectF(80, 158, 78, 22), 6, 6);
    p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(
        QPolygonF({QPointF(150, 196), QPointF(196, 196), QPointF(196, 176), QPointF(236, 210),
                   QPointF(196, 244), QPointF(196, 224), QPointF(150, 224)}));
}

// Up to 48 pixels a scaled drawing turns its thin strokes into blur: here
// the same picture is laid out on whole pixels, every stroke one or more
// pixels wide and every edge on a pixel boundary; the back sheet and the
// third line of text are left out where they would not fit.
void DrawSmall(QPainter& p, int size) {
    // A length on the 256-pixel grid, in whole pixels.
    const auto px = [size](double design) { return int(std::lround(design * size / 256.0)); };
    const int stroke = std::max(1, px(6));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    const int margin = size * 8 / 256;
    const int radius = px(44);
    p.drawRoundedRect(QRect(margin, margin, size - 2 * margin, size - 2 * margin), radius, radius);

    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect page(px(64), px(62), px(110), px(140));
    if (size >= 24) {
        p.fillRect(page.translated(-px(20), -px(22)), kPaper);
    }
    p.fillRect(page, kInk);
    p.fillRect(page.adjusted(stroke, stroke, -stroke, -stroke), Qt::white);

    // Lines of text, a pixel-high bar each with at least a pixel between.
    const int left = page.left() + stroke + std::max(1, px(10));
    const int right = page.right() - stroke - std::max(1, px(10)) + 1;
    const int lineHeight = std::max(1, px(10));
    const int firstLine = page.top() + stroke + std::max(1, px(18));
    const int spacing = std::max(lineHeight + 1, px(22));
    const int lineCount = size >= 22 ? 3 : 2;
    for (int i = 0; i < lineCount; ++i) {
        const int width = i == 2 ? (right - left) * 2 / 3 : right - left;
        p.fillRect(QRect(left, firstLine + i * spacing, width, lineHeight), kLines);
    }
    const int labelTop = firstLine + lineCount * spacing;
    const int labelBottom = page.bottom() - stroke - std::max(1, px(18));
    p.fillRect(
        QRect(QPoint(left, labelTop), QPoint(right - 1, std::max(labelTop + 1, labelBottom))),
        kOrange);

    // The arrow, built from rows of whole pixels: a shaft and a head whose
    // slopes step one pixel a column. Ink around orange where there is room
    // for both; orange alone at the smallest sizes.
    const int middle = px(210), shaftHalf = std::max(size >= 24 ? 2 : 1, px(14)),
              shaftLeft = px(150);
    const int tip = size - 1 - (size >= 32 ? 1 : 0);
    const int headHalf = shaftHalf + std::max(1, px(20));
    const int headLeft = tip - headHalf;
    const auto arrow = [&](int inset, const QColor& colour) {
        p.fillRect(QRect(QPoint(shaftLeft + inset, middle - shaftHalf + inset),
                         QPoint(headLeft, middle + shaftHalf - 1 - inset)),
                   colour);
        for (int x = headLeft; x <= tip - inset; ++x) {
            const int half = std::min(headHalf - inset, tip - inset - x + 1);
            p.fillRect(QRect(QPoint(x, middle - half), QPoint(x, middle + half - 1)), colour);
        }
    };
    if (size >= 24) {
        arrow(0, kInk);
        arrow(stroke, kOrange);
    } else {
        arrow(0, kOrange);
    }
}

}  // namespace

QImage ProgramPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (size > 48) {
        DrawLarge(p, size);
    } else {
        DrawSmall(p, size);
    }
    return image;
}

const QList<int>& ProgramIconSizes() {
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QList<QImage> ProgramPictures() {
    QList<QImage> pictures;
    for (const int size : ProgramIconSizes()) pictures.push_back(ProgramPicture(size));
    return pictures;
}

QIcon ProgramIcon(const QList<QImage>& pictures) {
    QIcon icon;
    for (const QImage& picture : pictures) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QIcon ProgramIcon() { return ProgramIcon(ProgramPictures()); }

QPixmap AboutPicture() {
    // Colours of the classic 16-colour palette only, drawn without smoothing.
    const QColor navy(0, 0, 128), teal(0, 128, 128), yellow(255, 255, 0), white(255, 255, 255),
        grey(128, 128, 128), black(0, 0, 0), maroon(128, 0, 0);
    QPixmap picture(32, 32);
    picture.fill(teal);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Two sheets of paper: the old name and the new one.
    p.setPen(black);
    p.setBrush(white);
    p.drawRect(3, 4, 14, 18);
    p.setBrush(yellow);
    p.drawRect(15, 10, 14, 18);
    p.setPen(grey);
    for (int y = 8; y <= 18; y += 3) p.drawLine(6, y, 13, y);
    p.setPen(navy);
    for (int y = 14; y <= 24; y += 3) p.drawLine(18, y, 26, y);
    // The arrow between them.
    p.setPen(Qt::NoPen);
    p.setBrush(maroon);
    p.drawRect(8, 25, 8, 3);
    p.drawPolygon(QPolygon({QPoint(15, 22), QPoint(15, 30), QPoint(19, 26)}));
    return picture;
}

}  // namespace kestrin
