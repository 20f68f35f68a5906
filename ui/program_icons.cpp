#include "ui/program_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrin {

QImage ProgramPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const QColor blue(0x2f, 0x5d, 0x8a), ink(0x1d, 0x3b, 0x57), paper(0xd9, 0xe4, 0xef),
        lines(0x9b, 0xb2, 0xc8), orange(0xf2, 0xa3, 0x3a);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(44, 40, 110, 140), 10, 10);
    p.setPen(QPen(ink, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(64, 62, 110, 140), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(lines);
    for (const QRectF& line :
         {QRectF(80, 86, 78, 10), QRectF(80, 108, 78, 10), QRectF(80, 130, 52, 10)}) {
        p.drawRoundedRect(line, 5, 5);
    }
    p.setBrush(orange);
    p.drawRoundedRect(QRectF(80, 158, 78, 22), 6, 6);
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(
        QPolygonF({QPointF(150, 196), QPointF(196, 196), QPointF(196, 176), QPointF(236, 210),
                   QPointF(196, 244), QPointF(196, 224), QPointF(150, 224)}));
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramPicture(size)));
    return icon;
}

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
