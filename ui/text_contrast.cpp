/*
 * Turns each colour into a luminance, compares two as a ratio, and takes the first candidate text
 * colour whose ratio reaches kReadableContrast.
 */
#include "ui/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace kestrin {
namespace {

// Alpha plays no part: a translucent colour counts as opaque.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& text, const QColor& background) {
    const double a = Luminance(text), b = Luminance(background);
    // Ordering by max and min lets the arguments swap freely; 0.05 keeps the divisor above zero
    // for black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColour(const QColor& designed, const QColor& paletteText,
                          const QColor& background) {
    if (ContrastRatio(designed, background) >= kReadableContrast) return designed;
    if (ContrastRatio(paletteText, background) >= kReadableContrast) return paletteText;
    const QColor black(Qt::black), white(Qt::white);
    // The two ratios multiply to 21 (1.05 / 0.05), so the larger is at least √21, about 4.58, and
    // still passes 4.5.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace kestrin
