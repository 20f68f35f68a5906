#pragma once
// The step of a file operation that failed, carried with its errno value.

namespace kestrin {

enum class FileStep {
    None,
    ReadSource,    // looking at or opening the source
    CreateTarget,  // making the new file or link
    CopyData,
    KeepAttributes,  // owner, mode, access control list, attributes, times
    Flush,           // making the copy durable
    Publish,         // putting the finished file under its name
    RemoveSource,    // the last step of a move
};

}  // namespace kestrin
