#pragma once
// Qt tells on the terminal of every font that lacks the tables to shape a
// script (Thai, Devanagari, ...) as soon as a name in that script is drawn;
// the names are drawn anyway, with another font or the fallback glyph, as
// Qt draws what it cannot. Those lines are kept off the terminal; every
// other message goes where it went.

namespace kestrin {

// Installs the filter before the first window; once for the program.
void KeepFontNoticesQuiet();

}  // namespace kestrin
