#pragma once
// One file of a run as it is handed out: what was decided before, and what
// a worker made of it. Inside the file layer only.

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fileops/platform_files.h"
#include "fileops/transfer_run.h"

namespace kestrin::run_detail {

struct FileWork {
    std::int64_t position = 0;
    std::string inputName, newName;
    TransferMode mode = TransferMode::Copy;
    // Decided before the file work: a failure.
    std::optional<FileOutcome> decided;
    // Copy and Move across file systems are prepared by a worker, and a
    // rename between two folders of one file system is made by one;
    // anything else is done whole in its turn.
    enum class Kind { Whole, Copy, MoveAcross, Rename } kind = Kind::Whole;
    bool replacing = false;
    // A Move to another spelling of its name, where case does not tell names apart.
    bool respell = false;
    // What no other file in hand may touch until this one is published:
    // the names it reads and writes (TransferSteps::Keys).
    std::array<std::uint64_t, 2> keys{};
    platform::PreparedCopy prepared;
    platform::OperationResult renamed;  // a Rename's result
    bool ready = false;                 // nothing left for a worker to do
    std::atomic<std::int64_t> copied{0}, size{0};
    // Its turn has come and the run's thread waits for it: its worker has
    // the run tell how far its copy has come.
    std::atomic<bool> awaited{false};
};

}  // namespace kestrin::run_detail
