#pragma once
// UTF-8, strictly: one decoder and one encoder for every place that reads
// names code point by code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrin {

// The length of the UTF-8 sequence at the start of text, with code the code
// point it stands for; 0 when text is empty or does not start with a valid
// sequence: a stray continuation byte, a lead byte C0, C1 or F5 to FF, a cut
// sequence, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t DecodeUtf8(std::string_view text, char32_t& code);

// How many bytes UTF-8 gives code (a code point up to U+10FFFF).
constexpr std::size_t Utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Appends code (a code point up to U+10FFFF, no surrogate) to out as UTF-8.
void AppendUtf8(char32_t code, std::string& out);

}  // namespace kestrin
