// RefreshInput on a large folder, offscreen, as the one step of a whole
// process: start-up in an empty folder, the format set, the folder listed,
// both lists filled and shown; then the window is torn down as main returns.
// scripts/bench.sh times the whole process; this prints the step itself:
//   RefreshInput <rows> files\t<milliseconds>
//   peak memory MiB\t<value>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/bench_clock.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [FORMAT]\n", argv[0]);
        return 2;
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
    std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
    return 0;
}
