// Saves pictures of the three windows for the documentation:
//   capture_windows OUTPUT_FOLDER
// main-window.png (on a small sample folder), progress-window.png (halfway
// through a Copy run) and about-window.png, in the language the environment
// asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Run it on a real X server.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "qtsupport/program_translations.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/program_icons.h"

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool Save(QWidget& window, const QString& path) {
    Settle();
    const bool saved = window.grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(kestrin::ProgramIcon());
    // In the language of the environment, as the program starts.
    const kestrin::ProgramTranslations translations(
        QLocale(), kestrin::ProgramTranslations::InstalledFolder());
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir sample, target;
    for (const char* name : {"Beach 01.JPG", "Beach 02.JPG", "birthday.png", "Cake.jpeg",
                             "IMG_2041.jpg", "IMG_2042.jpg", "notes.txt", "Sunset.JPG"}) {
        QFile(sample.filePath(name)).open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(sample.path());
    kestrin::MainWindow window;
    window.show();
    bool ok = Save(window, out + "/main-window.png");

    // Halfway through a run of a few hundred files.
    QTemporaryDir many;
    for (int i = 1; i <= 400; ++i) {
        QFile(many.filePath(QString("IMG_%1.jpg").arg(i, 4, 10, QChar('0'))))
            .open(QIODevice::WriteOnly);
    }
    window.findChild<QComboBox*>("txtPathIn")->setEditText(many.path());
    window.RefreshInput();
    window.findChild<QComboBox*>("txtPathOut")->setEditText(target.path());
    window.findChild<QComboBox*>("txtFormat")->setEditText("photo %n.%e");
    kestrin::ProgressWindow& progress = window.Progress();
    window.Renaming().SetRepaintInterval(0);
    window.Renaming().SetFileByFile(true);
    QObject::connect(&window.Renaming(), &kestrin::RenameRun::fileShown,
                     [&](qint64 done, qint64 total) {
                         if (done == total / 2)
                             ok = Save(progress, out + "/progress-window.png") && ok;
                     });
    QEventLoop runEnded;
    QObject::connect(&window.Renaming(), &kestrin::RenameRun::ended, &runEnded, &QEventLoop::quit);
    window.StartRename();
    if (window.Renaming().Running()) runEnded.exec();

    kestrin::AboutWindow about(&window);
    about.show();
    ok = Save(about, out + "/about-window.png") && ok;
    return ok ? 0 : 1;
}
