#include "qtsupport/qt_locale.h"

#include <QString>
#include <QStringView>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/utf8.h"

namespace kestrin {
namespace {

// Adds one code point to text as UTF-16.
void AppendCodePoint(char32_t code, QString& text) {
    if (QChar::requiresSurrogates(code)) {
        text += QChar(QChar::highSurrogate(code));
        text += QChar(QChar::lowSurrogate(code));
    } else {
        text += QChar(static_cast<char16_t>(code));
    }
}

// Applies map to every run of valid UTF-8 and keeps every other byte as it is,
// so a name that is not valid UTF-8 keeps its exact bytes where it cannot be mapped.
// Each run is decoded here, code point for code point: Qt's UTF-8 decoding
// takes a U+FEFF at the start of a text for a byte-order mark and drops it,
// and a name keeps every character that has no case.
template <typename AsciiMap, typename QtMap>
std::string MapText(std::string_view text, AsciiMap ascii, QtMap qt) {
    std::string result;
    result.reserve(text.size());
    std::size_t runStart = 0;
    bool runIsAscii = true;
    QString run;
    auto flush = [&](std::size_t end) {
        if (runIsAscii) {
            for (const char c : text.substr(runStart, end - runStart)) result += ascii(c);
        } else {
            const QByteArray mapped = qt(run).toUtf8();
            result.append(mapped.constData(), static_cast<std::size_t>(mapped.size()));
        }
        run.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(text.substr(i), code);
        if (length == 0) {
            flush(i);
            result += text[i];
            runStart = ++i;
            runIsAscii = true;
            continue;
        }
        if (length > 1) runIsAscii = false;
        AppendCodePoint(code, run);
        i += length;
    }
    flush(text.size());
    return result;
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Appends text with every byte from first to last moved by shift.
void AppendAsciiMapped(std::string_view text, char first, char last, int shift, std::string& out) {
    const std::size_t at = out.size();
    out.append(text);
    for (std::size_t i = at; i < out.size(); ++i) {
        const char c = out[i];
        if (c >= first && c <= last) out[i] = static_cast<char>(c + shift);
    }
}

}  // namespace

QtLocale::QtLocale() : locale_() {}

QtLocale::QtLocale(const QLocale& locale) : locale_(locale) {}

std::optional<std::string> QtLocale::ReadNumber(std::string_view text) const {
    const QString written =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    // The locale decides what is a number; the digits come from the text
    // itself, so that no binary fraction rounds them first.
    bool ok = false;
    const double value = locale_.toDouble(written, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    if (std::optional<std::string> digits = CNotation(written)) return digits;
    // A form the above does not know: the shortest text of the value.
    char shortest[32];
    const auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, value);
    return std::string(shortest, end);
}

std::optional<std::string> QtLocale::CNotation(const QString& number) const {
    const QString point = locale_.decimalPoint();
    const QString group = locale_.groupSeparator();
    const QString minus = locale_.negativeSign();
    const QString plus = locale_.positiveSign();
    const QString exponent = locale_.exponential();
    // Where groups are set apart by a space of some width, any space does.
    const bool spaceGroups = group.size() == 1 && group[0].isSpace();
    const auto at = [&](qsizetype i, const QString& piece, Qt::CaseSensitivity cs) {
        return !piece.isEmpty() && QStringView(number).mid(i).startsWith(piece, cs);
    };
    std::string result;
    for (qsizetype i = 0; i < number.size();) {
        const QChar c = number[i];
        if (c.digitValue() >= 0) {
            result += static_cast<char>('0' + c.digitValue());
            ++i;
        } else if (at(i, point, Qt::CaseSensitive)) {
            result += '.';
            i += point.size();
        } else if (at(i, group, Qt::CaseSensitive) || (spaceGroups && c.isSpace())) {
            i += spaceGroups && c.isSpace() ? 1 : group.size();
        } else if (at(i, minus, Qt::CaseSensitive) || c == u'-' || c == u'\u2212') {
            result += '-';
            i += at(i, minus, Qt::CaseSensitive) ? minus.size() : 1;
        } else if (at(i, plus, Qt::CaseSensitive) || c == u'+') {
            i += at(i, plus, Qt::CaseSensitive) ? plus.size() : 1;
        } else if (at(i, exponent, Qt::CaseInsensitive) || c == u'e' || c == u'E') {
            result += 'e';
            i += at(i, exponent, Qt::CaseInsensitive) ? exponent.size() : 1;
        } else {
            return std::nullopt;
        }
    }
    // Only what C reads as a number whole.
    double check = 0;
    const auto [end, ec] = std::from_chars(result.data(), result.data() + result.size(), check);
    if ((ec != std::errc() && ec != std::errc::result_out_of_range) ||
        end != result.data() + result.size()) {
        return std::nullopt;
    }
    return result;
}

std::string QtLocale::ToUpper(std::string_view text) const {
    return MapText(
        text, [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; },
        [](const QString& s) { return s.toUpper(); });
}

std::string QtLocale::ToLower(std::string_view text) const {
    return MapText(
        text, [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; },
        [](const QString& s) { return s.toLower(); });
}

void QtLocale::AppendUpper(std::string_view text, std::string& out) const {
    if (IsAscii(text)) return AppendAsciiMapped(text, 'a', 'z', -0x20, out);
    out += ToUpper(text);
}

void QtLocale::AppendLower(std::string_view text, std::string& out) const {
    if (IsAscii(text)) return AppendAsciiMapped(text, 'A', 'Z', 0x20, out);
    out += ToLower(text);
}

}  // namespace kestrin
