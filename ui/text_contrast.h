#pragma once
// How well a text colour stands out from the colour behind it, as the Web
// Content Accessibility Guidelines measure it: the ratio of the relative
// luminances (plus 0.05), from 1 (none) to 21 (black on white). Body text
// needs 4.5 or more.

#include <QColor>

namespace kestrin {

inline constexpr double kReadableContrast = 4.5;

double ContrastRatio(const QColor& text, const QColor& background);

// The designed colour where it stands out from background; else the
// palette's text colour where that does; else black or white, whichever
// stands out more.
QColor ReadableTextColour(const QColor& designed, const QColor& paletteText,
                          const QColor& background);

}  // namespace kestrin
