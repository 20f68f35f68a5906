#pragma once
// The pictures the program draws itself.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace kestrin {

// The program's own picture at size × size pixels: a stack of files, the
// front one relabelled, and an arrow. Sizes up to 48 are drawn on whole
// pixels so that they stay sharp.
QImage ProgramPicture(int size);

// The sizes in pixels the program's icon is drawn at, for its windows and
// for the desktop's icon theme.
const QList<int>& ProgramIconSizes();

// The program's picture at each of ProgramIconSizes(). Only images are
// drawn, so this may run on any thread.
QList<QImage> ProgramPictures();

// The program's own icon, for its windows, of the pictures drawn by
// ProgramPictures() (on the thread of the windows).
QIcon ProgramIcon(const QList<QImage>& pictures);
QIcon ProgramIcon();

// The 32 × 32, 16-colour picture of the About window.
QPixmap AboutPicture();

}  // namespace kestrin
