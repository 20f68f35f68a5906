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
    // The number written in text as the user's locale writes numbers, or
    // nothing when the text is not a number. Fractions are kept.
    virtual std::optional<double> ReadNumber(std::string_view text) const = 0;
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
