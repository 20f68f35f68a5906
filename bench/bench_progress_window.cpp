// A Copy run through the real progress window (offscreen) against the same
// run with a sink that only counts, in one process, best of three rounds each:
//   bench_progress_window IN OUT_NULL OUT_WINDOW
// Prints "<label>\t<value>" lines: both times, the repaints of the names and
// the bar, and the repaints per second.

#include <unistd.h>
#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bench/bench_clock.h"
#include "bench/bench_events.h"
#include "fileops/folder_listing.h"
#include "tests/support/recording_run.h"
#include "ui/progress_window.h"
#include "ui/rename_run.h"

using namespace kestrin;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN OUT_NULL OUT_WINDOW\n", argv[0]);
        return 2;
    }
    const testing::PlainLists lists =
        testing::PlainLists::KeepingNames(ListFolderFiles(argv[1]).Strings());

    // Alternating rounds into emptied folders; the best round of each counts.
    const auto emptied = [](const char* folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        ::sync();
        return folder;
    };
    testing::RecordingSink sink;
    sink.keepFiles = false;
    RenameRun run;
    ProgressWindow window(run);
    bench::EventCounter counter(QEvent::Paint);
    window.findChild<QLabel*>("lblFile")->installEventFilter(&counter);
    double plain = 1e300, shown = 1e300;
    int paints = 0;
    for (int round = 0; round < 3; ++round) {
        const char* nullOut = emptied(argv[2]);
        plain = std::min(
            plain, bench::BestMilliseconds(1, [&] { RunTransfer(argv[1], nullOut, lists, sink); }));
        const char* windowOut = emptied(argv[3]);
        counter.count = 0;
        const double took =
            bench::BestMilliseconds(1, [&] { bench::RunToEnd(run, argv[1], windowOut, lists); });
        if (took < shown) {
            shown = took;
            paints = counter.count;
        }
    }
    counter.count = paints;

    std::printf("null sink\t%.1f\n", plain);
    std::printf("progress window\t%.1f\n", shown);
    std::printf("repaints\t%d\n", counter.count);
    std::printf("repaints per second\t%.1f\n", counter.count / (shown / 1000.0));
    std::printf("failed\t%zu\n", run.Failures().size());
    return run.Failures().empty() ? 0 : 1;
}
