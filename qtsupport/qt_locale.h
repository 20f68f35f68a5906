#pragma once
// The user's locale through Qt: numbers as QLocale writes them, read digit
// for digit, Unicode case mapping as QString does it.

#include <QLocale>
#include <QString>
#include <array>

#include "engine/locale.h"

namespace kestrin {

class QtLocale : public Locale {
  public:
    // The default QLocale at construction: the system's, unless changed.
    QtLocale();
    explicit QtLocale(const QLocale& locale);

    std::optional<std::string> ReadNumber(std::string_view text) const override;
    std::string ToUpper(std::string_view text) const override;
    std::string ToLower(std::string_view text) const override;
    // ASCII text is mapped straight into out; other text goes through Qt.
    void AppendUpper(std::string_view text, std::string& out) const override;
    void AppendLower(std::string_view text, std::string& out) const override;

  private:
    // How the locale writes numbers, as ReadNumber reads them.
    struct NumberForms {
        std::array<QString, 10> digits;  // the locale's own; ASCII digits are read too
        QString point, group, minus, plus, exponent;
        // Where the locale sets groups apart by a space, any of the spaces
        // that look like it does.
        bool spaceGroups = false;
        // How the digits before the point are grouped, from the right: the
        // last group holds `last` digits, each one before it `higher`, and
        // the first at least `first` and fewer than first + higher.
        int last = 3, higher = 3, first = 1;
    };
    static NumberForms FormsOf(const QLocale& locale);
    // The number written in text, in C notation digit for digit; nothing
    // where the text is not a number as the locale writes it.
    std::optional<std::string> CNotation(QStringView text) const;

    QLocale locale_;
    NumberForms forms_;
};

}  // namespace kestrin
