// Lists a folder and builds the preview of its names with two formats, with
// the program's own clock and locale, then does both together as the window
// does on a refresh. Prints one line per figure:
//   <label>\t<milliseconds>
// and finally the peak memory in MiB.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/bench_clock.h"
#include "engine/preview_build.h"
#include "fileops/folder_listing.h"
#include "qtsupport/qt_clock.h"
#include "qtsupport/qt_locale.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [REPEATS] | --once FOLDER\n", argv[0]);
        return 2;
    }
    using namespace kestrin;
    const char* const refreshFormat = "%f (%n).%e";
    if (std::string_view(argv[1]) == "--once" && argc == 3) {
        // The listing and one preview as the one work of a whole process.
        QtClock clock;
        QtLocale locale;
        std::size_t built = 0;
        const double took = bench::BestMilliseconds(1, [&] {
            const NameList listed = ListFolderFiles(argv[2]);
            built = BuildPreviewNames(listed, refreshFormat, NumSetting{}, clock, locale)
                        .newNames.size();
        });
        std::printf("listing and preview %zu files\t%.1f\n", built, took);
        std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
        return 0;
    }
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 5;

    NameList names;
    const double listing =
        bench::BestMilliseconds(repeats, [&] { names = ListFolderFiles(argv[1]); });
    std::printf("listing %zu files\t%.1f\n", names.size(), listing);

    QtClock clock;
    QtLocale locale;
    for (const char* format : {"file%n.%e", "%f (%t).%e"}) {
        std::size_t built = 0;
        const double took = bench::BestMilliseconds(repeats, [&] {
            const PreviewResult preview =
                BuildPreviewNames(names, format, NumSetting{}, clock, locale);
            built = preview.newNames.size();
        });
        std::printf("preview \"%s\"\t%.1f\n", format, took);
        if (built != names.size()) return 1;
    }

    // A fresh listing each time, handed straight to the preview.
    std::size_t refreshed = 0;
    const double both = bench::BestMilliseconds(repeats, [&] {
        const auto listed = ListFolderFiles(argv[1]);
        const auto preview = BuildPreviewNames(listed, refreshFormat, NumSetting{}, clock, locale);
        refreshed = preview.newNames.size();
    });
    std::printf("listing and preview \"%s\"\t%.1f\n", refreshFormat, both);
    if (refreshed != names.size()) return 1;
    std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
    return 0;
}
