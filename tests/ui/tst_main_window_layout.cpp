/*
 * Checks the arithmetic of LayOutMainWindow on plain values, with no window opened. A test passes
 * in a starting layout, a client size in pixels and the twips scale, then compares the rectangles
 * that come back and, in some cases, the list of skipped parts. The three frames are in pixels,
 * the controls inside them in twips from their frame's corner. Several tests feed one result into
 * the next call, because a skipped part keeps the size it had before.
 */
#include <QTest>

#include "ui/main_window_layout.h"

using namespace kestrin;

Q_DECLARE_METATYPE(kestrin::RectF)

namespace {

const TwipsPerPixel k15{15, 15};

// Parts of the layout, as LayoutResult names those it skipped.
using Parts = std::vector<RectF MainLayout::*>;

// The designed layout with the format frame 81 pixels high, as at 15 twips per pixel.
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
    QCOMPARE(g.formatFrame, (RectF{0, 229, 440, 81}));
    // The input frame is half of 440 plus 2 pixels, so it overlaps the preview frame, which starts
    // at 220. Both are 310 - 81 = 229 high.
    QCOMPARE(g.inputFrame, (RectF{0, 0, 222, 229}));
    QCOMPARE(g.previewFrame, (RectF{220, 0, 220, 229}));
    // 222 pixels are 3330 twips; less 240 for the margins and 375 for the button leaves 2715, and
    // the button starts at 120 + 2715 = 2835.
    QCOMPARE(g.inputFolderBox, (RectF{120, 240, 2715, 315}));
    QCOMPARE(g.browseInput, (RectF{2835, 240, 375, 315}));
    QCOMPARE(g.inputView, (RectF{120, 600, 3090, 2715}));
    QCOMPARE(g.outputFolderBox, (RectF{120, 240, 2685, 315}));
    QCOMPARE(g.browseOutput, (RectF{2805, 240, 375, 315}));
    QCOMPARE(g.previewView, (RectF{120, 600, 3060, 2715}));
    QVERIFY(r.skipped.empty());
}

void MainWindowLayoutTest::zeroClientArea() {
    const MainLayout before = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    const LayoutResult r = LayOutMainWindow(before, 0, 0, k15);
    // The format frame keeps its height, so its top is 0 - 81, which leaves the upper frames a
    // negative height.
    QCOMPARE(r.geometry.formatFrame, (RectF{0, -81, 0, 81}));
    // The upper frames keep their sizes, so nothing inside them changes.
    MainLayout expected = before;
    expected.formatFrame = r.geometry.formatFrame;
    QCOMPARE(r.geometry, expected);
    // The comparison depends on order: the input side is reported before the preview side.
    QVERIFY(r.skipped == Parts({&MainLayout::inputFrame, &MainLayout::previewFrame}));
    // Restoring lays everything out again.
    QCOMPARE(LayOutMainWindow(r.geometry, 440, 310, k15).geometry, before);
}

void MainWindowLayoutTest::oddWidthIsNotRounded() {
    const MainLayout g = LayOutMainWindow(Start(), 441, 310, k15).geometry;
    // 441 / 2 stays 220.5, and the 2 pixels of overlap are added to that half.
    QCOMPARE(g.previewFrame.left, 220.5f);
    QCOMPARE(g.previewFrame.width, 220.5f);
    QCOMPARE(g.inputFrame.width, 222.5f);
    QCOMPARE(g.previewView.width, 220.5f * 15 - 240);
}

void MainWindowLayoutTest::growingInHeightOnly() {
    const MainLayout small = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    const MainLayout tall = LayOutMainWindow(small, 440, 350, k15).geometry;
    QCOMPARE(tall.formatFrame.top, 269.0f);
    QCOMPARE(tall.inputFrame.width, small.inputFrame.width);
    QCOMPARE(tall.inputView.width, small.inputView.width);
    // Heights inside a frame are in twips, so 40 more pixels add 600.
    QCOMPARE(tall.inputView.height, small.inputView.height + 40 * 15);
    QCOMPARE(tall.previewView.height, small.previewView.height + 40 * 15);
    QCOMPARE(tall.inputView.top, 600.0f);
}

void MainWindowLayoutTest::tooNarrowForTheFolderBoxes() {
    const MainLayout before = LayOutMainWindow(Start(), 440, 310, k15).geometry;
    // 40 pixels: each upper frame is 600 twips or less, below 240 + 375.
    const LayoutResult r = LayOutMainWindow(before, 40, 310, k15);
    QCOMPARE(r.geometry.inputFolderBox.width, before.inputFolderBox.width);
    // The box would be 330 - 615 = -285 twips wide, so it keeps its old width and the button still
    // follows its right edge.
    QCOMPARE(r.geometry.browseInput.left, before.inputFolderBox.left + before.inputFolderBox.width);
    QCOMPARE(r.geometry.outputFolderBox.width, before.outputFolderBox.width);
    QVERIFY(r.skipped == Parts({&MainLayout::inputFolderBox, &MainLayout::outputFolderBox}));
    // The lists still fit: 22 px = 330 twips, less the margins.
    QCOMPARE(r.geometry.inputView.width, 22 * 15.0f - 240);
}

QTEST_APPLESS_MAIN(MainWindowLayoutTest)
#include "tst_main_window_layout.moc"
