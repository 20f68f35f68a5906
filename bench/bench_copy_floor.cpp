// The floor a Copy of large files is measured against: THREADS threads, each
// taking the next file of IN and copying it into OUT under its own name by
// copy_file_range alone, nothing flushed, no attributes kept.
//   bench_copy_floor IN OUT [THREADS]   (8 threads unless told)
// Prints "copy floor <count> files\t<milliseconds>\t<threads> threads"; it
// fails if any file could not be copied whole.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> PlainFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_REG) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Copies one file whole: true, or false where any call failed.
bool CopyOne(int inFolder, int outFolder, const std::string& name) {
    const int in = ::openat(inFolder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st;
    const int out =
        ::openat(outFolder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool whole = out >= 0 && ::fstat(in, &st) == 0;
    for (off_t left = whole ? st.st_size : 0; whole && left > 0;) {
        const ssize_t n =
            ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(left), 0);
        whole = n > 0;
        left -= n;
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0) whole = false;
    return whole;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s IN OUT [THREADS]\n", argv[0]);
        return 2;
    }
    const int threads = argc == 4 ? std::max(1, std::atoi(argv[3])) : 8;
    const int inFolder = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int outFolder = ::open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (inFolder < 0 || outFolder < 0) {
        std::perror("open");
        return 1;
    }
    const auto began = std::chrono::steady_clock::now();
    const std::vector<std::string> names = PlainFiles(argv[1]);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::size_t i; (i = next.fetch_add(1)) < names.size();) {
                if (!CopyOne(inFolder, outFolder, names[i])) failed = true;
            }
        });
    }
    for (std::thread& thread : pool) thread.join();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    std::printf("copy floor %zu files\t%.1f\t%d threads\n", names.size(), took.count(), threads);
    return failed ? 1 : 0;
}
