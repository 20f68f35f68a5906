// The least a listing can cost in one process on Linux: the folder read with
// getdents64 into one buffer, the names of its entries other than folders
// packed into one block with their end offsets, then sorted as views in plain
// byte order. No locale, no case folding, no copies of the names.
// Prints the best of ROUNDS (default 5):
//   floor read <n> names\t<milliseconds>
//   floor sort\t<milliseconds>
//   floor read and sort\t<milliseconds>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The fixed start of a record getdents64 fills (the kernel does not export
// its type to programs); the name follows it, ended by a zero byte.
struct LinuxDirent64Head {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
};
constexpr std::size_t kNameOffset = offsetof(LinuxDirent64Head, d_type) + 1;

struct PackedNames {
    std::vector<char> bytes;
    std::vector<std::size_t> ends;

    std::size_t size() const { return ends.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return {bytes.data() + begin, ends[i] - begin};
    }
};

bool ReadFolder(const char* folder, PackedNames& names) {
    names.bytes.clear();
    names.ends.clear();
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    std::vector<char> buffer(std::size_t{1} << 20);
    for (;;) {
        const long got = syscall(SYS_getdents64, fd, buffer.data(), buffer.size());
        if (got < 0) {
            close(fd);
            return false;
        }
        if (got == 0) break;
        for (long at = 0; at < got;) {
            LinuxDirent64Head entry;
            std::memcpy(&entry, buffer.data() + at, kNameOffset);
            const char* name = buffer.data() + at + kNameOffset;
            at += entry.d_reclen;
            if (entry.d_type == DT_DIR) continue;
            const std::size_t length = std::strlen(name);
            if ((length == 1 && name[0] == '.') ||
                (length == 2 && name[0] == '.' && name[1] == '.'))
                continue;
            names.bytes.insert(names.bytes.end(), name, name + length);
            names.ends.push_back(names.bytes.size());
        }
    }
    close(fd);
    return true;
}

double Milliseconds(std::chrono::steady_clock::time_point from,
                    std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    double bestRead = 1e300, bestSort = 1e300, bestBoth = 1e300;
    std::size_t count = 0;
    PackedNames names;
    std::vector<std::string_view> sorted;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (!ReadFolder(argv[1], names)) {
            std::perror(argv[1]);
            return 1;
        }
        const auto read = std::chrono::steady_clock::now();
        sorted.clear();
        sorted.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) sorted.push_back(names[i]);
        std::sort(sorted.begin(), sorted.end());
        const auto done = std::chrono::steady_clock::now();
        bestRead = std::min(bestRead, Milliseconds(start, read));
        bestSort = std::min(bestSort, Milliseconds(read, done));
        bestBoth = std::min(bestBoth, Milliseconds(start, done));
        count = sorted.size();
    }
    std::printf("floor read %zu names\t%.1f\n", count, bestRead);
    std::printf("floor sort\t%.1f\n", bestSort);
    std::printf("floor read and sort\t%.1f\n", bestBoth);
    return 0;
}
