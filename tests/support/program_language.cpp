/*
 * Keeps one English translation set for the process and swaps it out while a ProgramLanguage
 * lives, so the two are not held together.
 */
#include "program_language.h"

#include <QCoreApplication>

namespace kestrin::test {

namespace {

std::unique_ptr<ProgramTranslations>& English() {
    static std::unique_ptr<ProgramTranslations> english;
    return english;
}

}  // namespace

void ProgramLanguage::LoadEnglish() {
    English() =
        std::make_unique<ProgramTranslations>(QLocale(QLocale::English), TranslationsFolder());
}

QString TranslationsFolder() { return QStringLiteral(KESTRIN_TRANSLATIONS_DIR); }

// before_ is default-constructed ahead of this body, so it holds the old default locale before
// setDefault replaces it.
ProgramLanguage::ProgramLanguage(const QLocale& locale) {
    English().reset();
    QLocale::setDefault(locale);
    translations_ = std::make_unique<ProgramTranslations>(locale, TranslationsFolder());
}

ProgramLanguage::~ProgramLanguage() {
    translations_.reset();
    QLocale::setDefault(before_);
    LoadEnglish();
}

}  // namespace kestrin::test

namespace {

void LoadProgramEnglish() { kestrin::test::ProgramLanguage::LoadEnglish(); }

}  // namespace

// Qt calls this while constructing the QCoreApplication, hence before tests that need one.
Q_COREAPP_STARTUP_FUNCTION(LoadProgramEnglish)
