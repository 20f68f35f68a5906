#pragma once
// What the naming engine needs of the user's locale. The program supplies a
// Qt-backed implementation; tests supply their own.

#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

class Locale {
  public:
    virtual ~Locale() = default;
    // The number written in text as the user's locale writes numbers, in C
    // notation with every digit the text holds, however large or small the
    // number (no binary number may come between): an optional sign, ASCII
    // digits with an optional "." among them, an optional exponent ("e" and
    // a whole number), e.g. "-1234.50000000000000001" for "-1.234,50000000000000001"
    // in German. Nothing when the text is not a number.
    virtual std::optional<std::string> ReadNumber(std::string_view text) const = 0;
    // The text in capitals / small letters. Bytes that are not valid UTF-8
    // must come back unchanged.
    virtual std::string ToUpper(std::string_view text) const = 0;
    virtual std::string ToLower(std::string_view text) const = 0;
    // The same, added to the end of out. An implementation may do this
    // without a string of its own; the result must be that of ToUpper/ToLower.
    virtual void AppendUpper(std::string_view text, std::string& out) const {
        out += ToUpper(text);
    }
    virtual void AppendLower(std::string_view text, std::string& out) const {
        out += ToLower(text);
    }
};

}  // namespace kestrin
