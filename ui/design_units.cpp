#include "ui/design_units.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/designed_captions.h"

namespace kestrin {
namespace {

// The room a holder needs around its text, in pixels: width, then height.
QSizeF Padding(CaptionHolder holder, const QFontMetricsF& metrics, const QStyle& style) {
    const qreal frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    switch (holder) {
        case CaptionHolder::Label:
            return {0, 0};
        case CaptionHolder::FramedLabel:  // a framed label indents by half an "x"
            return {2 + metrics.horizontalAdvance('x'), 2};
        case CaptionHolder::Button:
            return {2 * (frame + style.pixelMetric(QStyle::PM_ButtonMargin)), 2 * frame + 2};
        case CaptionHolder::FrameCaption:  // indented from the frame's corner, at both ends
            return {2 * (metrics.horizontalAdvance('x') + 8), 0};
        case CaptionHolder::TextBox:
            return {2 * frame + 4, 2 * frame + 4};
    }
    return {};
}

// The lines of the disclaimer wrap within their label, but no word can.
float WidestWordScale(const QFontMetricsF& metrics, float pixelsPerTwip) {
    qreal widest = 0;
    for (const QString& word : DisclaimerWords())
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return static_cast<float>(widest / (captions::kDisclaimerWidth * pixelsPerTwip));
}

}  // namespace

float DesignScale(const QFont& font, const QStyle& style, float dpiX, float dpiY) {
    const QFontMetricsF metrics(font);
    const float perTwipX = dpiX / 1440.0f;
    const float perTwipY = dpiY / 1440.0f;
    float scale = 1;
    for (const CaptionInRoom& caption : DesignedCaptions()) {
        const QStringList lines = caption.text.split('\n');
        // The ink can reach past the advance (italic, bold, some serifs), and
        // every edge is rounded to a pixel: a pixel more on each side.
        qreal width = 0;
        for (const QString& line : lines) {
            width = std::max(
                {width, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
        }
        width += 2;
        const QSizeF padding = Padding(caption.holder, metrics, style);
        const qreal height = caption.holder == CaptionHolder::FrameCaption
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
