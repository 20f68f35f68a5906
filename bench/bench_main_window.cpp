// The main window on a large folder, offscreen: RefreshInput (listing, both
// lists filled and shown); the preview into an empty output folder and, given
// a second folder, into that one, whose names the preview looks up; then
// Delete with every other entry selected. Prints "<label>\t<milliseconds>"
// lines and the peak memory in MiB.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QItemSelection>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "bench/bench_clock.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [OUTPUT_FOLDER]\n", argv[0]);
        return 2;
    }
    using namespace kestrin;
    QDir::setCurrent(QDir::tempPath());  // start-up lists a small folder
    MainWindow window;
    window.show();
    QApplication::processEvents();

    window.findChild<QComboBox*>("txtPathIn")->setEditText(QString::fromLocal8Bit(argv[1]));
    const double refresh = bench::BestMilliseconds(1, [&] {
        window.RefreshInput();
        QApplication::processEvents();  // shown: laid out and painted
    });
    const int listed = window.InputList().rowCount();
    std::printf("RefreshInput %d files\t%.1f\n", listed, refresh);

    // The preview, built and shown, with nothing to find in the output
    // folder and with the output folder's names; each folder is probed
    // once, before the runs that count.
    auto* output = window.findChild<QComboBox*>("txtPathOut");
    QTemporaryDir empty;
    const auto preview = [&](const QString& folder) {
        output->setEditText(folder);
        window.BuildPreview();
        return bench::BestMilliseconds(3, [&] {
            window.BuildPreview();
            QApplication::processEvents();
        });
    };
    std::printf("preview %d files, empty output folder\t%.1f\n", listed, preview(empty.path()));
    if (argc > 2) {
        const QString names = QString::fromLocal8Bit(argv[2]);
        const double looked = preview(names);
        std::printf("preview %d files, output folder of %lld names\t%.1f\n", listed,
                    static_cast<long long>(QDir(names).entryList(QDir::Files).size()), looked);
    }

    auto* list = window.findChild<QListView*>("filesIn");
    QItemSelection every;
    for (int row = 0; row < listed; row += 2) {
        const QModelIndex index = list->model()->index(row, 0);
        every.select(index, index);
    }
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::NoUpdate);
    list->selectionModel()->select(every, QItemSelectionModel::Select);
    const double removal = bench::BestMilliseconds(1, [&] {
        QTest::keyClick(list, Qt::Key_Delete);
        QApplication::processEvents();
    });
    std::printf("Delete %d of %d\t%.1f\n", listed - window.InputList().rowCount(), listed, removal);
    std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
    return 0;
}
