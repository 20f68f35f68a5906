#pragma once
// Right-to-left windows. Qt mirrors what its layouts and styles draw; the
// controls the program places itself are mirrored here, and texts of one
// direction shown inside the other keep their own.

#include <QRect>
#include <QString>

class QWidget;

namespace kestrin {

// Where widget goes for a place given left to right within its parent: the
// same place, or where the right-to-left window has it, mirrored within the
// parent's width.
QRect InReadingDirection(const QWidget* widget, const QRect& leftToRight);
void PlaceInReadingDirection(QWidget* widget, const QRect& leftToRight);

// The alignment for a label of the program's own placing: a label aligns
// its text by the text's own direction, so an English caption of a
// right-to-left window would stand at the far side of its room. The
// designed side (left or right) is mirrored instead, for any text.
Qt::Alignment InReadingDirection(const QWidget* widget, Qt::Alignment designed);

// A caption for a right-to-left window: each line that reads left to right
// (an English caption under -reverse, "%N Setting") held so by invisible
// marks, so that the signs at its ends stay where they are written. Lines of
// a right-to-left script are the translation's, marked as its translator
// wrote them; every text of a left-to-right window is returned as it is.
QString InWindowDirection(const QString& text);

// A name (of a file or folder) set into a sentence of a right-to-left
// window, or one holding right-to-left letters into a sentence of a
// left-to-right window: isolated, so that it reads in its own direction and
// does not reorder the words around it (an Arabic name first would turn the
// whole line right to left). Other names are returned as they are.
QString IsolatedName(const QString& name);

}  // namespace kestrin
