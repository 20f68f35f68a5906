#include "ui/design_units.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/about_window.h"

namespace kestrin {
namespace {

// How a control draws its text, which decides the room around it.
enum class Holder { Label, FramedLabel, Button, FrameCaption, TextBox };

// A caption of the design and the room the design gives it, in twips: the
// control's size, cut short where a neighbour to its right starts earlier.
struct DesignedCaption {
    const char* text;  // lines separated by '\n'
    Holder holder;
    float width, height;
};

const DesignedCaption kCaptions[] = {
    // Main window. Frame captions must stand above the first control inside.
    {"Files In (1000000)", Holder::FrameCaption, 3015, 240},
    {"Preview Files Out", Holder::FrameCaption, 3015, 240},
    {"Format", Holder::FrameCaption, 6615, 240},
    {"%N Setting", Holder::FrameCaption, 2160, 240},
    {"...", Holder::FramedLabel, 375, 315},
    {"C:\\", Holder::TextBox, 2415, 315},
    {"%f (%t).%e", Holder::TextBox, 1695 - 315, 315},
    {"Preview", Holder::Button, 1695, 375},
    {"%F : File name\n%E : File extension\n%N : Num\n%D : Date\n%T : Time", Holder::Label,
     3360 - 1920, 1020},
    {"Start", Holder::Label, 480 - 120, 255},
    {"Step", Holder::Label, 1440 - 1080, 255},
    {"Num Len", Holder::Label, 1440 - 720, 255},
    {"20", Holder::TextBox, 615 - 315, 315},
    {"Renname", Holder::Button, 975, 855},
    // Progress window.
    {"Copying : ", Holder::Label, 840 - 120, 195},
    {"Moving : ", Holder::Label, 840 - 120, 195},
    {"Cancel", Holder::Button, 855, 375},
    // About window.
    {"KestrinRennamer", Holder::Label, 3885, 480},
    {"Version : " KESTRIN_VERSION, Holder::Label, 3885, 225},
    {"App Description :\n", Holder::Label, 3885, 1170},
    {"OK", Holder::Button, 1260, 345},
};

// The room a holder needs around its text, in pixels: width, then height.
QSizeF Padding(Holder holder, const QFontMetricsF& metrics, const QStyle& style) {
    const qreal frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    switch (holder) {
        case Holder::Label:
            return {0, 0};
        case Holder::FramedLabel:  // a framed label indents by half an "x"
            return {2 + metrics.horizontalAdvance('x'), 2};
        case Holder::Button:
            return {2 * (frame + style.pixelMetric(QStyle::PM_ButtonMargin)), 2 * frame + 2};
        case Holder::FrameCaption:  // indented from the frame's corner, at both ends
            return {2 * (metrics.horizontalAdvance('x') + 8), 0};
        case Holder::TextBox:
            return {2 * frame + 4, 2 * frame + 4};
    }
    return {};
}

// The lines of the disclaimer wrap within their label, but no word can.
float WidestWordScale(const QFontMetricsF& metrics, float pixelsPerTwip) {
    qreal widest = 0;
    for (const QString& word : AboutWindow::DisclaimerWords())
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return static_cast<float>(widest / (3870 * pixelsPerTwip));
}

}  // namespace

float DesignScale(const QFont& font, const QStyle& style, float dpiX, float dpiY) {
    const QFontMetricsF metrics(font);
    const float perTwipX = dpiX / 1440.0f;
    const float perTwipY = dpiY / 1440.0f;
    float scale = 1;
    for (const DesignedCaption& caption : kCaptions) {
        const QStringList lines = QString(caption.text).split('\n');
        // The ink can reach past the advance (italic, bold, some serifs), and
        // every edge is rounded to a pixel: a pixel more on each side.
        qreal width = 0;
        for (const QString& line : lines) {
            width = std::max(
                {width, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
        }
        width += 2;
        const QSizeF padding = Padding(caption.holder, metrics, style);
        const qreal height = caption.holder == Holder::FrameCaption
                                 ? metrics.height()
                                 : lines.size() * metrics.lineSpacing() + padding.height();
        scale = std::max(
            {scale, static_cast<float>((width + padding.width()) / (caption.width * perTwipX)),
             static_cast<float>(height / (caption.height * perTwipY))});
    }
    return std::max(scale, WidestWordScale(metrics, perTwipX));
}

DesignUnits DesignUnits::For(const QWidget* widget) {
    const auto dpiX = static_cast<float>(widget->logicalDpiX());
    const auto dpiY = static_cast<float>(widget->logicalDpiY());
    return {dpiX, dpiY, DesignScale(widget->font(), *widget->style(), dpiX, dpiY)};
}

int DesignUnits::ToPixelsX(float twips) const {
    return static_cast<int>(std::lround(twips / Factors().x));
}

int DesignUnits::ToPixelsY(float twips) const {
    return static_cast<int>(std::lround(twips / Factors().y));
}

QRect DesignUnits::ToPixelsRect(float left, float top, float width, float height) const {
    const TwipsPerPixel f = Factors();
    return PixelRect(left / f.x, top / f.y, width / f.x, height / f.y);
}

QRect PixelRect(float left, float top, float width, float height) {
    const auto px = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = px(left), y = px(top);
    return {x, y, px(left + width) - x, px(top + height) - y};
}

}  // namespace kestrin
