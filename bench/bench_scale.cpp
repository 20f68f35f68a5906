// Runs of 100,000 files: Copy, then a Copy cancelled in the pump after file
// 50,000, then Move. Prints "<label>\t<value>" lines: times, files done,
// files present afterwards, and the peak memory of the process.
//   bench_scale IN OUT_COPY OUT_MOVE OUT_CANCEL

#include <cstdio>
#include <filesystem>

#include "bench/bench_clock.h"
#include "fileops/folder_listing.h"
#include "fileops/transfer_run.h"
#include "tests/support/recording_run.h"

namespace {

using namespace kestrin;

std::size_t CountFiles(const char* folder) {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        n += entry.is_regular_file();
    return n;
}

void Run(const char* label, const char* in, const char* out, testing::PlainLists& lists,
         std::int64_t cancelAfter) {
    testing::RecordingSink sink;
    sink.keepFiles = false;
    sink.onFile = [&](std::int64_t reported) {
        if (cancelAfter > 0 && reported == cancelAfter) sink.stop.request_stop();
    };
    const double took = bench::BestMilliseconds(
        1, [&] { RunTransfer(in, out, lists, sink, sink.stop.get_token()); });
    std::printf("%s ms\t%.0f\n%s reported\t%lld\n%s failed\t%lld\n%s files in output\t%zu\n", label,
                took, label, static_cast<long long>(sink.reported), label,
                static_cast<long long>(sink.failed), label, CountFiles(out));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s IN OUT_COPY OUT_MOVE OUT_CANCEL\n", argv[0]);
        return 2;
    }
    testing::PlainLists lists =
        testing::PlainLists::KeepingNames(ListFolderFiles(argv[1]).Strings());
    Run("copy", argv[1], argv[2], lists, 0);
    Run("cancelled copy", argv[1], argv[4], lists, std::int64_t(lists.inputs.size() / 2));
    lists.mode = TransferMode::Move;
    Run("move", argv[1], argv[3], lists, 0);
    std::printf("peak memory MiB\t%.1f\n", bench::PeakMemoryMiB());
    return 0;
}
