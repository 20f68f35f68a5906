#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QBuffer>
#include <QDBusConnection>
#include <QImageReader>
#include <future>
#include <system_error>
#include <thread>

#include "qtsupport/program_translations.h"
#include "ui/main_window.h"
#include "ui/program_icons.h"
#include "ui/quiet_fonts.h"

namespace {

// Work that only comes ahead of its need, on a thread of its own that is
// joined when the handle goes; where no thread can be had, it is left to be
// done when needed.
template <typename Work>
std::jthread Ahead(Work work) {
    try {
        return std::jthread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    kestrin::KeepFontNoticesQuiet();
    // Fontconfig parses its configuration and maps its caches while Qt loads
    // its platform plug-in and connects to the display; the window's first
    // font then finds it ready. Fontconfig is thread-safe.
    const std::jthread fonts = Ahead([] { FcInit(); });
    // The start folder is read meanwhile too.
    kestrin::MainWindow::StartFolder start = kestrin::MainWindow::ReadStartFolderAside();
    // The name is the class of the windows on X11 (the desktop entry's
    // StartupWMClass); the desktop file name ties the windows to that entry
    // on Wayland and in the task bar.
    QApplication::setApplicationName("KestrinRenamer");
    QApplication::setApplicationVersion(KESTRIN_VERSION);
    QApplication app(argc, argv);
    // The window's first accessibility event (a frame's caption) has Qt
    // connect to the session bus for the screen reader's bus, and waits for
    // it; where no bus is known, the D-Bus library even starts a process to
    // look for one. The connection is asked for here, on a thread, while the
    // window loads its first font. Qt makes that connection once, on a thread
    // of its own, and hands the same one to the window.
    const std::jthread sessionBus = Ahead([] { QDBusConnection::sessionBus(); });
    // The menu bar's extension button reads its icon from a PNG file, and
    // Qt first asks every image-format plug-in whether it reads PNG, loading
    // each: they are loaded here while the window is being built.
    const std::jthread imagePlugins = Ahead([] {
        QBuffer nothing;
        nothing.open(QIODevice::ReadOnly);
        QImageReader(&nothing, "png").canRead();
    });
    // The icon's pictures are drawn meanwhile too.
    std::future<QList<QImage>> pictures =
        std::async(std::launch::async | std::launch::deferred, kestrin::ProgramPictures);
    // The texts in the person's language, before the first window is made:
    // the windows measure their captions in it.
    const kestrin::ProgramTranslations translations(
        QLocale(), kestrin::ProgramTranslations::InstalledFolder());
    QGuiApplication::setDesktopFileName("kestrinrenamer");
    kestrin::MainWindow window(std::move(start));
    // Qt sends a window the program's icon, its eight pictures, when the
    // window is made and again when it is shown. Made before there is an
    // icon, the window receives it once, from setWindowIcon, before it shows.
    window.winId();
    QApplication::setWindowIcon(kestrin::ProgramIcon(pictures.get()));
    window.show();
    return QApplication::exec();
}
