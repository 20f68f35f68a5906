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
    // Sets target to rect unless it has a negative width or height.
    void Place(int step, RectF& target, const RectF& rect) {
        if (rect.width < 0 || rect.height < 0) {
            result_.skippedSteps.push_back(step);
            return;
        }
        target = rect;
    }

  private:
    LayoutResult& result_;
};

// Steps 4 to 6 (or 8 to 10) inside one upper frame.
void LayOutFrame(Placer& placer, int firstStep, const RectF& frame, RectF& box, RectF& label,
                 RectF& list, TwipsPerPixel factors) {
    const float frameWidth = frame.width * factors.x;
    const float frameHeight = frame.height * factors.y;
    placer.Place(firstStep, box,
                 {kMargin, kBoxTop, frameWidth - kBothMargins - label.width, box.height});
    placer.Place(firstStep + 1, label,
                 {box.left + box.width, label.top, label.width, label.height});
    placer.Place(firstStep + 2, list,
                 {kMargin, list.top, frameWidth - kBothMargins, frameHeight - list.top - kMargin});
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
    MainLayout& g = result.geometry;
    Placer placer(result);
    const float formatHeight = g.formatFrame.height;
    placer.Place(2, g.formatFrame, {0, height - formatHeight, width, formatHeight});
    placer.Place(3, g.inputFrame, {0, 0, width / 2 + kOverlap, height - formatHeight});
    LayOutFrame(placer, 4, g.inputFrame, g.inputFolderBox, g.browseInput, g.inputView, factors);
    placer.Place(7, g.previewFrame, {width / 2, 0, width / 2, height - formatHeight});
    LayOutFrame(placer, 8, g.previewFrame, g.outputFolderBox, g.browseOutput, g.previewView,
                factors);
    return result;
}

}  // namespace kestrin
