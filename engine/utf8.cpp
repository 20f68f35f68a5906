/*
 * Converts between UTF-8 bytes and code points, one sequence at a time. The decoder takes length,
 * payload bits and smallest allowed value from the lead byte, then folds in six bits per
 * continuation byte. The encoder branches on Utf8Length.
 */
#include "engine/utf8.h"

namespace kestrin {

std::size_t DecodeUtf8(std::string_view text, char32_t& code) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // E0 80 80 passes the byte checks but gives 0, below min 0x800, so it is refused as overlong.
    // By now code is overwritten even on refusal: only the returned length tells whether it
    // counts.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return (code < min || code > 0x10FFFF || surrogate) ? 0 : length;
}

void AppendUtf8(char32_t code, std::string& out) {
    switch (Utf8Length(code)) {
        case 1:
            out += static_cast<char>(code);
            return;
        case 2:
            out += static_cast<char>(0xC0 | (code >> 6));
            break;
        case 3:
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            break;
        default:
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            break;
    }
    // The multi-byte cases share this last byte: U+00E9 got C3 above and gets A9 here.
    out += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace kestrin
