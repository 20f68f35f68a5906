#pragma once
// The one place where the designed places and sizes of the three windows,
// given in twips (1/1440 inch), become pixels.
//
// The design was drawn for an 8-point font. For the font in use, every
// designed length is scaled by one factor, the smallest at which each of the
// windows' captions fits its designed room (and never below 1), so that the
// proportions of the design stay and no text is cut off. With a font of the
// design's own size the factor is 1 and every designed figure holds exactly.

#include <QFont>
#include <QRect>

#include "ui/main_window_layout.h"

class QStyle;
class QWidget;

namespace kestrin {

class DesignUnits {
  public:
    DesignUnits(float dpiX, float dpiY, float scale) : dpiX_(dpiX), dpiY_(dpiY), scale_(scale) {}

    // For widget: its logical DPI and the factor for its font and style.
    static DesignUnits For(const QWidget* widget);

    // Twips per pixel with the factor applied: what the layout works with.
    TwipsPerPixel Factors() const {
        return {1440.0f / (dpiX_ * scale_), 1440.0f / (dpiY_ * scale_)};
    }
    int ToPixelsX(float twips) const;
    int ToPixelsY(float twips) const;
    QRect ToPixelsRect(float left, float top, float width, float height) const;

  private:
    float dpiX_, dpiY_, scale_;
};

// Whole pixels for a rectangle given in fractional pixels. Both edges are
// rounded, not the width: rectangles that meet, meet on screen, with no
// pixel of one under the other.
QRect PixelRect(float left, float top, float width, float height);

// The factor for font under style at a logical DPI.
float DesignScale(const QFont& font, const QStyle& style, float dpiX, float dpiY);

}  // namespace kestrin
