#pragma once
// The current date and time as the user's locale writes them, through Qt.

#include <QLocale>
#include <QString>
#include <cstdint>

#include "engine/clock.h"

namespace kestrin {

class QtClock : public Clock {
  public:
    // The default QLocale at construction: the system's, unless changed.
    QtClock();

    std::string DateText() override;
    std::string TimeText() override;

    // The locale's long time form without its time zone: hours, minutes, seconds.
    static QString TimeFormatWithoutZone(const QLocale& locale);
    // A time format without its time zone: every "t" outside quotes dropped,
    // with the brackets and spaces left around it; a day period ("B"), which
    // Qt does not write, becomes AM/PM ("AP").
    static QString TimeFormatWithoutZone(const QString& format);

    // text without the invisible marks of writing direction (U+200E, U+200F,
    // U+061C, the embeddings, overrides and isolates) that some locales put
    // into dates and times: no one can type them into a name again.
    static QString WithoutDirectionMarks(QString text);

  private:
    // Texts are formed again only when the second changes: a preview of many
    // files reads the clock twice per file.
    void Refresh();

    QLocale locale_;
    QString timeFormat_;
    std::int64_t second_ = -1;
    std::string date_;
    std::string time_;
};

}  // namespace kestrin
