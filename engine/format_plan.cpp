/*
 * Parses a rename format once into literal texts and placeholders, then writes each new name by
 * walking those pieces in order. The constructor does all the parsing and sets the flags; Expand
 * only reads them, so one plan serves a whole list of names. Expand itself never looks at
 * stepByStepOnly_, so the caller has to ask StepByStepOnly() first.
 */
#include "engine/format_plan.h"

#include <utility>

#include "engine/file_name_parts.h"

namespace kestrin {
namespace {

bool HoldsPercent(std::string_view text) { return text.find('%') != std::string_view::npos; }

}  // namespace

std::optional<FormatPlan::Part> FormatPlan::PlaceholderPart(char letter) {
    // Setting bit 0x20 folds 'F' (0x46) onto 'f' (0x66); no byte but the two cases of a letter can
    // reach these labels.
    switch (letter | 0x20) {
        case 'f':
            return Part::BaseName;
        case 'e':
            return Part::Extension;
        case 'n':
            return Part::Number;
        case 'd':
            return Part::Date;
        case 't':
            return Part::Time;
        default:
            return std::nullopt;
    }
}

FormatPlan::FormatPlan(std::string_view format) {
    bool baseSeen = false;
    bool extensionSeen = false;
    std::string literal;
    // Whether literal ends in a "%" of the format (not an escaped one).
    bool literalEndsInPercent = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\' && i + 1 < format.size() && format[i + 1] == '%') {
            literal += '%';
            literalEndsInPercent = false;
            ++i;
            continue;
        }
        const std::optional<Part> part =
            c == '%' && i + 1 < format.size() ? PlaceholderPart(format[i + 1]) : std::nullopt;
        // A "%" before any other letter, or at the very end, is plain text: "100%" stays as it is.
        if (!part) {
            literal += c;
            literalEndsInPercent = c == '%';
            continue;
        }
        // The first occurrence of "%F" or "%E" decides capitals or small letters.
        const bool capital = format[i + 1] >= 'A' && format[i + 1] <= 'Z';
        // The exchange runs only for a matching part, so in "%F%f" the first one counts and both
        // are written in capitals.
        if (*part == Part::BaseName && !std::exchange(baseSeen, true)) baseInCapitals_ = capital;
        if (*part == Part::Extension && !std::exchange(extensionSeen, true)) {
            extensionInCapitals_ = capital;
        }
        usesDate_ = usesDate_ || *part == Part::Date;
        usesTime_ = usesTime_ || *part == Part::Time;
        // In "%%F" the first "%" is literal, and a base name starting with "n" would make "%n",
        // which the later number step replaces. This test must come before the flag is reset
        // below.
        if (literalEndsInPercent) stepByStepOnly_ = true;
        if (!literal.empty()) pieces_.push_back({Part::Literal, std::exchange(literal, {})});
        literalEndsInPercent = false;
        pieces_.push_back({*part, {}});
        // Skips the letter; the loop's own step passes the "%".
        ++i;
    }
    if (!literal.empty()) pieces_.push_back({Part::Literal, std::move(literal)});
}

bool FormatPlan::Expand(std::string_view name, std::int64_t index, RunningNumber& number,
                        std::string_view dateText, std::string_view timeText, const Locale& locale,
                        std::string& out) const {
    // Tested before out or number is touched, so a false return leaves both as they were. A date
    // or time the format doesn't use cannot force the slow way.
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
    // Drops a single dot: "x.." becomes "x.".
    if (!out.empty() && out.back() == '.') out.pop_back();
    return true;
}

}  // namespace kestrin
