#pragma once
// The user's locale through Qt: numbers as QLocale reads them, Unicode case
// mapping as QString does it.

#include <QLocale>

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
    // A number the locale has read, written in C notation character for
    // character; nothing for a character of a form it does not know.
    std::optional<std::string> CNotation(const QString& number) const;

    QLocale locale_;
};

}  // namespace kestrin
