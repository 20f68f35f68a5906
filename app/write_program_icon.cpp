// Build helper: writes the program's icon at one size as a PNG file, for the
// desktop's icon theme.
//   write_program_icon SIZE OUTPUT.png

#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "ui/program_icons.h"

int main(int argc, char* argv[]) {
    bool isNumber = false;
    const int size = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&isNumber) : 0;
    if (!isNumber || !kestrin::ProgramIconSizes().contains(size)) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE one of 16 22 24 32 48 64 128 256)\n",
                     argv[0]);
        return 2;
    }
    return kestrin::ProgramPicture(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
