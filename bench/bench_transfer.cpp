// A transfer run with a sink that only counts.
//   bench_transfer make FOLDER COUNT SIZE   creates COUNT files of SIZE bytes
//   bench_transfer copy|move IN OUT [WORKERS] runs over every file of IN, with
//                                            WORKERS workers (0 or none: the run's choice)
// A run prints "<mode> <count> files\t<milliseconds>"; it fails if any file failed.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "fileops/folder_listing.h"
#include "fileops/transfer_run.h"
#include "tests/support/recording_run.h"

namespace {

using namespace kestrin;

int MakeFiles(const std::string& folder, long count, long size) {
    std::vector<char> data(static_cast<std::size_t>(size));
    for (long i = 0; i < count; ++i) {
        for (long j = 0; j < size; ++j)
            data[std::size_t(j)] = static_cast<char>('a' + (i + j) % 26);
        char name[64];
        std::snprintf(name, sizeof name, "/IMG_%06ld.jpg", i);
        const int fd = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return 1;
        const bool whole = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(size);
        ::close(fd);
        if (!whole) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 5 && std::strcmp(argv[1], "make") == 0) {
        return MakeFiles(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s make FOLDER COUNT SIZE | copy|move IN OUT [WORKERS]\n",
                     argv[0]);
        return 2;
    }
    const testing::PlainLists lists = testing::PlainLists::KeepingNames(
        ListFolderFiles(argv[2]).Strings(),
        std::strcmp(argv[1], "move") == 0 ? TransferMode::Move : TransferMode::Copy);
    testing::RecordingSink sink;
    sink.keepFiles = false;
    const std::size_t workers = argc == 5 ? std::size_t(std::atol(argv[4])) : 0;
    // Asked before the run, while the output folder is as the run finds it:
    // looking it over again afterwards would add to the process's time.
    const std::size_t chosen = workers != 0 ? workers
                                            : TransferWorkers(argv[2], argv[3], lists.mode,
                                                              std::int64_t(lists.inputs.size()));
    const double took = bench::BestMilliseconds(
        1, [&] { RunTransfer(argv[2], argv[3], lists, sink, {}, workers); });
    std::printf("%s %zu files\t%.1f\t%zu workers\n", argv[1], lists.inputs.size(), took, chosen);
    return sink.failed == 0 ? 0 : 1;
}
