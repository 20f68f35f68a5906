// Build helper: writes the program's icon at every size of
// ProgramIconSizes() as PNG files into an icon theme's folder, one
// SIZExSIZE/apps/kestrinrenamer.png for each size.
//   write_program_icon THEME_FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "ui/program_icons.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (const int size : kestrin::ProgramIconSizes()) {
        const QString folder = QString("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + "/kestrinrenamer.png");
        if (!theme.mkpath(folder) || !kestrin::ProgramPicture(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
