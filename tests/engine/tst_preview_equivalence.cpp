// Random cases checked against the plain ways of doing the same: the preview
// against ExpandFormat name by name with its marks counted in a map, and the
// name order against a comparison that looks at one byte at a time.
//
// The cases come from a fixed seed; KESTRIN_SEED=N runs others. A failure
// names its seed, its case and everything the case was made of.

#include <QTest>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/format_expansion.h"
#include "engine/format_plan.h"
#include "engine/name_order.h"
#include "engine/preview_build.h"
#include "tests/support/fake_text_services.h"

using namespace kestrin;

namespace {

constexpr std::uint32_t kDefaultSeed = 20261222;

// Draws from a std::mt19937, whose numbers every standard library gives
// alike, reduced by hand, so a seed gives the same cases anywhere.
class Random {
  public:
    Random(std::uint32_t seed, std::uint32_t stream) {
        std::seed_seq sequence{seed, stream};
        engine_.seed(sequence);
    }
    std::size_t Below(std::size_t n) { return engine_() % n; }
    bool Percent(unsigned p) { return Below(100) < p; }
    template <std::size_t N>
    std::string_view Any(const std::string_view (&pool)[N]) {
        return pool[Below(N)];
    }

  private:
    std::mt19937 engine_;
};

// The text as a C string literal, so a failing case can be pasted back.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    bool afterHexEscape = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // "\xc3" "a" must not read as "\xc3a".
        if (afterHexEscape && std::isxdigit(u)) quoted += "\"\"";
        afterHexEscape = false;
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20 || u >= 0x7f) {
            quoted += "\\x";
            quoted += kHex[u >> 4];
            quoted += kHex[u & 0xf];
            afterHexEscape = true;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Quoted(const std::vector<std::string>& texts) {
    std::string list = "{";
    for (std::size_t i = 0; i < texts.size(); ++i) list += (i ? ", " : "") + Quoted(texts[i]);
    return list + "}";
}

// A locale that also knows the capital of "é", so a preview that maps case
// by itself instead of asking the locale shows.
class AccentLocale : public testing::AsciiLocale {
  public:
    std::string ToUpper(std::string_view text) const override {
        return Swapped(AsciiLocale::ToUpper(text), '\xa9', '\x89');
    }
    std::string ToLower(std::string_view text) const override {
        return Swapped(AsciiLocale::ToLower(text), '\x89', '\xa9');
    }

  private:
    // "\xc3" + from becomes "\xc3" + to.
    static std::string Swapped(std::string text, char from, char to) {
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (text[i - 1] == '\xc3' && text[i] == from) text[i] = to;
        }
        return text;
    }
};

// ---- Random previews ------------------------------------------------------

struct PreviewCase {
    std::string format;
    std::vector<std::string> names;
    NumSetting settings;
    std::string date, time;
    bool accentLocale = false;
    // The rules of the folder the names are for.
    NamingRules rules = kPlatformRules;
};

constexpr NamingRules kAllRules[] = {NamingRules::Posix, NamingRules::Windows,
                                     NamingRules::MemoryCard};

const char* RulesName(NamingRules rules) {
    switch (rules) {
        case NamingRules::Posix:
            return "POSIX";
        case NamingRules::Windows:
            return "Windows";
        case NamingRules::MemoryCard:
            return "memory card";
    }
    return "";
}

// Small pools, so that "%" meets the placeholder letters, dots meet the ends
// of names and names repeat, often.
constexpr std::string_view kPlaceholders[] = {"%f", "%F", "%e", "%E", "%n",
                                              "%N", "%d", "%D", "%t", "%T"};
// Every "%" of these is escaped.
constexpr std::string_view kFormatLiterals[] = {
    "a", "B", "x", ".", "..",       "_",        "-",    " ",   ":",  "f",    "e",   "n",
    "d", "t", "E", "N", "\xc3\xa9", "\xc3\x89", "\xff", "\\%", "\\", "\\\\", "\\%f"};
// A "%" that is no placeholder, some right before one.
constexpr std::string_view kLonePercents[] = {"%",   "%%",  "%x",  "%1", "%%f",
                                              "%%E", "%%n", "%%d", "%%T"};
constexpr std::string_view kNamePieces[] = {
    "a", "A", "b", "B",  "f",        "F",        "e",    "E",    "n", "N", "d", "D",
    "t", "T", ".", "..", "\xc3\xa9", "\xc3\x89", "\xff", "\xc3", "1", "_", " ", "\\"};
constexpr std::string_view kPercentPieces[] = {"%",  "%f", "%F", "%e", "%E", "%n",
                                               "%N", "%d", "%D", "%t", "%T"};
constexpr std::string_view kNameStarts[] = {"f", "e", "n", "d", "t", "F", "E", "N", "D", "T"};
constexpr std::string_view kReadableSettings[] = {"1",   "0",    "2",  "-3",    "7",
                                                  "2.5", "-2.5", "12", "32767", "-32768"};
constexpr std::string_view kReadableLengths[] = {"1", "0", "3", "-2", "5", "2.5"};
constexpr std::string_view kUnreadableSettings[] = {"x", "", "40000", "nan", "-32769", "1,5"};
constexpr std::string_view kDates[] = {"1%t", "%d", "%", "a%", "", "D", "%f", "%N", "x.", "."};
constexpr std::string_view kTimes[] = {"%t", "%d", "1%t", "%", "", "T", "/", "10%", "\\?%d"};

std::string RandomFormat(Random& random) {
    std::string format;
    const bool withoutPlaceholders = random.Percent(15);
    const std::size_t pieces = random.Below(8);
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t kind = withoutPlaceholders ? 0 : random.Below(20);
        format += kind >= 11  ? random.Any(kPlaceholders)
                  : kind >= 8 ? random.Any(kLonePercents)
                              : random.Any(kFormatLiterals);
    }
    if (random.Percent(15)) format += '.';
    if (random.Percent(10)) format += '%';
    if (random.Percent(4)) format += '\\';
    return format;
}

std::string RandomName(Random& random) {
    if (random.Percent(3)) return {};
    std::string name;
    if (random.Percent(12)) name += '.';
    if (random.Percent(20)) name += random.Any(kNameStarts);
    // Half the names bring no "%", and take the one-pass way.
    const unsigned percent = random.Percent(50) ? 0 : 35;
    const std::size_t pieces = random.Below(6);
    for (std::size_t i = 0; i < pieces; ++i) {
        name += random.Percent(percent) ? random.Any(kPercentPieces) : random.Any(kNamePieces);
    }
    if (random.Percent(10)) name += '.';
    if (percent && random.Percent(15)) name += '%';
    return name;
}

// The name with some of its ASCII letters in the other case.
std::string OtherCase(Random& random, std::string name) {
    for (char& c : name) {
        if (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && random.Percent(50)) c ^= 0x20;
    }
    return name;
}

std::string RandomSetting(Random& random, bool length) {
    if (random.Percent(8)) return std::string(random.Any(kUnreadableSettings));
    if (length && random.Percent(2)) return "300";  // names longer than a file name may be
    return std::string(length ? random.Any(kReadableLengths) : random.Any(kReadableSettings));
}

PreviewCase RandomPreviewCase(Random& random, std::size_t maxNames, std::size_t maxDistinct) {
    PreviewCase c;
    c.format = RandomFormat(random);
    // A few distinct names, repeated and in other cases, so new names collide.
    std::vector<std::string> distinct(1 + random.Below(maxDistinct));
    for (std::string& name : distinct) name = RandomName(random);
    c.names.resize(random.Percent(2) ? 0 : 1 + random.Below(maxNames));
    for (std::string& name : c.names) {
        name = distinct[random.Below(distinct.size())];
        if (random.Percent(25)) name = OtherCase(random, name);
    }
    c.settings = {RandomSetting(random, false), RandomSetting(random, false),
                  RandomSetting(random, true)};
    const bool slashes = random.Percent(50);
    c.date = random.Percent(60) ? (slashes ? "22/12/2026" : "2026-12-22")
                                : std::string(random.Any(kDates));
    c.time =
        random.Percent(60) ? (slashes ? "10:00:00" : "10.00.00") : std::string(random.Any(kTimes));
    c.accentLocale = random.Percent(30);
    c.rules = kAllRules[random.Below(std::size(kAllRules))];
    return c;
}

std::string Describe(const PreviewCase& c) {
    return "format " + Quoted(c.format) + "\nnames " + Quoted(c.names) + "\nstart " +
           Quoted(c.settings.start) + ", step " + Quoted(c.settings.step) + ", num len " +
           Quoted(c.settings.numLen) + "\ndate " + Quoted(c.date) + ", time " + Quoted(c.time) +
           "\nlocale " + (c.accentLocale ? "with \"\xc3\xa9\"" : "ASCII") + ", rules " +
           RulesName(c.rules) + "\n";
}

std::string ErrorText(const std::optional<NumSettingError>& error) {
    if (!error) return "complete";
    std::string text = "error in ";
    switch (error->Setting()) {
        case NumSettingName::Start:
            text += "Start";
            break;
        case NumSettingName::Step:
            text += "Step";
            break;
        case NumSettingName::NumLen:
            text += "Num Len";
            break;
    }
    switch (error->Problem()) {
        case NumSettingProblem::Empty:
            return text + ": empty";
        case NumSettingProblem::NotANumber:
            return text + ": not a number";
        case NumSettingProblem::OutOfRange:
            return text + ": out of range";
    }
    return text;
}

struct NameByName {
    std::vector<std::string> names;
    std::optional<NumSettingError> error;
};

// Each name expanded alone, with the clock's texts as the rules make them.
NameByName ExpandNameByName(const PreviewCase& c, const Locale& locale) {
    NameByName result;
    const std::string date = UsableClockText(c.date, c.rules);
    const std::string time = UsableClockText(c.time, c.rules);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        // A number of its own for every name: each reads the settings anew.
        RunningNumber number(c.settings, locale);
        try {
            result.names.push_back(ExpandFormat(c.format, c.names[i], static_cast<std::int64_t>(i),
                                                number, date, time, locale));
        } catch (const NumSettingError& error) {
            result.names.clear();
            result.error = error;
            break;
        }
    }
    return result;
}

// One character a name: '1' for a name marked, '0' for one not.
struct Marks {
    std::string collides, unusable;
    bool operator==(const Marks&) const = default;
};

Marks CountedMarks(const std::vector<std::string>& names, const Locale& locale, NamingRules rules) {
    auto key = [&](const std::string& name) {
        return rules == NamingRules::Windows ? locale.ToUpper(name) : name;
    };
    std::map<std::string, int> count;
    for (const std::string& name : names) ++count[key(name)];
    Marks marks;
    for (const std::string& name : names) {
        marks.collides += count[key(name)] > 1 ? '1' : '0';
        marks.unusable += UnusableNameReason(name, rules).empty() ? '0' : '1';
    }
    return marks;
}

Marks MarksOf(const std::vector<NewNameCheck>& checks) {
    Marks marks;
    for (const NewNameCheck& check : checks) {
        marks.collides += check.collides ? '1' : '0';
        marks.unusable += check.Usable() ? '0' : '1';
    }
    return marks;
}

std::string MarksDifference(const char* what, const Marks& got, const Marks& counted) {
    if (got == counted) return {};
    return std::string(what) + ": collides " + got.collides + ", unusable " + got.unusable +
           "; counted: collides " + counted.collides + ", unusable " + counted.unusable + "\n";
}

// What differs between the preview and the names expanded one by one; empty
// when nothing does.
std::string PreviewDifference(const PreviewCase& c, const Locale& locale,
                              const NameByName& expected) {
    testing::FixedClock clock(c.date, c.time);
    const PreviewResult preview =
        BuildPreviewNames(NameList(c.names), c.format, c.settings, clock, locale, c.rules);

    if (ErrorText(preview.error) != ErrorText(expected.error)) {
        return "preview: " + ErrorText(preview.error) +
               "\nname by name: " + ErrorText(expected.error) + "\n";
    }
    if (preview.error) {
        if (!preview.newNames.empty()) return "a stopped preview still holds names\n";
        return {};
    }
    const std::vector<std::string> got = preview.newNames.Strings();
    if (got != expected.names) {
        return "preview: " + Quoted(got) + "\nname by name: " + Quoted(expected.names) + "\n";
    }
    const Marks counted = CountedMarks(expected.names, locale, c.rules);
    std::string wrong = MarksDifference("preview", MarksOf(preview.checks), counted);
    if (preview.HasDuplicates() != (counted.collides.find('1') != std::string::npos)) {
        wrong +=
            "HasDuplicates() says " + std::string(preview.HasDuplicates() ? "yes" : "no") + "\n";
    }
    for (const NamingRules rules : kAllRules) {
        wrong += MarksDifference(RulesName(rules),
                                 MarksOf(CheckNewNames(preview.newNames, locale, rules)),
                                 CountedMarks(expected.names, locale, rules));
    }
    return wrong;
}

bool AnyUnreadable(const NumSetting& settings, const Locale& locale) {
    try {
        ReadNumSetting(settings.start, NumSettingName::Start, locale);
        ReadNumSetting(settings.step, NumSettingName::Step, locale);
        ReadNumSetting(settings.numLen, NumSettingName::NumLen, locale);
    } catch (const NumSettingError&) {
        return true;
    }
    return false;
}

// ---- Random names in order ------------------------------------------------

// The order of NameOrderLess, one byte at a time.
bool ByteByByteLess(std::string_view a, std::string_view b) {
    auto folded = [](char c) {
        unsigned u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') u += 'a' - 'A';
        return u;
    };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto ua = static_cast<unsigned char>(a[i]);
        const auto ub = static_cast<unsigned char>(b[i]);
        if (ua != ub) return ua < ub;
    }
    return false;
}

// Letters in both cases, bytes on either side of 'A'..'Z' and of 'a'..'z',
// and bytes with the high bit set, among them 'A' and 'Z' with it ("\xc1",
// "\xda"), which must not fold.
constexpr char kOrderAlphabet[] = {'a', 'A', 'b', 'B', 'z', 'Z',    '_',    '.',    '@',    '[',
                                   '`', '{', '0', '1', '9', '\xc3', '\xa9', '\xc1', '\xda', '\xe1'};

// Bytes from the first letters of kOrderAlphabet.
std::string RandomOrderText(Random& random, std::size_t length, std::size_t letters) {
    std::string text(length, '\0');
    for (char& c : text) c = kOrderAlphabet[random.Below(letters)];
    return text;
}

// Names of 0..40 bytes, most sharing one of a few long beginnings, so that
// they first differ on either side of the eight-byte words and of the
// sixteen bytes of the sort's keys. Some lists are long, and some end their
// names with only the first few bytes of the alphabet ("a" and "A" fold
// alike), so that many names fall into one bucket of the sort's key bytes,
// level after level.
std::vector<std::string> RandomOrderNames(Random& random) {
    std::vector<std::string> beginnings(1 + random.Below(3));
    for (std::string& beginning : beginnings) {
        beginning = RandomOrderText(random, random.Below(33), sizeof kOrderAlphabet);
    }
    static constexpr std::size_t kEndAlphabets[] = {2, 4, 6, sizeof kOrderAlphabet};
    const std::size_t endAlphabet = kEndAlphabets[random.Below(std::size(kEndAlphabets))];
    std::vector<std::string> names(random.Percent(75) ? random.Below(50) : 50 + random.Below(250));
    for (std::string& name : names) {
        if (random.Percent(15)) {
            name = RandomOrderText(random, random.Below(41), sizeof kOrderAlphabet);
            continue;
        }
        std::string beginning = beginnings[random.Below(beginnings.size())];
        beginning.resize(beginning.size() -
                         random.Below(std::min<std::size_t>(beginning.size(), 3) + 1));
        if (random.Percent(30)) beginning = OtherCase(random, beginning);
        name =
            beginning + RandomOrderText(random, random.Below(41 - beginning.size()), endAlphabet);
    }
    return names;
}

}  // namespace

class PreviewEquivalenceTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void previewMatchesNameByName_data();
    void previewMatchesNameByName();
    void nameOrderMatchesByteByByte();

  private:
    std::uint32_t seed_ = kDefaultSeed;
};

void PreviewEquivalenceTest::initTestCase() {
    if (const char* given = std::getenv("KESTRIN_SEED")) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(given, &end, 10);
        QVERIFY2(*given != '\0' && *end == '\0', "KESTRIN_SEED is not a number");
        seed_ = static_cast<std::uint32_t>(value);
    }
    qInfo("seed %u (KESTRIN_SEED=%u repeats it)", seed_, seed_);
}

void PreviewEquivalenceTest::previewMatchesNameByName_data() {
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("maxNames");
    QTest::addColumn<int>("maxDistinct");
    QTest::newRow("few names") << 1 << 3000 << 4 << 3;
    // Enough names that the table of new names fills beyond its first sixteen slots.
    QTest::newRow("many names") << 2 << 150 << 80 << 40;
}

void PreviewEquivalenceTest::previewMatchesNameByName() {
    QFETCH(int, stream);
    QFETCH(int, cases);
    QFETCH(int, maxNames);
    QFETCH(int, maxDistinct);
    const testing::AsciiLocale ascii;
    const AccentLocale accent;
    Random random(seed_, static_cast<std::uint32_t>(stream));
    // How often the cases met what the random pools are there for.
    int stopped = 0, unreadableUnused = 0, collided = 0, unusable = 0, percentBeforePlaceholder = 0,
        percentInName = 0;
    for (int n = 0; n < cases; ++n) {
        const PreviewCase c =
            RandomPreviewCase(random, std::size_t(maxNames), std::size_t(maxDistinct));
        const Locale& locale = c.accentLocale ? static_cast<const Locale&>(accent) : ascii;
        const NameByName expected = ExpandNameByName(c, locale);
        const std::string wrong = PreviewDifference(c, locale, expected);
        if (!wrong.empty()) {
            const std::string message = "seed " + std::to_string(seed_) + ", case " +
                                        std::to_string(n) + "\n" + Describe(c) + wrong;
            QFAIL(message.c_str());
        }

        if (expected.error) {
            ++stopped;
        } else if (AnyUnreadable(c.settings, locale)) {
            ++unreadableUnused;
        }
        const Marks marks = CountedMarks(expected.names, locale, c.rules);
        collided += marks.collides.find('1') != std::string::npos;
        unusable += marks.unusable.find('1') != std::string::npos;
        percentBeforePlaceholder += FormatPlan(c.format).StepByStepOnly() && !c.names.empty();
        percentInName += std::any_of(c.names.begin(), c.names.end(), [](const std::string& name) {
            return name.find('%') != std::string::npos;
        });
    }
    const std::string reached = "stopped " + std::to_string(stopped) + ", unreadable but unused " +
                                std::to_string(unreadableUnused) + ", collided " +
                                std::to_string(collided) + ", unusable " +
                                std::to_string(unusable) + ", \"%\" before a placeholder " +
                                std::to_string(percentBeforePlaceholder) + ", \"%\" in a name " +
                                std::to_string(percentInName);
    QVERIFY2(stopped && unreadableUnused && collided && unusable && percentBeforePlaceholder &&
                 percentInName,
             ("the random cases miss what they are for: " + reached).c_str());
}

void PreviewEquivalenceTest::nameOrderMatchesByteByByte() {
    Random random(seed_, 3);
    for (int n = 0; n < 400; ++n) {
        const std::vector<std::string> names = RandomOrderNames(random);
        auto context = [&] {
            return "seed " + std::to_string(seed_) + ", list " + std::to_string(n) + ": " +
                   Quoted(names) + "\n";
        };

        NameList list(names);
        SortInNameOrder(list);
        const std::vector<std::string> sorted = list.Strings();
        const auto unordered = std::is_sorted_until(sorted.begin(), sorted.end(), ByteByByteLess);
        if (unordered != sorted.end()) {
            QFAIL((context() + "sorted with " + Quoted(*unordered) + " after " +
                   Quoted(*(unordered - 1)))
                      .c_str());
        }
        std::vector<std::string> given = names, kept = sorted;
        std::sort(given.begin(), given.end());
        std::sort(kept.begin(), kept.end());
        if (given != kept) QFAIL((context() + "sorted into " + Quoted(sorted)).c_str());

        // The same names in pieces, each sorted, then merged, as the listing
        // does with the batches it reads.
        std::vector<NameList> pieces(1 + random.Below(5));
        for (const std::string& name : names) pieces[random.Below(pieces.size())].PushBack(name);
        for (NameList& piece : pieces) SortInNameOrder(piece);
        const std::vector<std::string> merged = MergeInNameOrder(pieces).Strings();
        if (merged != sorted) {
            QFAIL((context() + "merged from " + std::to_string(pieces.size()) + " pieces into " +
                   Quoted(merged))
                      .c_str());
        }

        if (names.empty()) continue;
        for (int k = 0; k < 40; ++k) {
            const std::string& a = names[random.Below(names.size())];
            // Another name, the same one, or the same in other letter case.
            const std::size_t how = random.Below(4);
            const std::string b = how == 0   ? a
                                  : how == 1 ? OtherCase(random, a)
                                             : names[random.Below(names.size())];
            for (const auto& [x, y] : {std::pair(&a, &b), std::pair(&b, &a)}) {
                if (NameOrderLess(*x, *y) != ByteByByteLess(*x, *y)) {
                    QFAIL((context() + "NameOrderLess(" + Quoted(*x) + ", " + Quoted(*y) + ") is " +
                           (NameOrderLess(*x, *y) ? "true" : "false"))
                              .c_str());
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(PreviewEquivalenceTest)
#include "tst_preview_equivalence.moc"
