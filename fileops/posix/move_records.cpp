// The record of a run's moves in flight: one line a move, appended when its
// copy is complete and before it is published (or before its file is renamed
// to a step name), in a file of the program's own in the output folder,
// locked while its run lives and removed when the run ends. Names are
// written in hex, so that any byte of a name is kept; a line cut short by a
// kill is not read. A later run that finds a move's temporary name still
// there (the copy was never published) voids that move in the record before
// the temporary goes, so that nothing that comes to stand at its name later
// is taken for its copy.
//
//   move <input keeps identities> <input folder device> <inode> <input folder>
//        <name> <new name> <source device> <inode> <size> <modified ns>
//        <link> <copy inode> <size> <birth ns> <temporary name>
//   respell <step name> <new name> <old name>
//   void <temporary name>

#include "fileops/posix/move_records.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "fileops/posix/file_system_kinds.h"
#include "fileops/posix/posix_support.h"
#include "fileops/posix/temporary_files.h"

namespace kestrin::platform {
namespace {

constexpr std::string_view kHeader = "kestrin moves 1\n";

std::string Hex(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2 + 1);
    out += 'x';  // never empty, so that an empty name is read back too
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

bool FromHex(const std::string& hex, std::string& text) {
    if (hex.empty() || hex[0] != 'x' || hex.size() % 2 == 0) return false;
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    text.clear();
    for (std::size_t i = 1; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        text += static_cast<char>(high * 16 + low);
    }
    return true;
}

bool WriteAllTo(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

struct MoveRecord {
    bool respell = false;
    // A move: where its source was, what it was, and what its copy is.
    bool inputKeeps = true;
    FileIdentity inputFolder;
    std::string inputPath, name, newName;
    FileIdentity source;
    std::int64_t size = 0, modifiedNs = 0;
    bool link = false;
    posix::CopyMark copy;
    // Its publishing was noted after it succeeded; its temporary name was
    // gone when this run looked.
    bool published = false;
    bool temporaryGone = false;
    // A respelling: the step name the file has on its way.
    std::string step;
};

bool Parse(const std::string& line, MoveRecord& record) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "respell") {
        std::string step, newName, name;
        record.respell = true;
        return static_cast<bool>(fields >> step >> newName >> name) && FromHex(step, record.step) &&
               FromHex(newName, record.newName) && FromHex(name, record.name);
    }
    if (kind != "move") return false;
    std::string path, name, newName, temporary;
    int keeps = 0, link = 0;
    const bool read = static_cast<bool>(
        fields >> keeps >> record.inputFolder.device >> record.inputFolder.inode >> path >> name >>
        newName >> record.source.device >> record.source.inode >> record.size >>
        record.modifiedNs >> link >> record.copy.inode >> record.copy.size >> record.copy.bornNs >>
        temporary);
    record.inputKeeps = keeps != 0;
    record.link = link != 0;
    return read && FromHex(path, record.inputPath) && FromHex(name, record.name) &&
           FromHex(newName, record.newName) && FromHex(temporary, record.copy.temporaryName);
}

// A dead run's record file, held open and locked while this run reads it,
// so that no other run reads it meanwhile.
struct DeadRecordFile {
    std::string name;
    posix::FileDescriptor fd;
    std::vector<MoveRecord> records;
};

}  // namespace

struct MoveRecords::State {
    int input = -1, output = -1;
    std::string inputPath;
    FileIdentity inputFolder;
    bool inputKeeps = true, outputKeeps = true;
    // A void could not be written: no temporary of a dead run may go.
    bool keepTemporaries = false;

    // Notes waiting to be written (workers add them as their copies are
    // complete; the run's thread writes all that wait, in one write, before
    // it publishes a copy whose note is among them), numbered from 1.
    std::mutex waiting;
    std::string notes;
    std::uint64_t lastNote = 0;
    std::atomic<std::uint64_t> written{0};  // every note up to this one
    // This run's own record, made when it first has a note to write.
    std::mutex writing;
    posix::FileDescriptor own;
    std::string ownName;
    bool ownRefused = false, unsaved = false;
    int refusedWith = 0;  // why the record cannot be had, where it cannot

    std::vector<std::unique_ptr<DeadRecordFile>> dead;
    // The moves of dead runs by their new name: file, then line.
    std::unordered_multimap<std::string, std::pair<std::size_t, std::size_t>> byNewName;

    // Adds a note to those waiting: its number.
    std::uint64_t Add(const std::string& line) {
        const std::lock_guard hold(waiting);
        notes += line;
        return ++lastNote;
    }

    // Writes every note waiting, where note is not written yet: whether it
    // is on record (in the record's file) now.
    bool Write(std::uint64_t note) {
        if (note == 0) return false;
        if (written.load(std::memory_order_acquire) >= note) return !ownRefused;
        const std::lock_guard one(writing);
        if (written.load(std::memory_order_relaxed) >= note) return !ownRefused;
        std::string text;
        std::uint64_t upTo = 0;
        {
            const std::lock_guard hold(waiting);
            text.swap(notes);
            upTo = lastNote;
        }
        if (own.Get() < 0 && !ownRefused) {
            own.Reset(posix::CreateOwnRecord(output, ownName));
            if (own.Get() < 0 || !WriteAll(std::string(kHeader))) {
                refusedWith = errno != 0 ? errno : EIO;
                // No record here (a folder that takes no new file, a full
                // disk): the moves go on, and a killed run's copies are then
                // only files of their names to the next run.
                if (own.Get() >= 0) ::unlinkat(output, ownName.c_str(), 0);
                own.Reset(-1);
                ownName.clear();
                ownRefused = true;
            }
        }
        bool onRecord = false;
        if (own.Get() >= 0) {
            onRecord = WriteAll(text);
            // A record cut short proves nothing more: no note is added to it.
            if (onRecord) {
                unsaved = true;
            } else {
                refusedWith = errno != 0 ? errno : EIO;
                ownRefused = true;
            }
        }
        written.store(upTo, std::memory_order_release);
        return onRecord;
    }

    bool WriteAll(const std::string& text) { return WriteAllTo(own.Get(), text); }

    // Whether a dead run's move is still to be finished or proved: its copy
    // stands at its name, and its source (where it can be told) is still
    // the file that was copied.
    bool Unsettled(const MoveRecord& record) const {
        struct stat st;
        if (record.respell)
            return ::fstatat(output, record.step.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (::fstatat(output, record.newName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !CopyStands(record, st)) {
            return false;
        }
        if (!InSameInputFolder(record)) return true;
        return ::fstatat(input, record.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               SourceAsCopied(record, st);
    }

    bool InSameInputFolder(const MoveRecord& record) const {
        if (record.inputKeeps != inputKeeps) return false;
        return inputKeeps ? record.inputFolder == inputFolder : record.inputPath == inputPath;
    }

    bool SourceAsCopied(const MoveRecord& record, const struct stat& source) const {
        if (record.link != S_ISLNK(source.st_mode)) return false;
        if (!record.link && !S_ISREG(source.st_mode)) return false;
        if (record.size != static_cast<std::int64_t>(source.st_size) ||
            record.modifiedNs != posix::Nanoseconds(source.st_mtim)) {
            return false;
        }
        return !inputKeeps || record.source == posix::IdentityOf(source);
    }

    bool CopyStands(const MoveRecord& record, const struct stat& target) const {
        if (record.link) return S_ISLNK(target.st_mode);
        if (!S_ISREG(target.st_mode) ||
            record.copy.size != static_cast<std::int64_t>(target.st_size))
            return false;
        // Where the output file system keeps identities, the copy is the
        // file of its inode and birth time: no later file has both.
        if (outputKeeps && record.copy.bornNs != 0) {
            struct statx born;
            return target.st_ino == record.copy.inode &&
                   ::statx(output, record.newName.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME,
                           &born) == 0 &&
                   (born.stx_mask & STATX_BTIME) != 0 &&
                   posix::BornNs(born.stx_btime) == record.copy.bornNs;
        }
        // Elsewhere (FAT, exFAT, other FUSE and network file systems, which
        // renumber files and may give a copy the time of its close) its
        // publishing was noted once it succeeded, and the temporary name it
        // was written under was gone when this run first looked (a publish
        // that failed leaves no such note, whatever becomes of the
        // temporary). Its bytes are compared with the source's besides.
        return !record.copy.temporaryName.empty() && record.published && record.temporaryGone;
    }

    // Puts each file a dead run left between two spellings under its new
    // name, or back under its old one where another file has the new one.
    void FinishRespellings() {
        for (const auto& file : dead) {
            for (const MoveRecord& record : file->records) {
                struct stat st;
                if (!record.respell ||
                    ::fstatat(output, record.step.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    continue;
                }
                if (posix::RenameNoReplace(output, record.step, output, record.newName) == EEXIST)
                    posix::RenameNoReplace(output, record.step, output, record.name);
            }
        }
    }
};

MoveRecords::MoveRecords(const HeldFolder& input, const std::string& inputFolder,
                         const HeldFolder& output)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.input = input.Handle();
    state.output = output.Handle();
    state.inputPath = inputFolder;
    if (const auto id = IdentityOf(input)) state.inputFolder = *id;
    state.inputKeeps =
        input.IsOpen() && posix::KeepsIdentities(posix::FileSystemKind(input.Handle()));
    state.outputKeeps =
        output.IsOpen() && posix::KeepsIdentities(posix::FileSystemKind(output.Handle()));
    RemoveStaleTemporaries(output, [&](const std::vector<std::string>& recordNames) {
        Read(recordNames);
        return !state.keepTemporaries;
    });
}

void MoveRecords::Read(const std::vector<std::string>& recordNames) {
    State& state = *state_;
    for (const std::string& name : recordNames) {
        // Only a dead run's, and only while no other run reads it.
        if (!posix::IsOwnRecordName(name) || posix::NamedRunMayLive(state.output, name)) continue;
        auto owned = std::make_unique<DeadRecordFile>();
        DeadRecordFile& file = *owned;
        file.name = name;
        file.fd.Reset(::openat(state.output, name.c_str(),
                               O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st;
        if (file.fd.Get() < 0 || ::fstat(file.fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_size > (64 << 20) || ::flock(file.fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        std::string text(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::pread(file.fd.Get(), text.data() + got, text.size() - got,
                                      static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        if (!text.starts_with(kHeader)) {
            // Killed before its first note was written: nothing to read, and
            // nothing that any run will ever read. A file of any other content
            // under such a name stays as it is.
            if (kHeader.starts_with(text)) ::unlinkat(state.output, name.c_str(), 0);
            continue;
        }
        std::size_t at = kHeader.size();
        // Only whole lines: the last one may have been cut by the kill (it
        // is ended, so that a void appended after it is read whole).
        std::vector<std::string> voided, published;
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = text.substr(at, end - at);
            if (line.starts_with("void ")) {
                std::string temporary;
                if (FromHex(line.substr(5), temporary)) voided.push_back(temporary);
                continue;
            }
            if (line.starts_with("published ")) {
                std::string temporary;
                if (FromHex(line.substr(10), temporary)) published.push_back(temporary);
                continue;
            }
            MoveRecord record;
            if (Parse(line, record)) file.records.push_back(std::move(record));
        }
        std::string voids;
        for (MoveRecord& record : file.records) {
            const std::string& temporary = record.copy.temporaryName;
            if (record.respell || temporary.empty()) continue;
            if (std::find(voided.begin(), voided.end(), temporary) != voided.end()) {
                record.copy.temporaryName.clear();  // proves nothing
                continue;
            }
            record.published =
                std::find(published.begin(), published.end(), temporary) != published.end();
            struct stat there;
            record.temporaryGone =
                ::fstatat(state.output, temporary.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 &&
                errno == ENOENT;
            // Never published: whatever stands at its name later is not it.
            if (!record.temporaryGone) voids += "void " + Hex(temporary) + "\n";
        }
        if (!voids.empty()) {
            if (at < text.size()) voids.insert(0, "\n");
            // Without the void on record its temporary must stay: gone, it
            // would make the move look published to a later run.
            if (!WriteAllTo(file.fd.Get(), voids) || ::fdatasync(file.fd.Get()) != 0)
                state.keepTemporaries = true;
        }
        const std::size_t index = state.dead.size();
        for (std::size_t k = 0; k < file.records.size(); ++k) {
            if (!file.records[k].respell)
                state.byNewName.emplace(file.records[k].newName, std::pair{index, k});
        }
        state.dead.push_back(std::move(owned));
    }
    state.FinishRespellings();
}

MoveRecords::~MoveRecords() {
    State& state = *state_;
    if (state.own.Get() >= 0) {
        ::unlinkat(state.output, state.ownName.c_str(), 0);
        state.own.Close();
    }
    for (const auto& file : state.dead) {
        bool settled = true;
        for (const MoveRecord& record : file->records)
            settled = settled && !state.Unsettled(record);
        if (settled) ::unlinkat(state.output, file->name.c_str(), 0);
    }
}

namespace posix {

std::int64_t BornNs(const struct statx_timestamp& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool MarkOf(int fd, const std::string& temporaryName, CopyMark& mark) {
    struct statx st;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_SIZE | STATX_BTIME, &st) != 0)
        return false;
    mark.inode = st.stx_ino;
    mark.size = static_cast<std::int64_t>(st.stx_size);
    mark.bornNs = (st.stx_mask & STATX_BTIME) != 0 ? BornNs(st.stx_btime) : 0;
    mark.temporaryName = temporaryName;
    return true;
}

std::uint64_t NoteMove(MoveRecords* records, const std::string& name, const std::string& newName,
                       const struct stat& source, const CopyMark* copy) {
    if (!records) return 0;
    MoveRecords::State& state = *records->state_;
    const CopyMark none;
    const CopyMark& mark = copy ? *copy : none;
    std::ostringstream line;
    line << "move " << (state.inputKeeps ? 1 : 0) << ' ' << state.inputFolder.device << ' '
         << state.inputFolder.inode << ' ' << Hex(state.inputPath) << ' ' << Hex(name) << ' '
         << Hex(newName) << ' ' << source.st_dev << ' ' << source.st_ino << ' ' << source.st_size
         << ' ' << Nanoseconds(source.st_mtim) << ' ' << (copy ? 0 : 1) << ' ' << mark.inode << ' '
         << mark.size << ' ' << mark.bornNs << ' ' << Hex(mark.temporaryName) << '\n';
    return state.Add(line.str());
}

void WriteNotes(MoveRecords* records, std::uint64_t note) {
    if (records) records->state_->Write(note);
}

void NotePublished(MoveRecords* records, const CopyMark& copy) {
    if (!records || copy.temporaryName.empty()) return;
    MoveRecords::State& state = *records->state_;
    // Where the copy's inode and birth time prove it, nothing more is needed.
    if (state.outputKeeps && copy.bornNs != 0) return;
    state.Write(state.Add("published " + Hex(copy.temporaryName) + '\n'));
}

int NoteRespelling(MoveRecords* records, const std::string& name, const std::string& step,
                   const std::string& newName) {
    if (!records) return 0;
    MoveRecords::State& state = *records->state_;
    return state.Write(
               state.Add("respell " + Hex(step) + ' ' + Hex(newName) + ' ' + Hex(name) + '\n'))
               ? 0
               : state.refusedWith;
}

void KeepNoted(MoveRecords* records) {
    if (!records) return;
    MoveRecords::State& state = *records->state_;
    const std::lock_guard hold(state.writing);
    // A record that does not reach the storage costs nothing but the
    // finishing of this run's moves after a crash of the machine: the
    // sources go all the same, each still checked against its copy.
    if (state.unsaved && state.own.Get() >= 0) ::fdatasync(state.own.Get());
    state.unsaved = false;
}

}  // namespace posix

std::vector<RecordedMove> RecordedMoves(const HeldFolder& input, const std::string& inputFolder,
                                        const HeldFolder& output, const std::string& recordName) {
    std::vector<RecordedMove> moves;
    if (!input.IsOpen() || !output.IsOpen() || !posix::IsOwnRecordName(recordName) ||
        posix::NamedRunMayLive(output.Handle(), recordName)) {
        return moves;
    }
    const posix::FileDescriptor fd(::openat(output.Handle(), recordName.c_str(),
                                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY |
                                                O_CLOEXEC));
    struct stat st;
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > (64 << 20)) {
        return moves;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n =
            ::pread(fd.Get(), text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (!text.starts_with(kHeader)) return moves;
    const bool inputKeeps = posix::KeepsIdentities(posix::FileSystemKind(input.Handle()));
    const std::optional<FileIdentity> inputIdentity = IdentityOf(input);
    for (std::size_t at = kHeader.size(), end; (end = text.find('\n', at)) != std::string::npos;
         at = end + 1) {
        MoveRecord record;
        if (!Parse(text.substr(at, end - at), record) || record.respell) continue;
        const bool sameInput =
            record.inputKeeps == inputKeeps &&
            (inputKeeps ? inputIdentity && record.inputFolder == *inputIdentity
                        : record.inputPath == inputFolder);
        if (sameInput) moves.push_back({record.name, record.newName});
    }
    return moves;
}

namespace posix {

bool ProvesEarlierCopy(const MoveRecords* records, const std::string& name,
                       const std::string& newName, const struct stat& source,
                       const struct stat& target) {
    if (!records) return false;
    const MoveRecords::State& state = *records->state_;
    const auto [first, last] = state.byNewName.equal_range(newName);
    for (auto it = first; it != last; ++it) {
        const MoveRecord& record = state.dead[it->second.first]->records[it->second.second];
        if (record.name == name && state.InSameInputFolder(record) &&
            state.SourceAsCopied(record, source) && state.CopyStands(record, target)) {
            return true;
        }
    }
    return false;
}

}  // namespace posix
}  // namespace kestrin::platform
