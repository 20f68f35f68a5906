// Loaded into a run's process (LD_PRELOAD), ends it as a kill would, at the
// instant a test names: right after the Nth rename (or link) whose old or
// new name ends with a suffix, or the Nth write that begins with a word.
// KESTRIN_END_AFTER="SUFFIX COUNT" or "write:WORD COUNT", e.g. ".respelled 2"
// (a file renamed to a step name on its way to another spelling of its
// name) or "write:move 5" (the fifth move noted in the run's record: its
// copy is published, its source still there). Nothing is flushed or closed
// on the way out.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct Moment {
    char suffix[64] = {};
    long count = 0;
    bool given = false;
};

const Moment& Wanted() {
    static const Moment moment = [] {
        Moment m;
        const char* text = std::getenv("KESTRIN_END_AFTER");
        if (text && std::sscanf(text, "%63s %ld", m.suffix, &m.count) == 2 && m.count > 0)
            m.given = true;
        return m;
    }();
    return moment;
}

std::atomic<long> seen{0};

bool EndsWith(const char* name, const char* suffix) {
    return name && std::string_view(name).ends_with(suffix);
}

void After(int result, const char* from, const char* to) {
    const Moment& moment = Wanted();
    if (result != 0 || !moment.given) return;
    if (!EndsWith(from, moment.suffix) && !EndsWith(to, moment.suffix)) return;
    if (seen.fetch_add(1) + 1 == moment.count) ::_exit(137);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t result = next(fd, data, size);
    const Moment& moment = Wanted();
    const std::string_view word = moment.suffix;
    if (result > 0 && moment.given && word.starts_with("write:") &&
        std::string_view(static_cast<const char*>(data), size).starts_with(word.substr(6)) &&
        seen.fetch_add(1) + 1 == moment.count) {
        ::_exit(137);
    }
    return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) {
    static const auto next =
        Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    const int result = next(fromFolder, from, toFolder, to, flags);
    After(result, from, to);
    return result;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = next(fromFolder, from, toFolder, to);
    After(result, from, to);
    return result;
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    const int result = next(fromFolder, from, toFolder, to, flags);
    After(result, from, to);
    return result;
}
