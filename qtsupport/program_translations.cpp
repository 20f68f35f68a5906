#include "qtsupport/program_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace kestrin {

namespace {

// The direction of the windows: Qt lays them out from right to left where
// the language's translation of this text says "RTL".
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

constexpr char kName[] = "kestrinrenamer";

bool IsEnglish(const QString& language) {
    return language == u"C" || language == u"en" || language.startsWith(u"en-") ||
           language.startsWith(u"en_");
}

}  // namespace

ProgramTranslations::ProgramTranslations(const QLocale& locale, const QString& folder) {
    if (plurals_.load(QStringLiteral("kestrinrenamer_en"), folder))
        QCoreApplication::installTranslator(&plurals_);
    // Under the C locale (LC_ALL, LC_MESSAGES or LANG "C" or "POSIX", or none
    // set) the texts stay as designed, as gettext leaves them: Qt still
    // offers LANGUAGE's languages then.
    if (locale.language() == QLocale::C) return;
    // The first of the person's languages the program has, unless English
    // comes before it.
    for (const QString& language : locale.uiLanguages()) {
        if (IsEnglish(language)) break;
        if (own_.load(QLocale(language), kName, QStringLiteral("_"), folder)) {
            language_ = own_.language();
            break;
        }
    }
    if (language_.isEmpty()) return;
    QCoreApplication::installTranslator(&own_);
    if (qt_.load(QLocale(language_), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

ProgramTranslations::~ProgramTranslations() {
    // The application may have gone first; its translators went with it.
    if (!QCoreApplication::instance()) return;
    for (QTranslator* translator : {&qt_, &own_, &plurals_})
        QCoreApplication::removeTranslator(translator);
}

QString ProgramTranslations::InstalledFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/kestrinrenamer/translations"));
}

}  // namespace kestrin
