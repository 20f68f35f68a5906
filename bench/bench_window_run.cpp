// A run through the real main window and its progress window, as a person
// makes it: the main window lists IN, its preview and marks come, the output
// folder and the mode are set, and "Renname" is clicked; the run goes until
// the progress window is hidden. On the platform Qt is given (xcb under
// Xvfb for the benchmarks; offscreen where none is).
//   bench_window_run [--cold] IN OUT copy|move [FORMAT]
// With --cold, the page cache is dropped (as root) just before the click.
// Prints "<label>\t<value>" lines:
//   run ms                   from the click to the progress window hidden
//   run begun at ms          its first report shown, after the click
//   last file shown at ms    the last file's report shown, after the click
//   longest repaint gap ms   between two repaints of the progress window,
//                            from its first to its hiding (the end included)
//   longest repaint gap from ms   where that gap began, after the click
//   longest repaint gap after file   the files shown when it began
//   last repaint to hidden ms     the end of the run as the window shows it
//   longest event gap ms     between two turns of a 5 ms timer while the
//                            progress window is shown (how long it was deaf)
//   longest event gap from ms     where it began, after the window's showing
//   repaints                 of the progress window
//   memory before MiB        resident, just before the click
//   peak during MiB          the peak resident memory from the click on
//   peak at the click MiB    the same, as the click has been handled
//   memory after MiB         resident, with the window hidden
//   memory at N% MiB         resident, as each tenth of the files is shown
//   after the run, longest event gap ms   the main window's, until its new marks
//   failed                   files the run reported failed

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/progress_window.h"

namespace {

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
            return std::stod(line.substr(length + 1)) / 1024.0;  // kB
    }
    return 0;
}

// The peak resident memory counted anew from now on.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5\n"; }

// Everything written so far on disk, then the page cache, dentries and
// inodes dropped.
bool DropPageCache() {
    ::sync();
    std::ofstream caches("/proc/sys/vm/drop_caches");
    caches << "3\n";
    caches.flush();
    return bool(caches);
}

// The times of the progress window's repaints, and of its hiding.
struct RepaintClock : QObject {
    RepaintClock(QWidget& window, QElapsedTimer& clock) : window_(window), clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_) return false;
        if (event->type() == QEvent::Paint) {
            Note(clock_.nsecsElapsed());
            ++repaints;
        } else if (event->type() == QEvent::Hide && widget == &window_ && hiddenAt < 0) {
            hiddenAt = clock_.nsecsElapsed();
            if (last >= 0) {
                lastToHidden = hiddenAt - last;
                Note(hiddenAt);
            }
        }
        return false;
    }
    void Note(qint64 now) {
        if (last >= 0 && now - last > longest) {
            longest = now - last;
            longestFrom = last;
            longestAfterFile = lastDone;
        }
        last = now;
        lastDone = done;
    }
    QWidget& window_;
    QElapsedTimer& clock_;
    qint64 last = -1, longest = 0, longestFrom = 0, hiddenAt = -1, lastToHidden = 0;
    int repaints = 0;
    qint64 done = 0, lastDone = 0, longestAfterFile = 0;  // files shown
};

// The longest time between two turns of a timer due every 5 ms.
struct EventGaps {
    EventGaps() {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { Note(); });
    }
    void Start() {
        clock.start();
        last = 0;
        longest = 0;
        timer.start(5);
    }
    void Note() {
        const qint64 now = clock.nsecsElapsed();
        if (now - last > longest) {
            longest = now - last;
            longestFrom = last;
        }
        last = now;
    }
    void Stop() {
        Note();
        timer.stop();
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, longestFrom = 0;
};

void WaitForMarks(const kestrin::MainWindow& window) {
    while (window.PlanPending())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* const program = argv[0];
    const bool cold = argc > 1 && std::strcmp(argv[1], "--cold") == 0;
    if (cold) {
        --argc;
        ++argv;
    }
    const bool move = argc > 3 && std::strcmp(argv[3], "move") == 0;
    if (argc < 4 || argc > 5 || (!move && std::strcmp(argv[3], "copy") != 0)) {
        std::fprintf(stderr, "usage: %s [--cold] IN OUT copy|move [FORMAT]\n", program);
        return 2;
    }
    using namespace kestrin;
    const QString in = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    // Start-up lists the current folder: an empty one costs nothing.
    QTemporaryDir empty;
    if (!empty.isValid() || !QDir::setCurrent(empty.path())) return 1;
    MainWindow window;
    window.SetMessageShower(
        [](QWidget*, const QString& title, const QString& text, const QString&) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        });
    window.show();
    QApplication::processEvents();
    if (argc > 4)
        window.findChild<QComboBox*>("txtFormat")->setEditText(QString::fromUtf8(argv[4]));
    // A click on either item of the menu switches the mode.
    if ((window.Mode() == TransferMode::Move) != move)
        window.findChild<QAction*>("mnuOptionMove")->trigger();
    window.findChild<QComboBox*>("txtPathOut")->setEditText(out);
    window.findChild<QComboBox*>("txtPathIn")->setEditText(in);
    window.RefreshInput();
    WaitForMarks(window);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();

    ProgressWindow& progress = window.Progress();
    QElapsedTimer clock;
    RepaintClock repaints(progress, clock);
    app.installEventFilter(&repaints);
    EventGaps deaf;
    QObject::connect(&window.Renaming(), &RenameRun::starting, [&] { deaf.Start(); });
    qint64 begun = 0, lastShown = 0;
    QObject::connect(&window.Renaming(), &RenameRun::modeStarted,
                     [&] { begun = clock.nsecsElapsed(); });
    // The resident memory as each tenth of the files is shown.
    std::vector<double> tenths;
    QObject::connect(&window.Renaming(), &RenameRun::fileShown, [&](qint64 done, qint64 total) {
        repaints.done = done;
        lastShown = clock.nsecsElapsed();
        if (total > 0 && done * 10 >= total * qint64(tenths.size() + 1))
            tenths.push_back(StatusMiB("VmRSS"));
    });

    if (cold && !DropPageCache()) {
        std::fprintf(stderr, "%s: the page cache cannot be dropped (root only)\n", program);
        return 2;
    }
    const double before = StatusMiB("VmRSS");
    ResetPeakMemory();
    clock.start();
    window.StartRename();
    // The click's own checks and preview, before the run's first file.
    const double clicked = StatusMiB("VmHWM");
    while (repaints.hiddenAt < 0 && (window.Renaming().Running() || progress.isVisible()))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    deaf.Stop();
    const double took = double(clock.nsecsElapsed()) / 1e6;
    const double peak = StatusMiB("VmHWM");
    const double after = StatusMiB("VmRSS");
    app.removeEventFilter(&repaints);

    EventGaps afterRun;
    afterRun.Start();
    WaitForMarks(window);
    afterRun.Stop();

    std::printf("run ms\t%.1f\n", took);
    std::printf("run begun at ms\t%.1f\n", double(begun) / 1e6);
    std::printf("last file shown at ms\t%.1f\n", double(lastShown) / 1e6);
    std::printf("longest repaint gap ms\t%.1f\n", double(repaints.longest) / 1e6);
    std::printf("longest repaint gap from ms\t%.1f\n", double(repaints.longestFrom) / 1e6);
    std::printf("longest repaint gap after file\t%lld\n",
                static_cast<long long>(repaints.longestAfterFile));
    std::printf("last repaint to hidden ms\t%.1f\n", double(repaints.lastToHidden) / 1e6);
    std::printf("longest event gap ms\t%.1f\n", double(deaf.longest) / 1e6);
    std::printf("longest event gap from ms\t%.1f\n", double(deaf.longestFrom) / 1e6);
    std::printf("repaints\t%d\n", repaints.repaints);
    std::printf("memory before MiB\t%.1f\n", before);
    std::printf("peak during MiB\t%.1f\n", peak);
    std::printf("peak at the click MiB\t%.1f\n", clicked);
    std::printf("memory after MiB\t%.1f\n", after);
    for (std::size_t i = 0; i < tenths.size(); ++i)
        std::printf("memory at %zu%% MiB\t%.1f\n", (i + 1) * 10, tenths[i]);
    std::printf("after the run, longest event gap ms\t%.1f\n", double(afterRun.longest) / 1e6);
    std::printf("failed\t%zu\n", window.Renaming().Failures().size());
    return window.Renaming().Failures().empty() ? 0 : 1;
}
