/*
 * Mirrors rectangles and alignments by the widget's own direction, and marks texts by the
 * application's. Input is the left-to-right design: a rectangle already mirrored would be flipped
 * back. Texts are judged by their characters of strong direction; digits and spaces count for
 * neither side.
 */
#include "ui/reading_direction.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

namespace kestrin {

namespace {

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool HasLeftToRightLetter(const QString& text) {
    for (const QChar c : text) {
        if (c.direction() == QChar::DirL) return true;
    }
    return false;
}

bool HasRightToLeftLetter(const QString& text) {
    for (const QChar c : text) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return true;
    }
    return false;
}

}  // namespace

QRect InReadingDirection(const QWidget* widget, const QRect& leftToRight) {
    const QWidget* parent = widget->parentWidget();
    if (!parent || !widget->isRightToLeft()) return leftToRight;
    QRect mirrored = leftToRight;
    // In a parent 300 wide, x 20 with width 50 becomes x 230; after a resize, place again.
    mirrored.moveLeft(parent->width() - leftToRight.x() - leftToRight.width());
    return mirrored;
}

void PlaceInReadingDirection(QWidget* widget, const QRect& leftToRight) {
    widget->setGeometry(InReadingDirection(widget, leftToRight));
}

Qt::Alignment InReadingDirection(const QWidget* widget, Qt::Alignment designed) {
    if (!widget->isRightToLeft() || (designed & Qt::AlignAbsolute)) return designed;
    const Qt::Alignment across = designed & Qt::AlignHorizontal_Mask;
    Qt::Alignment mirrored = across;
    if (across == Qt::AlignLeft) mirrored = Qt::AlignRight;
    if (across == Qt::AlignRight) mirrored = Qt::AlignLeft;
    // AlignAbsolute stops Qt from swapping left and right a second time, and makes a repeated call
    // return its input unchanged.
    return (designed & ~Qt::AlignHorizontal_Mask) | mirrored | Qt::AlignAbsolute;
}

QString InWindowDirection(const QString& text) {
    if (!QGuiApplication::isRightToLeft()) return text;
    // Lines end with "\r\n" or '\n'; each line is held, not the breaks.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // Taken off first so that the closing mark lands before the line break, not between '\r'
        // and '\n'.
        const bool carriageReturn = line.endsWith(u'\r');
        if (carriageReturn) line.chop(1);
        // A line that holds a letter of a right-to-left script is the
        // translation's, marked as its translator wrote it.
        if (!HasRightToLeftLetter(line) && HasLeftToRightLetter(line))
            line = kLeftToRightMark + line + kLeftToRightMark;
        if (carriageReturn) line += u'\r';
    }
    return lines.join(u'\n');
}

QString IsolatedName(const QString& name) {
    if (!QGuiApplication::isRightToLeft() && !HasRightToLeftLetter(name)) return name;
    // The isolate takes its direction from the name's first strong letter, so mixed names need no
    // decision here.
    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
}

}  // namespace kestrin
