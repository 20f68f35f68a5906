#pragma once
// What the run benchmarks share: lists that keep every name, and a sink that
// only counts (and can cancel in the pump after a given file).

#include <cstdint>
#include <string>
#include <vector>

#include "fileops/transfer_run.h"

namespace kestrin::bench {

struct SameNameLists : TransferLists {
    std::vector<std::string> names;
    TransferMode mode = TransferMode::Copy;
    std::int64_t InputCount() const override { return std::int64_t(names.size()); }
    std::string InputName(std::int64_t i) const override { return names[std::size_t(i)]; }
    std::string NewName(std::int64_t i) const override { return names[std::size_t(i)]; }
    TransferMode Mode() const override { return mode; }
};

struct CountingSink : TransferProgress {
    std::int64_t reports = 0, failed = 0;
    std::int64_t cancelAfter = 0;  // 0: never
    bool* running = nullptr;

    void RunStarted(TransferMode) override {}
    void FileDone(const std::string&, const std::string&, std::int64_t, std::int64_t,
                  const FileOutcome& outcome) override {
        ++reports;
        if (!outcome.done) ++failed;
    }
    void PumpEvents() override {
        if (cancelAfter > 0 && reports == cancelAfter) *running = false;
    }
};

}  // namespace kestrin::bench
