#include <QTest>

#include "ui/program_icons.h"

using namespace kestrin;

class ProgramIconsTest : public QObject {
    Q_OBJECT
  private slots:
    void smallSizesStaySharp_data();
    void smallSizesStaySharp();
    void windowIconHoldsEverySizeDrawn();
};

void ProgramIconsTest::smallSizesStaySharp_data() {
    QTest::addColumn<int>("size");
    for (const int size : ProgramIconSizes()) {
        if (size <= 48) QTest::addRow("%d", size) << size;
    }
}

// A picture scaled down from its large design blends its thin strokes into
// the colours around them. Drawn on whole pixels, nearly every pixel is one
// of the picture's own colours at full strength (the blends are the rounded
// corners of the background), and the page has its whole ink outline.
void ProgramIconsTest::smallSizesStaySharp() {
    QFETCH(int, size);
    const QImage image = ProgramPicture(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    const QList<QRgb> palette{qRgb(0x2f, 0x5d, 0x8a), qRgb(0x1d, 0x3b, 0x57),
                              qRgb(0xd9, 0xe4, 0xef), qRgb(0x9b, 0xb2, 0xc8),
                              qRgb(0xf2, 0xa3, 0x3a), qRgb(0xff, 0xff, 0xff)};
    const QRgb ink = palette[1];
    int blended = 0, inked = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            if (qAlpha(pixel) < 255 || !palette.contains(pixel)) {
                ++blended;
            } else if (pixel == ink) {
                ++inked;
            }
        }
    }
    QVERIFY2(blended <= size * size * 8 / 100,
             qPrintable(QString("%1 of %2 pixels blended").arg(blended).arg(size * size)));
    QVERIFY2(inked >= size * 3 / 2, qPrintable(QString("%1 pixels of ink").arg(inked)));
}

// Each size comes drawn for it, none scaled from another.
void ProgramIconsTest::windowIconHoldsEverySizeDrawn() {
    const QIcon icon = ProgramIcon();
    for (const int size : ProgramIconSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image, ProgramPicture(size).convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(ProgramIconsTest)
#include "tst_program_icons.moc"
