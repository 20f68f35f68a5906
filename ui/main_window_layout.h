#pragma once
// How the main window places its frames and the controls of the two upper
// frames for a client area size. Frames are in pixels; the controls inside a
// frame are in twips from the frame's top-left corner. Nothing is rounded.

#include <vector>

namespace kestrin {

struct RectF {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

// The geometry the layout reads and writes.
struct MainLayout {
    RectF formatFrame, inputFrame, inputFolderBox, browseInput, inputView, previewFrame,
        outputFolderBox, browseOutput, previewView;
    friend bool operator==(const MainLayout&, const MainLayout&) = default;
};

struct TwipsPerPixel {
    float x = 15, y = 15;
};

struct LayoutResult {
    MainLayout geometry;
    // The parts not placed because they would have had a negative width or
    // height, in the order they are placed; each keeps its old geometry.
    std::vector<RectF MainLayout::*> skipped;
};

// The designed geometry, frames converted to pixels.
MainLayout DesignedMainLayout(TwipsPerPixel factors);

// Lays out for a client area of width × height pixels, starting from current.
LayoutResult LayOutMainWindow(const MainLayout& current, float width, float height,
                              TwipsPerPixel factors);

}  // namespace kestrin
