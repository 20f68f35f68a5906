#pragma once
// The program in the person's own language: its own translations and Qt's
// (the buttons of message boxes, the folder chooser), chosen by the locale's
// languages, in the order the person prefers them.

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace kestrin {

class ProgramTranslations {
  public:
    // Loads the translations for locale from folder (the program's .qm
    // files) and from Qt's own folder, and installs them in the
    // application, which must exist. English needs no translation but the
    // forms of its plurals, which are always loaded, beneath the language;
    // the C locale stays English whatever languages it lists.
    ProgramTranslations(const QLocale& locale, const QString& folder);
    // Removes them again.
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // The language the program's texts were found in ("de_DE", "pt_BR"), or
    // empty where they stay English.
    QString Language() const { return language_; }

    // Where an installed program keeps its translations: the share folder
    // beside its bin folder.
    static QString InstalledFolder();

  private:
    QTranslator plurals_, own_, qt_;
    QString language_;
};

}  // namespace kestrin
