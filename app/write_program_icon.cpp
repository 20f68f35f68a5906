// Build helper: writes the program's icon as a PNG file for the desktop entry.

#include <QGuiApplication>
#include <cstdio>

#include "ui/program_icons.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    return kestrin::ProgramPicture(256).save(argv[1], "PNG") ? 0 : 1;
}
