#pragma once
// The pictures the program draws itself.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace kestrin {

// The program's own picture at size × size pixels: a stack of files, the
// front one relabelled, and an arrow.
QImage ProgramPicture(int size);

// The program's own icon, for its windows.
QIcon ProgramIcon();

// The 32 × 32, 16-colour picture of the About window.
QPixmap AboutPicture();

}  // namespace kestrin
