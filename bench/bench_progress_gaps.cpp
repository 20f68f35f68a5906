// A Copy (or Move) run through the real progress window (offscreen) of the
// files in IN (one large file, or many small ones moved across devices in
// batches), with a timer due every 5 ms: the window handles
// events only when the run lets it, so the longest time between two timer
// events (and from the start of the run to the first, and from the last to
// its end) is the longest the window stayed deaf.
//   bench_progress_gaps IN OUT [move]
// Prints "<label>\t<value>" lines: the longest gap, where in the run it began
// and the run's time, in milliseconds; the timer events handled, and how
// often the bar was moved.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "bench/bench_events.h"
#include "fileops/folder_listing.h"
#include "tests/support/recording_run.h"
#include "ui/progress_window.h"
#include "ui/rename_run.h"

using namespace kestrin;

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "move") != 0)) {
        std::fprintf(stderr, "usage: %s IN OUT [move]\n", argv[0]);
        return 2;
    }
    const testing::PlainLists lists = testing::PlainLists::KeepingNames(
        ListFolderFiles(argv[1]).Strings(), argc == 4 ? TransferMode::Move : TransferMode::Copy);

    RenameRun run;
    ProgressWindow window(run);
    // The moves and resizes of the bar.
    bench::EventCounter bar(QEvent::Resize);
    window.findChild<QLabel*>("lblStatus")->installEventFilter(&bar);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, longestFrom = 0;
    int ticks = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!run.Running()) return;
        const qint64 now = clock.nsecsElapsed();
        if (now - last > longest) {
            longest = now - last;
            longestFrom = last;
        }
        last = now;
        ++ticks;
    });
    tick.start(5);
    clock.start();
    bench::RunToEnd(run, argv[1], argv[2], lists);
    const qint64 end = clock.nsecsElapsed();
    if (end - last > longest) {
        longest = end - last;
        longestFrom = last;
    }
    tick.stop();

    std::printf("longest gap\t%.1f\n", double(longest) / 1e6);
    std::printf("longest gap from\t%.1f\n", double(longestFrom) / 1e6);
    std::printf("copy\t%.1f\n", double(end) / 1e6);
    std::printf("timer events\t%d\n", ticks);
    std::printf("bar changes\t%d\n", bar.count);
    std::printf("failed\t%zu\n", run.Failures().size());
    return run.Failures().empty() ? 0 : 1;
}
