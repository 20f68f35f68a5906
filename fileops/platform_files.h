#pragma once
// The file functions the listing and the run need from the platform. POSIX
// implements them in fileops/posix; another platform supplies its own.
// Paths are byte strings, joined by the callers with the native separator.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/name_list.h"
#include "fileops/file_step.h"
#include "fileops/folder_entry.h"

namespace kestrin::platform {

// Which file a directory entry is (device and inode on POSIX).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileIdentityHash {
    std::size_t operator()(const FileIdentity& id) const {
        return std::hash<std::uint64_t>()(id.inode * 0x9E3779B97F4A7C15ULL ^ id.device);
    }
};

// What stands at a path, the path itself not followed if it is a link.
struct EntryInfo {
    FileIdentity identity;
    bool isFolder = false;
    bool isLink = false;
    // A pipe, socket or device node, or a link to one.
    bool isSpecial = false;
    // How many names the file has (hard links).
    std::uint64_t linkCount = 1;
};

// Why an operation refused a file, where no errno value says it.
enum class Refusal {
    None,
    NotPlainFile,  // a pipe, socket or device node, or a link to one
    IsFolder,
    Changed,  // the source changed while it was being copied or moved
};

// Result of one file operation: what happened, never words for the user.
struct OperationResult {
    bool ok = false;
    // When not ok: the errno value of the step that failed, or 0 with a refusal.
    int error = 0;
    FileStep step = FileStep::None;
    Refusal refusal = Refusal::None;
    // When not ok: the errno value of removing the unfinished copy again,
    // where that failed and the copy stands under the new name.
    int leftoverError = 0;
    // The file now at the target, when ok.
    FileIdentity written;
    // A move across file systems whose copy is published while its source
    // is still there, until FinishMoves.
    bool pending = false;
};

// One version of a file: which file it is, with its size and times, which
// any write to it changes.
struct FileVersion {
    FileIdentity identity;
    std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// A file moved across file systems: its copy is complete and published, and
// its source goes once the copy is on disk, with those of the whole batch.
struct PendingMove {
    std::string name, newName;
    // The source as it was copied: a change since keeps it where it is.
    FileVersion source;
    FileIdentity written;
};

// A copy a run published for a source with more than one name (hard
// links), by the source's identity: another of its names that the run moves
// becomes another link to that copy.
struct PublishedCopy {
    std::string newName;
    FileIdentity written;
    // The source as it was copied.
    std::int64_t size = 0, modifiedNs = 0;
};
using PublishedCopies = std::unordered_map<FileIdentity, PublishedCopy, FileIdentityHash>;

// The names of the entries directly in folder (which ends in the separator)
// that are not folders, in the order the file system gives them: plain files,
// and pipes, sockets and device nodes, which the run refuses. Folders, links
// to folders and broken links are left out. Empty when the folder cannot be
// read. They are handed to take as they are read, batchSize names a list
// (the last list may hold fewer); all lists together hold at most
// NameList::kMaxBytes bytes, past which the listing ends. other, where
// given, is told of every entry that is no plain file: the folders and links
// left out, the pipes, sockets and device nodes listed, and the program's
// records of moves in flight (its other files are no one's data, and
// neither listed nor told).
using TakeOtherEntry = std::function<void(std::string_view name, EntryKind kind)>;
void ListFileNames(const std::string& folder, std::size_t batchSize,
                   const std::function<void(NameList&&)>& take, const TakeOtherEntry& other = {});

// Whether text names an existing folder.
bool IsFolder(const std::string& path);

// How many more files the process may have open at once: its limit (the
// soft limit raised to the hard one, at the first call) less the files it
// has open now.
std::size_t FilesLeftToOpen();

// A folder held open. Every step of a run is taken relative to the folders
// it holds, so that a folder renamed, or swapped for a link, after it was
// opened changes nothing outside the folder that was opened.
class HeldFolder {
  public:
    HeldFolder() = default;
    explicit HeldFolder(int handle) : handle_(handle) {}
    HeldFolder(HeldFolder&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    bool IsOpen() const { return handle_ >= 0; }
    // The platform's handle (a descriptor on POSIX).
    int Handle() const { return handle_; }

  private:
    int handle_ = -1;
};

// Opens the folder at path (which ends in the separator). Not open when it
// cannot be; error is then the errno value that says why.
HeldFolder OpenFolder(const std::string& path, int& error);

// 0 where files can be made in the held folder, else the errno value that
// says why not (its file system mounted read-only, no write permission).
int FolderWriteError(const HeldFolder& folder);

// The identity of a held folder, to tell whether two are one.
std::optional<FileIdentity> IdentityOf(const HeldFolder& folder);

// Whether the two held folders are one folder: of one identity, or one seen
// through a view of its own numbering (sshfs to this machine, a FUSE view),
// where a file made in b shows in a. Not so for the merged folder of an
// overlay and its lower layer, which what is written there never touches.
bool OneFolder(const HeldFolder& a, const HeldFolder& b);

// How names and files behave on the file system of a folder.
struct FolderTraits {
    // "IMG1.JPG" and "img1.jpg" are one name.
    bool foldsCase = false;
    // A file keeps its identity for the whole run; where it does not (FAT,
    // exFAT and other FUSE file systems renumber files, or number each
    // spelling of a name apart), identities alone cannot tell files apart.
    bool stableIdentity = true;
    // Names with \ : ? * " < > |, a control character, or a trailing dot
    // or space are refused, as on FAT and exFAT.
    bool restrictedNames = false;
    // One flush of the whole file system makes its files durable. Not so
    // on FUSE and network file systems, where that flush does not reach
    // the storage: each file is flushed, and its close checked, on its own.
    bool flushReachesStorage = true;
    // A rename that never replaces (RENAME_NOREPLACE) is done by the file
    // system. Where it is refused (some FUSE and network file systems), a
    // finished file is published by a link and an unlink, and the rename
    // is not tried for each file.
    bool renamesNoReplace = true;
    // A FUSE driver of a local disk (fusefat, exfat-fuse, ntfs-3g): two
    // files written at once can damage the file system (fusefat overwrites
    // other files' data with folder entries), so one is written at a time.
    bool oneWriterAtATime = false;
    // What a new file made in the folder is given, found once from a file
    // made there (newFilesKnown): its device, owner and group, which of the
    // permission bits 0777 asked for at its creation it keeps, and whether
    // the folder gives it an access control list of its own (a default list).
    bool newFilesKnown = false;
    std::uint64_t device = 0;
    std::uint32_t newFileUid = 0, newFileGid = 0;
    std::uint32_t newFileModeKept = 0;
    bool inheritsAcl = true;
};

// Finds out the traits of folder's file system: by its kind, and by looking
// a name of the program's own up in another case.
FolderTraits ProbeFolder(const HeldFolder& folder);
// The traits its kind alone tells, without writing anything there.
FolderTraits TraitsOfKind(const HeldFolder& folder);

// A name folded the way a file system that folds case compares names.
std::string FoldedName(const std::string& name);

// Whether name is one the program gives its temporary files: exactly of
// their pattern (each part of its width and kind of characters), which no
// one types by chance. A name only like it is anyone's.
bool IsOwnTemporaryName(std::string_view name);

// Removes the program's temporary files in folder that no running copy of
// the program is writing: those a killed run left behind. Only plain files
// of the exact pattern, unchanged for some minutes, whose lock can be taken
// and whose process is not running here; where a lock may not reach another
// machine's run (network file systems, FUSE but for a local disk's), only
// those made on this machine since it started. beforeRemoving, where given,
// is handed the names of the records of moves in flight found there (which
// are never removed here) before any temporary goes, and may keep them all
// by returning false.
using BeforeRemoving = std::function<bool(const std::vector<std::string>& records)>;
void RemoveStaleTemporaries(const HeldFolder& folder, const BeforeRemoving& beforeRemoving = {});
// The same with the age a file must have reached (its status change time).
void RemoveStaleTemporaries(const HeldFolder& folder, std::chrono::seconds minimumAge,
                            const BeforeRemoving& beforeRemoving = {});

// The record a run keeps in its output folder of the moves it has in
// flight: for each copy published before its source goes, which source it
// was made of and what the copy is; for a file renamed through a step name
// to another spelling of its name, what it is to be called. A run killed
// in between leaves it behind, and the next run into that folder finishes
// from it what it proves, and nothing else: a source goes only where a
// record shows that the file at the target is the copy made of this very
// source, never for a file that only looks like one.
class MoveRecords {
  public:
    struct State;  // the platform's
    // Reads the records of dead runs in output, finishes the renames to
    // another spelling they cut short, and removes the temporaries dead runs
    // left there (RemoveStaleTemporaries), once what they tell of their
    // moves is on record. inputFolder is the input folder as the run was
    // given it.
    MoveRecords(const HeldFolder& input, const std::string& inputFolder, const HeldFolder& output);
    MoveRecords(const MoveRecords&) = delete;
    MoveRecords& operator=(const MoveRecords&) = delete;
    // Removes this run's record (its moves are settled by then), and each
    // dead run's record whose every move is settled now.
    ~MoveRecords();
    std::unique_ptr<State> state_;

  private:
    void Read(const std::vector<std::string>& recordNames);
};

// The moves a dead run's record (recordName in output, a name the listing
// told of) shows cut short: for each, the source's name in input and its
// new name. Only those of that input folder (inputFolder as a run is given
// it), and none while the run may still live. Reads, and changes nothing.
struct RecordedMove {
    std::string name, newName;
};
std::vector<RecordedMove> RecordedMoves(const HeldFolder& input, const std::string& inputFolder,
                                        const HeldFolder& output, const std::string& recordName);

// The entry name in folder, or nothing when there is none.
std::optional<EntryInfo> InspectEntry(const HeldFolder& folder, const std::string& name);

// The file that name in folder leads to when links are followed, or nothing.
std::optional<FileIdentity> FollowedIdentity(const HeldFolder& folder, const std::string& name);

// Told how far the copy of one file has come (bytes copied, of size);
// returns false to stop it. A stopped copy fails as cancelled and leaves
// nothing behind.
using CopyProgress = std::function<bool(std::int64_t copied, std::int64_t size)>;

// Copies name in from to newName in to. Nothing incomplete is ever under
// newName: a new target is written unnamed (or under a temporary name) and
// published only when complete, never over a file that appeared meanwhile;
// an existing one (replacing) is replaced atomically by a complete copy,
// flushed to disk first. Keeps the modification time and permission bits.
// On failure the target is as it was and no temporary file is left.
OperationResult CopyReplacing(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, bool replacing,
                              const CopyProgress& progress);

// A copy made by a worker of the run, complete but under no final name
// yet: the run publishes it in its turn, or drops it (Cancel), and then
// nothing of it is left.
class PreparedCopy {
  public:
    struct State;  // the platform's
    PreparedCopy();
    PreparedCopy(PreparedCopy&&) noexcept;
    PreparedCopy& operator=(PreparedCopy&&) noexcept;
    ~PreparedCopy();
    // Complete, waiting for its name.
    bool Ready() const { return state_ != nullptr; }
    // Not ready: how it failed, or (declined) that the file is moved whole
    // when its turn comes, as MoveNoReplace moves it.
    OperationResult failure;
    bool declined = false;
    std::unique_ptr<State> state_;
};

// The first part of CopyReplacing: the copy written, not yet published.
// With the output folder's traits (newFilesKnown), what a new file there
// is given is not asked again.
PreparedCopy PrepareCopy(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                         bool replacing, const CopyProgress& progress,
                         const FolderTraits* traits = nullptr);
// Its second part: the copy put under newName, never over anything there
// (EEXIST: the copy then stays ready, for PublishCopyReplacing), or
// replacing it where it was prepared to.
OperationResult PublishCopy(PreparedCopy& copy, const std::string& newName);
// The copy put under newName in place of what stands there: made durable
// first, given a temporary name, and renamed over it.
OperationResult PublishCopyReplacing(PreparedCopy& copy, const std::string& newName);

// The first part of a move across file systems of a plain file of one
// name: its copy written (flushed, and closed where it has a temporary
// name, unless batched: one flush of the file system with the others of
// its batch makes it durable), not yet published. Anything else is declined and moved whole by
// MoveNoReplace.
// With records, the copy is noted there (as the copy of name for newName)
// before it is ready.
PreparedCopy PrepareMoveAcross(const HeldFolder& from, const std::string& name,
                               const HeldFolder& to, bool batched, const CopyProgress& progress,
                               const FolderTraits* traits = nullptr,
                               const std::string& newName = {}, MoveRecords* records = nullptr);
// Its second part, as MoveNoReplace ends such a move: published (or the
// copy of an earlier move at the target finished), then pending in batch,
// or made durable and its source removed.
OperationResult PublishMovedCopy(PreparedCopy& copy, const HeldFolder& from,
                                 const std::string& name, const HeldFolder& to,
                                 const std::string& newName, std::vector<PendingMove>* batch,
                                 MoveRecords* records = nullptr);

// Learns from the devices of the two held folders, before the first file,
// what copies between them cannot do (clone, or the kernel's copy between
// two kinds of file system), so that no file asks. Returns whether they are
// on one device: where they are not, a rename between them cannot succeed.
bool LearnFolderPair(const HeldFolder& from, const HeldFolder& to);

// Moves name in from to newName in to without ever replacing a file there.
// With a batch, a move across file systems publishes its copy, adds it to
// the batch and returns pending: its source goes in FinishMoves.
// Across file systems the data is copied to a new file, flushed and
// published, and the source is removed only if it is still the file that was
// copied; on failure the source stays and no partial target is left. A
// target that is already the source's twin (the same size, modification
// time and bytes: the copy of an earlier move cut short before its source
// went, as records prove) is flushed and the move finished; with records,
// each copy is noted there before it is published. With copies, a source of several
// names is linked to the copy published for one of its names before, where
// the output file system can, and the copy of its first name is noted there.
OperationResult MoveNoReplace(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                              const std::string& newName, const CopyProgress& progress,
                              std::vector<PendingMove>* batch = nullptr,
                              PublishedCopies* copies = nullptr, MoveRecords* records = nullptr);

// The move of MoveNoReplace within one file system: name renamed to newName,
// never over anything there, after the same checks of the source. EXDEV,
// with nothing done, where the two folders turn out to be on two file
// systems (two mounts of one): MoveNoReplace then copies the file across.
OperationResult MoveWithin(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                           const std::string& newName);
// Puts a file that MoveWithin moved back under its old name, never over
// anything there, and only if newName still leads to that file (moved, the
// identity MoveWithin gave): 0 or the errno value (EEXIST: another file
// stands at either name).
int UndoMoveWithin(const HeldFolder& from, const std::string& name, const HeldFolder& to,
                   const std::string& newName, FileIdentity moved);

// Moves name in folder to newName, which the folder's file system (one that
// folds case) takes for the same name: the file is renamed to its new
// spelling. Refused (EEXIST) when what is found under newName may be another
// file: where identities are stable, one of another identity; elsewhere,
// unless name is the only entry of the folder that folds like newName.
// The file goes through a step name of the program's own, noted in records
// with its new name first: a driver may damage a file renamed straight onto
// another spelling of its name, and a run killed between the two renames
// leaves a file that the next run puts under its new name.
OperationResult MoveToOtherSpelling(const HeldFolder& folder, const std::string& name,
                                    const std::string& newName, bool stableIdentity,
                                    MoveRecords* records = nullptr);

// Makes the copies of a batch durable together (one flush of the output
// file system), then removes each source that is still the file that was
// copied, once all of them are checked (names of one file go together,
// though removing one changes the file for the others); a changed source
// stays and its copy goes. One result per move, in order; the batch is
// emptied. copiesFlushed: each copy was flushed and closed on its own
// already (where one flush of the file system does not reach the
// storage), and one flush of the output folder makes their names durable.
std::vector<OperationResult> FinishMoves(const HeldFolder& from, const HeldFolder& to,
                                         std::vector<PendingMove>& batch,
                                         bool copiesFlushed = false,
                                         MoveRecords* records = nullptr);

}  // namespace kestrin::platform
