#include "qtsupport/qt_clock.h"

#include <QDateTime>

namespace kestrin {

QtClock::QtClock() : locale_(), timeFormat_(TimeFormatWithoutZone(locale_)) {}

QString QtClock::TimeFormatWithoutZone(const QLocale& locale) {
    return TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString QtClock::TimeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    QChar last;
    for (const QChar c : format) {
        if (c == u'\'') quoted = !quoted;
        if (quoted) {
            result += c;
        } else if (c == u'B') {
            // The day's period ("B", "BBBB": Taiwan's 12-hour clock) is no
            // letter of Qt's formats and would stand as a "B"; it becomes
            // the morning or afternoon of AP.
            if (last != u'B') result += QStringLiteral("AP");
        } else if (c != u't') {
            result += c;
        }
        last = quoted ? QChar() : c;
    }
    // Brackets that held the zone alone are left empty.
    for (const QLatin1String empty :
         {QLatin1String("()"), QLatin1String("( )"), QLatin1String("[]"), QLatin1String("[ ]")})
        result.remove(empty);
    return result.simplified();
}

QString QtClock::WithoutDirectionMarks(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

void QtClock::Refresh() {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t second = now >= 0 ? now / 1000 : (now - 999) / 1000;
    if (second == second_) return;
    second_ = second;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
    date_ =
        WithoutDirectionMarks(locale_.toString(local.date(), QLocale::ShortFormat)).toStdString();
    time_ = WithoutDirectionMarks(locale_.toString(local.time(), timeFormat_)).toStdString();
}

std::string QtClock::DateText() {
    Refresh();
    return date_;
}

std::string QtClock::TimeText() {
    Refresh();
    return time_;
}

}  // namespace kestrin
