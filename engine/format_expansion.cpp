#include "engine/format_expansion.h"

#include "engine/file_name_parts.h"

namespace kestrin {
namespace {

// The text being expanded holds one byte per unit; an escaped "%" is the unit
// kEscapeMarker, which no byte of a name, a format or a clock text can equal.
using MarkedText = std::u16string;
constexpr char16_t kEscapeMarker = 0x100;

MarkedText Widen(std::string_view text) {
    MarkedText result(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        result[i] = static_cast<unsigned char>(text[i]);
    }
    return result;
}

std::string Narrow(const MarkedText& text) {
    std::string result(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        result[i] = text[i] == kEscapeMarker ? '%' : static_cast<char>(text[i]);
    }
    return result;
}

// Whether "%" + letter (either case; letter given in small letters) starts at i.
bool PlaceholderAt(const MarkedText& t, std::size_t i, char letter) {
    return t[i] == u'%' && i + 1 < t.size() && (t[i + 1] | 0x20) == letter;
}

std::size_t FindPlaceholder(const MarkedText& t, char letter) {
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (PlaceholderAt(t, i, letter)) return i;
    }
    return MarkedText::npos;
}

// Replaces every "%" + letter, left to right, without looking at the text put in.
MarkedText ReplacePlaceholder(const MarkedText& t, char letter, const MarkedText& value) {
    MarkedText result;
    result.reserve(t.size() + value.size());
    for (std::size_t i = 0; i < t.size();) {
        if (PlaceholderAt(t, i, letter)) {
            result += value;
            i += 2;
        } else {
            result += t[i++];
        }
    }
    return result;
}

MarkedText Escape(std::string_view format) {
    MarkedText result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size() && format[i + 1] == '%') {
            result += kEscapeMarker;
            ++i;
        } else {
            result += static_cast<unsigned char>(format[i]);
        }
    }
    return result;
}

// "%F" or "%E" with the name's part: its first occurrence decides capitals
// ("%F") or small letters ("%f") for all of them.
MarkedText ExpandNamePart(const MarkedText& t, char letter, const std::string& part,
                          const Locale& locale) {
    const std::size_t first = FindPlaceholder(t, letter);
    if (first == MarkedText::npos) return t;
    const bool capitals = t[first + 1] == static_cast<char16_t>(letter - 0x20);
    return ReplacePlaceholder(t, letter,
                              Widen(capitals ? locale.ToUpper(part) : locale.ToLower(part)));
}

}  // namespace

std::string ExpandFormat(std::string_view format, std::string_view name, std::int64_t index,
                         RunningNumber& number, std::string_view dateText,
                         std::string_view timeText, const Locale& locale) {
    MarkedText t = Escape(format);
    t = ExpandNamePart(t, 'f', FileBaseName(name), locale);
    t = ExpandNamePart(t, 'e', FileExtension(name), locale);
    if (FindPlaceholder(t, 'n') != MarkedText::npos) {
        t = ReplacePlaceholder(t, 'n', Widen(number.Text(index)));
    }
    t = ReplacePlaceholder(t, 'd', Widen(dateText));
    t = ReplacePlaceholder(t, 't', Widen(timeText));
    std::string result = Narrow(t);
    if (!result.empty() && result.back() == '.') result.pop_back();
    return result;
}

}  // namespace kestrin
