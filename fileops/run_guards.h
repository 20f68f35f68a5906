#pragma once
// What a run must not replace: the listed input files (as entries, and as
// the files their links lead to) and the files it has written itself, by
// identity and, where identities cannot tell files apart, by name as the
// output file system compares names. Inside the file layer only.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "fileops/platform_files.h"
#include "fileops/transfer_run.h"
#include "fileops/written_files.h"

namespace kestrin::run_detail {

// Files of several names (hard links): how many of their names in the list
// are still to be moved.
using NamesToCome =
    std::unordered_map<platform::FileIdentity, std::int64_t, platform::FileIdentityHash>;

class RunGuards {
  public:
    // foldsCase: the output file system takes names that differ in case
    // for one; byName: names tell files apart where identities cannot;
    // sameFolder: the input files are in the output folder.
    RunGuards(const TransferLists& lists, bool foldsCase, bool byName, bool sameFolder);

    // A name as the output file system compares names.
    std::string NameKey(const std::string& name) const;

    // Looks at the listed inputs, once, before the first file moved or
    // replaced; a name this run has written in the input folder since is
    // not an input's. The names of a file still to be moved are counted
    // into namesToCome from position namesFrom on (where files before it
    // were moved already); oneNameWaits: a name of such a file may wait in
    // the batch already.
    void RememberInputs(const platform::HeldFolder& input, NamesToCome& namesToCome,
                        std::int64_t namesFrom = 0, bool oneNameWaits = false);

    // Why Copy must not write newName in output, or None; replacing tells
    // whether an entry of that name stands there.
    FileFailure CopyRefusal(const platform::HeldFolder& input, const platform::HeldFolder& output,
                            const std::string& inputName, const std::string& newName,
                            bool& replacing) const;

    // The run has written the new name at position of its lists (or
    // WrittenFiles::kNotedBefore, a file noted before under its name): no
    // later file of it may replace that.
    void NoteWritten(platform::FileIdentity written, std::int64_t position);

  private:
    using IdentitySet = std::unordered_set<platform::FileIdentity, platform::FileIdentityHash>;

    const TransferLists& lists_;
    const bool foldsCase_, byName_, sameFolder_;
    IdentitySet inputs_;
    std::unordered_set<std::string> inputNames_;  // NameKey, when names must tell
    WrittenFiles written_;
    bool inputsKnown_ = false;
};

}  // namespace kestrin::run_detail
