// A run in a process of its own, for the tests that need one: killed at a
// random moment, or run under another user. Usage:
//   transfer_child IN OUT copy|move [SUFFIX]
// lists IN and transfers every file to OUT under its own name followed by
// SUFFIX (or, for the SUFFIX "--small-letters", under its name in small
// ASCII letters), writing one line per file as it is reported:
//   done<TAB>input<TAB>new name
// or failed<TAB>input<TAB>new name<TAB>failure<TAB>errno (FileFailure and errno as numbers)

#include <cstdio>
#include <cstring>

#include "fileops/folder_listing.h"
#include "tests/support/transfer_invariant.h"

using namespace kestrin;

namespace {

struct PrintingProgress : TransferProgress {
    void RunStarted(TransferMode) override {}
    void FileDone(const std::string& in, const std::string& out, std::int64_t, std::int64_t,
                  const FileOutcome& outcome) override {
        if (outcome.done) {
            std::printf("done\t%s\t%s\n", in.c_str(), out.c_str());
        } else {
            std::printf("failed\t%s\t%s\t%d\t%d\t%d\n", in.c_str(), out.c_str(),
                        static_cast<int>(outcome.failure), outcome.error, outcome.leftoverError);
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5 ||
        (std::strcmp(argv[3], "copy") != 0 && std::strcmp(argv[3], "move") != 0)) {
        std::fprintf(stderr, "usage: %s IN OUT copy|move [SUFFIX]\n", argv[0]);
        return 2;
    }
    const std::string suffix = argc == 5 ? argv[4] : "";
    testing::PlainLists lists;
    lists.mode = std::strcmp(argv[3], "move") == 0 ? TransferMode::Move : TransferMode::Copy;
    lists.inputs = ListFolderFiles(argv[1]).Strings();
    for (const std::string& name : lists.inputs) {
        if (suffix != "--small-letters") {
            lists.newNames.push_back(name + suffix);
            continue;
        }
        std::string small = name;
        for (char& c : small) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        lists.newNames.push_back(small);
    }
    PrintingProgress progress;
    RunTransfer(argv[1], argv[2], lists, progress, {}, testing::TestWorkers());
    return 0;
}
