#include "engine/format_plan.h"

#include "engine/file_name_parts.h"

namespace kestrin {
namespace {

bool HoldsPercent(std::string_view text) { return text.find('%') != std::string_view::npos; }

}  // namespace

FormatPlan::FormatPlan(std::string_view format) {
    bool baseSeen = false;
    bool extensionSeen = false;
    std::string literal;
    // Whether literal ends in a "%" of the format (not an escaped one).
    bool literalEndsInPercent = false;
    auto addPart = [&](Part part) {
        if (literalEndsInPercent) stepByStepOnly_ = true;
        if (!literal.empty()) pieces_.push_back({Part::Literal, std::move(literal)});
        literal.clear();
        literalEndsInPercent = false;
        pieces_.push_back({part, {}});
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\' && i + 1 < format.size() && format[i + 1] == '%') {
            literal += '%';
            literalEndsInPercent = false;
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < format.size()) {
            const char letter = format[i + 1];
            const bool capital = letter >= 'A' && letter <= 'Z';
            switch (letter | 0x20) {
                case 'f':
                    if (!baseSeen) baseInCapitals_ = capital;
                    baseSeen = true;
                    addPart(Part::BaseName);
                    ++i;
                    continue;
                case 'e':
                    if (!extensionSeen) extensionInCapitals_ = capital;
                    extensionSeen = true;
                    addPart(Part::Extension);
                    ++i;
                    continue;
                case 'n':
                    usesNumber_ = true;
                    addPart(Part::Number);
                    ++i;
                    continue;
                case 'd':
                    usesDate_ = true;
                    addPart(Part::Date);
                    ++i;
                    continue;
                case 't':
                    usesTime_ = true;
                    addPart(Part::Time);
                    ++i;
                    continue;
                default:
                    break;
            }
        }
        literal += c;
        literalEndsInPercent = c == '%';
    }
    if (!literal.empty()) pieces_.push_back({Part::Literal, std::move(literal)});
}

bool FormatPlan::Expand(std::string_view name, std::int64_t index, RunningNumber& number,
                        std::string_view dateText, std::string_view timeText, const Locale& locale,
                        std::string& out) const {
    if (HoldsPercent(name) || (usesDate_ && HoldsPercent(dateText)) ||
        (usesTime_ && HoldsPercent(timeText))) {
        return false;
    }
    const FileNameParts parts = SplitFileName(name);
    out.clear();
    for (const Piece& piece : pieces_) {
        switch (piece.part) {
            case Part::Literal:
                out += piece.text;
                break;
            case Part::BaseName:
                baseInCapitals_ ? locale.AppendUpper(parts.base, out)
                                : locale.AppendLower(parts.base, out);
                break;
            case Part::Extension:
                extensionInCapitals_ ? locale.AppendUpper(parts.extension, out)
                                     : locale.AppendLower(parts.extension, out);
                break;
            case Part::Number:
                number.AppendText(index, out);
                break;
            case Part::Date:
                out += dateText;
                break;
            case Part::Time:
                out += timeText;
                break;
        }
    }
    if (!out.empty() && out.back() == '.') out.pop_back();
    return true;
}

}  // namespace kestrin
