#pragma once
// The window tests run in the program's English, its plural forms loaded as
// the program loads them; a test that looks at another language holds a
// ProgramLanguage for its time.

#include <QLocale>
#include <memory>

#include "qtsupport/program_translations.h"

namespace kestrin::test {

// The compiled translations of the build tree.
QString TranslationsFolder();

// The program's and Qt's translations for locale, and locale the default,
// until it goes; then English again.
class ProgramLanguage {
  public:
    explicit ProgramLanguage(const QLocale& locale);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    QString Language() const { return translations_->Language(); }

    // The program's English: loaded before the first test.
    static void LoadEnglish();

  private:
    QLocale before_;
    std::unique_ptr<ProgramTranslations> translations_;
};

}  // namespace kestrin::test
