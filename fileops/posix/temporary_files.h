#pragma once
// The program's own temporary files, and how a finished file is put under
// its name.

#include <string>
#include <string_view>

#include "fileops/posix/posix_support.h"

namespace kestrin::platform::posix {

// Creates a new file in folder under a temporary name of the program's own
// (hidden and recognisable), locked from the moment it has that name for as
// long as it is open, so that no other run takes it for one a killed run
// left. Returns the descriptor (open for writing), or -1 with errno set;
// name is the name given.
int CreateOwnTemporary(int folder, std::string& name);

// Creates the file that records a run's moves in flight in folder, under a
// name of the program's own, locked for as long as it is open (so that no
// other run takes it for a dead run's). Returns the descriptor (open for
// reading and appending), or -1 with errno set; name is the name given.
int CreateOwnRecord(int folder, std::string& name);
// Whether name is that of such a record.
bool IsOwnRecordName(std::string_view name);
// Whether the run that made a file of the program's own name in folder may
// still be running: its process runs on this machine, or the folder is
// shared with other machines and the file was not made here since the
// machine started.
bool NamedRunMayLive(int folder, std::string_view name);

// A new name of the program's own for a file between two spellings of its
// name, which no run removes.
std::string NewSpellingStepName();

// Renames from in fromFolder to to in toFolder, never replacing what is
// there (EEXIST). Where the file system has no such rename, a hard link and
// an unlink do it; where it has neither (FAT, exFAT), the name is looked up
// first, in the file system's own way of comparing names. 0 or an errno.
// Without tryRename the rename is not asked for: the file system is known
// to refuse it.
int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to,
                    bool tryRename = true);

// Whether the file system of folder renames without replacing: the
// temporary name (a file of the program's own there) is renamed to another
// temporary name with RENAME_NOREPLACE, and name is then the name it has.
bool RenamesNoReplace(int folder, std::string& name);

// A file being written into a folder, not yet under its final name:
// unnamed where the file system can hold such a file, otherwise under a
// temporary name of the program's own. What is not published is removed, so
// nothing incomplete ever stands under a final name.
class UnpublishedFile {
  public:
    // unnamed: an unnamed file may be used (not for a replacement, which
    // needs a name to rename over the old file).
    // mode: the permission bits an unnamed file is made with (a named one
    // has 0600 until its attributes are copied).
    UnpublishedFile(int folder, bool unnamed, unsigned mode = 0600);
    UnpublishedFile(const UnpublishedFile&) = delete;
    UnpublishedFile& operator=(const UnpublishedFile&) = delete;
    ~UnpublishedFile();

    // The descriptor, or -1 when the file could not be made (Error says why).
    int Get() const { return fd_.Get(); }
    int Error() const { return error_; }
    // The permission bits asked for at its creation where it is unnamed, else 0.
    unsigned CreatedMode() const { return createdMode_; }

    // Each Publish closes the file, and the file is done only if that close
    // succeeded too: on FUSE and network file systems the close is where
    // the storage first says that it could not keep the data.
    // Puts the file under name, never over anything there (EEXIST). An
    // unnamed file is closed after it is given its name; if that close
    // fails, the name is removed again (LeftoverError tells where that
    // failed as well).
    int PublishNoReplace(const std::string& name);
    // Puts the file under name, atomically replacing what is there; closed
    // first, so that a failed close leaves what is there as it was. An
    // unnamed file is made durable and given a temporary name (locked)
    // first.
    int PublishReplacing(const std::string& name);
    // Makes what was written durable: through the descriptor, or, for a file
    // under a temporary name that was closed already, through that name
    // opened again. 0 or the errno value.
    int Flush();
    // A file under a temporary name is closed now, so that its close (where
    // FUSE and network file systems send it to the storage) is checked
    // before its turn to be published: 0 or the errno value. An unnamed
    // file stays open until it has its name.
    int CloseIfNamed() { return name_.empty() ? 0 : fd_.Close(); }
    // The temporary name it has until published, or empty for an unnamed file.
    const std::string& TemporaryName() const { return name_; }
    // The file system refuses a rename that never replaces: a file under a
    // temporary name is published by a link and an unlink straight away.
    void RenameNoReplaceRefused() { tryRename_ = false; }
    // Where a published name could not be removed after a failed close:
    // the errno value of that removal, else 0.
    int LeftoverError() const { return leftoverError_; }

  private:
    int folder_;
    FileDescriptor fd_;
    std::string name_;  // empty for an unnamed file
    int error_ = 0;
    int leftoverError_ = 0;
    unsigned createdMode_ = 0;
    bool published_ = false;
    bool tryRename_ = true;
};

}  // namespace kestrin::platform::posix
