#pragma once
// A folder seen at a second place through a bind mount (as root), unmounted
// after the test.

#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace kestrin::testing {

struct BindMount {
    std::string path;
    bool mounted = false;
    BindMount(const std::string& folder, const std::string& at) : path(at) {
        std::filesystem::create_directories(at);
        mounted = ::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;
    ~BindMount() {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
};

}  // namespace kestrin::testing
