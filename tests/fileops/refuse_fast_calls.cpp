// Runs a program in a process where the fast calls of a copy are refused, as
// some container sandboxes refuse them with a seccomp filter:
// copy_file_range with EPERM, and naming an unnamed file straight from its
// descriptor (linkat with AT_EMPTY_PATH) with ENOENT, as a kernel does that
// does not let the process do it.
//   refuse_fast_calls [--kernel-copies-copy-nothing] [--without-proc] PROGRAM [ARGUMENTS...]
// --kernel-copies-copy-nothing: copy_file_range (in place of EPERM) and
//   sendfile answer 0, nothing copied, as some FUSE, network and special file
//   systems answer for a file they cannot copy that way.
// --without-proc: the program runs where /proc is not mounted (an empty
//   folder in its place, in a mount namespace of its own), as in some
//   sandboxes: an unnamed file cannot be given a name through /proc either.
//   Needs root.
// The filter and the mounts hold across exec. Exits with 3 if they cannot be
// set up.

#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mount.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// /proc left out of this process's view of the file systems.
bool HideProc() {
    if (::unshare(CLONE_NEWNS) != 0) {
        std::fprintf(stderr, "no mount namespace of its own: %s\n", std::strerror(errno));
        return false;
    }
    // Nothing mounted here from now on reaches the other namespaces.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                "size=4k") != 0) {
        std::fprintf(stderr, "/proc could not be covered: %s\n", std::strerror(errno));
        return false;
    }
    if (::access("/proc/self/fd", F_OK) == 0) {
        std::fprintf(stderr, "/proc/self/fd is still there\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool copiesNothing = false, withoutProc = false;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--kernel-copies-copy-nothing") == 0) {
            copiesNothing = true;
        } else if (std::strcmp(argv[first], "--without-proc") == 0) {
            withoutProc = true;
        } else {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[first]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: %s [--kernel-copies-copy-nothing] [--without-proc] PROGRAM "
                     "[ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    if (withoutProc && !HideProc()) return 3;
    // An answer of errno 0 is a return value of 0, the call not made.
    const int copyRangeAnswer = copiesNothing ? 0 : EPERM;
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter ||
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(copyRangeAnswer), SCMP_SYS(copy_file_range), 0) !=
            0 ||
        (copiesNothing &&
         seccomp_rule_add(filter, SCMP_ACT_ERRNO(0), SCMP_SYS(sendfile), 0) != 0) ||
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOENT), SCMP_SYS(linkat), 1,
                         SCMP_A4(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)) != 0 ||
        seccomp_load(filter) != 0) {
        std::fprintf(stderr, "the seccomp filter could not be installed\n");
        return 3;
    }
    seccomp_release(filter);
    // The filter answers before the kernel looks at the descriptors.
    errno = 0;
    const ssize_t copied = ::copy_file_range(-1, nullptr, -1, nullptr, 1, 0);
    if (copiesNothing ? copied != 0 : copied != -1 || errno != EPERM) {
        std::fprintf(stderr, "copy_file_range answers as it would: %s\n", std::strerror(errno));
        return 3;
    }
    if (copiesNothing && ::sendfile(-1, -1, nullptr, 1) != 0) {
        std::fprintf(stderr, "sendfile answers as it would: %s\n", std::strerror(errno));
        return 3;
    }
    if (::linkat(-1, "", -1, "x", AT_EMPTY_PATH) != -1 || errno != ENOENT) {
        std::fprintf(stderr, "linkat from a descriptor is not refused: %s\n", std::strerror(errno));
        return 3;
    }
    ::execv(argv[first], argv + first);
    std::fprintf(stderr, "%s: %s\n", argv[first], std::strerror(errno));
    return 3;
}
