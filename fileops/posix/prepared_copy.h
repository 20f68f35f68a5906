#pragma once
// What a prepared copy holds on POSIX until it is published or dropped.

#include <sys/stat.h>

#include <cstdint>
#include <memory>

#include "fileops/platform_files.h"
#include "fileops/posix/move_records.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {

struct PreparedCopy::State {
    posix::FileDescriptor in;
    std::unique_ptr<posix::UnpublishedFile> out;
    // The source as it was copied, and the copy.
    struct stat opened {};
    struct stat written {};
    // A move's note in the run's record, written before it is published,
    // and the copy's mark it holds.
    std::uint64_t note = 0;
    posix::CopyMark mark;
    // Prepared to replace a file: flushed already, and under a temporary name.
    bool replacing = false;
};

}  // namespace kestrin::platform
