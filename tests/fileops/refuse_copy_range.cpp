// Runs a program in a process where copy_file_range is refused with EPERM,
// as some container sandboxes refuse it with a seccomp filter:
//   refuse_copy_range PROGRAM [ARGUMENTS...]
// The filter holds across exec. Exits with 3 if it cannot be installed.

#include <seccomp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter ||
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(copy_file_range), 0) != 0 ||
        seccomp_load(filter) != 0) {
        std::fprintf(stderr, "the seccomp filter could not be installed\n");
        return 3;
    }
    seccomp_release(filter);
    // The filter answers before the kernel looks at the descriptors.
    if (::copy_file_range(-1, nullptr, -1, nullptr, 1, 0) != -1 || errno != EPERM) {
        std::fprintf(stderr, "copy_file_range is not refused: %s\n", std::strerror(errno));
        return 3;
    }
    ::execv(argv[1], argv + 1);
    std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(errno));
    return 3;
}
