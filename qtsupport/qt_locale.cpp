#include "qtsupport/qt_locale.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>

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

// The spaces that look alike between groups of digits: a plain space, a
// no-break space and a narrow one.
bool IsGroupSpace(QChar c) { return c == u' ' || c == u'\u00a0' || c == u'\u202f'; }

// How many characters text holds, a surrogate pair counted once.
int CodePoints(QStringView text) {
    int count = 0;
    for (const QChar c : text) count += c.isLowSurrogate() ? 0 : 1;
    return count;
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

QtLocale::QtLocale() : QtLocale(QLocale()) {}

QtLocale::QtLocale(const QLocale& locale) : locale_(locale), forms_(FormsOf(locale)) {}

QtLocale::NumberForms QtLocale::FormsOf(const QLocale& locale) {
    NumberForms forms;
    // As the locale writes numbers with all it has: the C locale, for one,
    // leaves its groups out unless asked.
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions);
    for (int d = 0; d < 10; ++d) forms.digits[static_cast<std::size_t>(d)] = writer.toString(d);
    forms.point = locale.decimalPoint();
    if (!locale.numberOptions().testFlag(QLocale::RejectGroupSeparator))
        forms.group = locale.groupSeparator();
    forms.minus = locale.negativeSign();
    forms.plus = locale.positiveSign();
    forms.exponent = locale.exponential();
    forms.spaceGroups = forms.group.size() == 1 && IsGroupSpace(forms.group[0]);
    if (forms.group.isEmpty()) return forms;

    // The groups of a number of 19 digits, and the fewest digits a first
    // group takes: those of the shortest number written with a group.
    const QStringList groups = writer.toString(Q_INT64_C(1000000000000000000)).split(forms.group);
    if (groups.size() < 2) return forms;
    forms.last = CodePoints(groups.back());
    forms.higher = groups.size() > 2 ? CodePoints(groups[groups.size() - 2]) : forms.last;
    qint64 number = 1;
    for (int digits = 1; digits < 19; ++digits, number *= 10) {
        if (writer.toString(number).contains(forms.group)) {
            forms.first = std::max(1, digits - forms.last);
            break;
        }
    }
    return forms;
}

std::optional<std::string> QtLocale::ReadNumber(std::string_view text) const {
    const QString written =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    return CNotation(written);
}

std::optional<std::string> QtLocale::CNotation(QStringView text) const {
    // Read by its digits alone, and checked by its form: no binary number
    // comes between, so that no size of number is misjudged, however large
    // or small.
    const NumberForms& forms = forms_;
    qsizetype i = 0;
    // The length of piece where it stands at i, or 0.
    const auto at = [&](const QString& piece, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
        return !piece.isEmpty() && text.sliced(i).startsWith(piece, cs) ? piece.size() : 0;
    };
    const auto atChar = [&](char16_t c) { return i < text.size() && text[i] == c; };
    std::string result;
    // A digit, ASCII or the locale's, taken into result.
    const auto digit = [&] {
        if (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            result += static_cast<char>(text[i++].unicode());
            return true;
        }
        for (std::size_t d = 0; d < forms.digits.size(); ++d) {
            if (const qsizetype n = at(forms.digits[d])) {
                result += static_cast<char>('0' + d);
                i += n;
                return true;
            }
        }
        return false;
    };
    // A sign, the locale's or ASCII's (and the minus sign of Unicode).
    const auto sign = [&] {
        if (const qsizetype n = at(forms.minus)) {
            result += '-';
            i += n;
        } else if (atChar(u'-') || atChar(u'\u2212')) {
            result += '-';
            ++i;
        } else if (const qsizetype p = at(forms.plus)) {
            i += p;
        } else if (atChar(u'+')) {
            ++i;
        }
    };
    const auto group = [&]() -> qsizetype {
        if (const qsizetype n = at(forms.group)) return n;
        return forms.spaceGroups && i < text.size() && IsGroupSpace(text[i]) ? 1 : 0;
    };

    sign();
    // The whole part, its groups where the locale sets them.
    qsizetype digits = 0, inGroup = 0, groups = 0;
    for (;;) {
        if (digit()) {
            ++digits;
            ++inGroup;
            continue;
        }
        const qsizetype n = inGroup > 0 ? group() : 0;
        if (n == 0) break;
        const bool fits = groups == 0
                              ? inGroup >= forms.first && inGroup < forms.first + forms.higher
                              : inGroup == forms.higher;
        if (!fits) return std::nullopt;
        ++groups;
        inGroup = 0;
        i += n;
    }
    if (groups > 0 && inGroup != forms.last) return std::nullopt;
    if (const qsizetype n = at(forms.point)) {
        result += '.';
        i += n;
        while (digit()) ++digits;
    }
    if (digits == 0) return std::nullopt;
    qsizetype exponent = at(forms.exponent, Qt::CaseInsensitive);
    if (exponent == 0 && (atChar(u'e') || atChar(u'E'))) exponent = 1;
    if (exponent > 0) {
        result += 'e';
        i += exponent;
        sign();
        qsizetype exponentDigits = 0;
        while (digit()) ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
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
