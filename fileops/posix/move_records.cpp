// The record of a run's moves in flight: one line a move, appended before
// the move's copy is published (or its file renamed to a step name), in a
// file of the program's own in the output folder, locked while its run
// lives and removed when the run ends. Names are written in hex, so that
// any byte of a name is kept; a line cut short by a kill is not read.
//
//   move <input keeps identities> <input folder device> <inode> <input folder>
//        <name> <new name> <source device> <inode> <size> <modified ns>
//        <link> <copy inode> <size> <modified ns>
//   respell <step name> <new name> <old name>

#include "fileops/posix/move_records.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// Where a file system keeps times coarser than the nanosecond (FAT: two
// seconds; exFAT through FUSE: one), a copy's time read back later may
// differ by as much from the time read when it was made.
constexpr std::int64_t kCoarseTimeNs = 2'000'000'000;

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

struct MoveRecord {
    bool respell = false;
    // A move: where its source was, what it was, and what its copy is.
    bool inputKeeps = true;
    FileIdentity inputFolder;
    std::string inputPath, name, newName;
    FileIdentity source;
    std::int64_t size = 0, modifiedNs = 0;
    bool link = false;
    std::uint64_t copyInode = 0;
    std::int64_t copySize = 0, copyModifiedNs = 0;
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
    std::string path, name, newName;
    int keeps = 0, link = 0;
    const bool read = static_cast<bool>(
        fields >> keeps >> record.inputFolder.device >> record.inputFolder.inode >> path >> name >>
        newName >> record.source.device >> record.source.inode >> record.size >>
        record.modifiedNs >> link >> record.copyInode >> record.copySize >> record.copyModifiedNs);
    record.inputKeeps = keeps != 0;
    record.link = link != 0;
    return read && FromHex(path, record.inputPath) && FromHex(name, record.name) &&
           FromHex(newName, record.newName);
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

    std::mutex lock;
    // This run's own record, made when it first has a move to note.
    posix::FileDescriptor own;
    std::string ownName;
    bool ownRefused = false, unsaved = false;

    std::vector<std::unique_ptr<DeadRecordFile>> dead;
    // The moves of dead runs by their new name: file, then line.
    std::unordered_multimap<std::string, std::pair<std::size_t, std::size_t>> byNewName;

    // Appends line to this run's record, making it first.
    void Append(const std::string& line) {
        const std::lock_guard hold(lock);
        if (own.Get() < 0) {
            if (ownRefused) return;
            own.Reset(posix::CreateOwnRecord(output, ownName));
            if (own.Get() < 0 || !WriteAll(std::string(kHeader))) {
                // No record here (a folder that takes no new file, a full
                // disk): the moves go on, and a killed run's copies are then
                // only files of their names to the next run.
                if (own.Get() >= 0) ::unlinkat(output, ownName.c_str(), 0);
                own.Reset(-1);
                ownRefused = true;
                return;
            }
        }
        if (WriteAll(line)) unsaved = true;
    }

    bool WriteAll(const std::string& text) {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(own.Get(), text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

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
            record.copySize != static_cast<std::int64_t>(target.st_size))
            return false;
        const std::int64_t modified = posix::Nanoseconds(target.st_mtim);
        if (outputKeeps)
            return target.st_ino == record.copyInode && modified == record.copyModifiedNs;
        const std::int64_t off = modified - record.copyModifiedNs;
        return off < kCoarseTimeNs && off > -kCoarseTimeNs;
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
                         const HeldFolder& output, const std::vector<std::string>& recordNames)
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
    for (const std::string& name : recordNames) {
        // Only a dead run's, and only while no other run reads it.
        if (!posix::IsOwnRecordName(name) || posix::NamedRunMayLive(state.output, name)) continue;
        auto owned = std::make_unique<DeadRecordFile>();
        DeadRecordFile& file = *owned;
        file.name = name;
        file.fd.Reset(::openat(state.output, name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
        if (!text.starts_with(kHeader)) continue;
        std::size_t at = kHeader.size();
        // Only whole lines: the last one may have been cut by the kill.
        for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
            MoveRecord record;
            if (Parse(text.substr(at, end - at), record)) file.records.push_back(std::move(record));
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

void NoteMove(MoveRecords* records, const std::string& name, const std::string& newName,
              const struct stat& source, int copyFd) {
    if (!records) return;
    MoveRecords::State& state = *records->state_;
    struct stat made;
    const struct stat* copy = nullptr;
    if (copyFd >= 0) {
        // A copy that cannot be looked at is not noted: it proves nothing.
        if (::fstat(copyFd, &made) != 0) return;
        copy = &made;
    }
    std::ostringstream line;
    line << "move " << (state.inputKeeps ? 1 : 0) << ' ' << state.inputFolder.device << ' '
         << state.inputFolder.inode << ' ' << Hex(state.inputPath) << ' ' << Hex(name) << ' '
         << Hex(newName) << ' ' << source.st_dev << ' ' << source.st_ino << ' ' << source.st_size
         << ' ' << Nanoseconds(source.st_mtim) << ' ' << (copy ? 0 : 1) << ' '
         << (copy ? copy->st_ino : 0) << ' ' << (copy ? copy->st_size : 0) << ' '
         << (copy ? Nanoseconds(copy->st_mtim) : 0) << '\n';
    state.Append(line.str());
}

void NoteRespelling(MoveRecords* records, const std::string& name, const std::string& step,
                    const std::string& newName) {
    if (!records) return;
    records->state_->Append("respell " + Hex(step) + ' ' + Hex(newName) + ' ' + Hex(name) + '\n');
}

void KeepNoted(MoveRecords* records) {
    if (!records) return;
    MoveRecords::State& state = *records->state_;
    const std::lock_guard hold(state.lock);
    // A record that does not reach the storage costs nothing but the
    // finishing of this run's moves after a crash of the machine: the
    // sources go all the same, each still checked against its copy.
    if (state.unsaved && state.own.Get() >= 0) ::fdatasync(state.own.Get());
    state.unsaved = false;
}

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
