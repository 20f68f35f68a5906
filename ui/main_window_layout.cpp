#include "ui/main_window_layout.h"

namespace kestrin {
namespace {

constexpr float kMargin = 120;       // twips: left of the box and the list, gap below the list
constexpr float kBoxTop = 240;       // twips: top of the folder box
constexpr float kBothMargins = 240;  // twips: 120 at each side
constexpr float kOverlap = 2;  // pixels: the input frame reaches this far into the preview frame

class Placer {
  public:
    explicit Placer(LayoutResult& result) : result_(result) {}
    const RectF& operator[](RectF MainLayout::*part) const { return result_.geometry.*part; }
    // Sets part to rect unless it has a negative width or height.
    void Place(RectF MainLayout::*part, const RectF& rect) {
        if (rect.width < 0 || rect.height < 0) {
            result_.skipped.push_back(part);
            return;
        }
        result_.geometry.*part = rect;
    }

  private:
    LayoutResult& result_;
};

// The folder box, its browse label to its right and the list below them,
// inside one upper frame.
void LayOutFrame(Placer& placer, RectF MainLayout::*frame, RectF MainLayout::*box,
                 RectF MainLayout::*label, RectF MainLayout::*list, TwipsPerPixel factors) {
    const float frameWidth = placer[frame].width * factors.x;
    const float frameHeight = placer[frame].height * factors.y;
    placer.Place(box, {kMargin, kBoxTop, frameWidth - kBothMargins - placer[label].width,
                       placer[box].height});
    placer.Place(label, {placer[box].left + placer[box].width, placer[label].top,
                         placer[label].width, placer[label].height});
    placer.Place(list, {kMargin, placer[list].top, frameWidth - kBothMargins,
                        frameHeight - placer[list].top - kMargin});
}

}  // namespace

MainLayout DesignedMainLayout(TwipsPerPixel f) {
    auto frame = [&](float left, float top, float width, float height) {
        return RectF{left / f.x, top / f.y, width / f.x, height / f.y};
    };
    MainLayout l;
    l.inputFrame = frame(0, 0, 3015, 2775);
    l.previewFrame = frame(3000, 0, 3015, 2775);
    l.formatFrame = frame(0, 3000, 6615, 1215);
    l.inputFolderBox = l.outputFolderBox = {120, 240, 2415, 315};
    l.browseInput = l.browseOutput = {2520, 240, 375, 315};
    l.inputView = l.previewView = {120, 600, 2415, 1740};
    return l;
}

LayoutResult LayOutMainWindow(const MainLayout& current, float width, float height,
                              TwipsPerPixel factors) {
    LayoutResult result{current, {}};
    Placer placer(result);
    const float formatHeight = current.formatFrame.height;
    placer.Place(&MainLayout::formatFrame, {0, height - formatHeight, width, formatHeight});
    placer.Place(&MainLayout::inputFrame, {0, 0, width / 2 + kOverlap, height - formatHeight});
    LayOutFrame(placer, &MainLayout::inputFrame, &MainLayout::inputFolderBox,
                &MainLayout::browseInput, &MainLayout::inputView, factors);
    placer.Place(&MainLayout::previewFrame, {width / 2, 0, width / 2, height - formatHeight});
    LayOutFrame(placer, &MainLayout::previewFrame, &MainLayout::outputFolderBox,
                &MainLayout::browseOutput, &MainLayout::previewView, factors);
    return result;
}

}  // namespace kestrin
