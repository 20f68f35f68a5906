#include <QTest>

#include "ui/main_window_layout.h"

using namespace kestrin;

Q_DECLARE_METATYPE(kestrin::RectF)

namespace {

const TwipsPerPixel k15{15, 15};

// The designed layout with fraFormat 81 pixels high, as at 15 twips per pixel.
MainLayout Start() { return DesignedMainLayout(k15); }

}  // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void workedExample();
    void zeroClientArea();
    void oddWidthIsNotRounded();
    void growingInHeightOnly();
    void tooNarrowForTheFolderBoxes();
};

void MainWindowLayoutTest::workedExample() {
    const LayoutResult r = LayOutMainWindow(Start(), 440, 310, k15);
    const MainLayout& g = r.geometry;
    QCOMPARE(g.fraFormat, (RectF{0, 229, 440, 81}));
    QCOMPARE(g.fraIn, (RectF{0, 0, 222, 229}));
    QCOMPARE(g.fraOut, (RectF{220, 0, 220, 229}));
    QCOMPARE(g.txtPathIn, (RectF{120, 240, 2715, 315}));
    QCOMPARE(g.lblBrowIn, (RectF{2835, 240, 375, 315}));
    QCOMPARE(g.filesIn, (RectF{120, 600, 3090, 2715}));
    QCOMPARE(g.txtPathOut, (RectF{120, 240, 2685, 315}));
    QCOMPARE(g.lblBrowOut, (RectF{2805, 240, 375, 315}));
    QCOMPARE(g.filesOut, (RectF{120, 600, 3060, 2715}));
    QVERIFY(r.skippedSteps.empty());
}

void MainWindowLayoutTest::zeroClientArea() {
    const MainLayout before = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    const LayoutResult r = LayOutMainWindow(before, 0, 0, k15);
    QCOMPARE(r.geometry.fraFormat, (RectF{0, -81, 0, 81}));
    // The upper frames keep their sizes, so nothing inside them changes.
    MainLayout expected = before;
    expected.fraFormat = r.geometry.fraFormat;
    QCOMPARE(r.geometry, expected);
    QCOMPARE(r.skippedSteps, (std::vector<int>{3, 7}));
    // Restoring lays everything out again.
    QCOMPARE(LayOutMainWindow(r.geometry, 440, 310, k15).geometry, before);
}

void MainWindowLayoutTest::oddWidthIsNotRounded() {
    const MainLayout g = LayOutMainWindow(Start(), 441, 310, k15).geometry;
    QCOMPARE(g.fraOut.left, 220.5f);
    QCOMPARE(g.fraOut.width, 220.5f);
    QCOMPARE(g.fraIn.width, 222.5f);
    QCOMPARE(g.filesOut.width, 220.5f * 15 - 240);
}

void MainWindowLayoutTest::growingInHeightOnly() {
    const MainLayout small = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    const MainLayout tall = LayOutMainWindow(small, 440, 350, k15).geometry;
    QCOMPARE(tall.fraFormat.top, 269.0f);
    QCOMPARE(tall.fraIn.width, small.fraIn.width);
    QCOMPARE(tall.filesIn.width, small.filesIn.width);
    QCOMPARE(tall.filesIn.height, small.filesIn.height + 40 * 15);
    QCOMPARE(tall.filesOut.height, small.filesOut.height + 40 * 15);
    QCOMPARE(tall.filesIn.top, 600.0f);
}

void MainWindowLayoutTest::tooNarrowForTheFolderBoxes() {
    const MainLayout before = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    // 40 pixels: each upper frame is 600 twips or less, below 240 + 375.
    const LayoutResult r = LayOutMainWindow(before, 40, 310, k15);
    QCOMPARE(r.geometry.txtPathIn.width, before.txtPathIn.width);
    QCOMPARE(r.geometry.lblBrowIn.left, before.txtPathIn.left + before.txtPathIn.width);
    QCOMPARE(r.geometry.txtPathOut.width, before.txtPathOut.width);
    QCOMPARE(r.skippedSteps, (std::vector<int>{4, 8}));
    // The lists still fit: 22 px = 330 twips, less the margins.
    QCOMPARE(r.geometry.filesIn.width, 22 * 15.0f - 240);
}

QTEST_APPLESS_MAIN(MainWindowLayoutTest)
#include "tst_main_window_layout.moc"
