// RefreshInput on a large folder, offscreen, as the one step of a whole
// process: start-up in an empty folder, the format set, the folder listed,
// both lists filled and shown; then the window is torn down as main returns.
// scripts/bench.sh times the whole process; this prints the step itself:
//   RefreshInput <rows> files\t<milliseconds>
//   peak memory MiB\t<value>
// With --start-in, the program starts in the folder instead, as a person
// starting it there would, and its start-up lists it (the default format);
// it prints "start-up <rows> files\t<milliseconds>" from main to shown.
// Either way the process then waits for the preview's marks, which follow
// the window, and prints "marks after shown\t<milliseconds>"; the peak
// memory is the process's with the marks made.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "bench/bench_clock.h"
#include "ui/main_window.h"

namespace {

// Handles the window's events until the preview's marks have come.
void PrintMarksAfterShown(const kestrin::MainWindow& window) {
    const double took = kestrin::bench::BestMilliseconds(1, [&] {
        while (window.PlanPending())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    });
    std::printf("marks after shown\t%.1f\n", took);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [FORMAT] | --start-in FOLDER\n", argv[0]);
        return 2;
    }
    if (std::string_view(argv[1]) == "--start-in" && argc == 3) {
        if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) return 1;
        std::unique_ptr<kestrin::MainWindow> window;
        const double took = kestrin::bench::BestMilliseconds(1, [&] {
            window = std::make_unique<kestrin::MainWindow>();
            window->show();
            QApplication::processEvents();  // shown: laid out and painted
        });
        std::printf("start-up %d files\t%.1f\n", window->InputList().rowCount(), took);
        PrintMarksAfterShown(*window);
        std::printf("peak memory MiB\t%.1f\n", kestrin::bench::PeakMemoryMiB());
        return 0;
    }
    const char* const format = argc > 2 ? argv[2] : "%f (%n).%e";
    using namespace kestrin;

    // Start-up lists the current folder: an empty one costs nothing.
    QTemporaryDir empty;
    if (!empty.isValid() || !QDir::setCurrent(empty.path())) {
        std::fprintf(stderr, "%s: no empty folder to start in\n", argv[0]);
        return 1;
    }
    MainWindow window;
    window.show();
    QApplication::processEvents();

    window.findChild<QComboBox*>("txtFormat")->setEditText(QString::fromUtf8(format));
    window.findChild<QComboBox*>("txtPathIn")->setEditText(QString::fromLocal8Bit(argv[1]));
    const double refresh = bench::BestMilliseconds(1, [&] {
        window.RefreshInput();
        QApplication::processEvents();  // shown: laid out and painted
    });
    std::printf("RefreshInput %d files\t%.1f\n", window.InputList().rowCount(), refresh);
    PrintMarksAfterShown(window);
    std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
    return 0;
}
