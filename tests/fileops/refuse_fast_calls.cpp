// Runs a program in a process where the fast calls of a copy are refused, as
// some container sandboxes refuse them with a seccomp filter:
// copy_file_range with EPERM, and naming an unnamed file straight from its
// descriptor (linkat with AT_EMPTY_PATH) with ENOENT, as a kernel does that
// does not let the process do it.
//   refuse_fast_calls PROGRAM [ARGUMENTS...]
// The filter holds across exec. Exits with 3 if it cannot be installed.

#include <fcntl.h>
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
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOENT), SCMP_SYS(linkat), 1,
                         SCMP_A4(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)) != 0 ||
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
    if (::linkat(-1, "", -1, "x", AT_EMPTY_PATH) != -1 || errno != ENOENT) {
        std::fprintf(stderr, "linkat from a descriptor is not refused: %s\n", std::strerror(errno));
        return 3;
    }
    ::execv(argv[1], argv + 1);
    std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(errno));
    return 3;
}
