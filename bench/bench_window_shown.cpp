// From launch to the first window of a program on the screen, as a person
// sees it: the program is started and timed until its first top-level
// window is mapped and has drawn into it. Then the program is ended.
//   bench_window_shown PROGRAM [ARGUMENTS...]
// Prints "shown\t<milliseconds>" and "peak memory MiB\t<MiB>" (the
// program's, by then).
//
// On an X server (DISPLAY) the window is the first one mapped whose
// _NET_WM_PID is the program's, and it is shown at the first drawing into
// it by the program (the DAMAGE extension): the first damage reported is
// the server's own, the window's background filled as it is mapped, and
// the program's first frame follows. Under sway (SWAYSOCK) the
// compositor reports a new window when its first frame arrives, through
// its IPC socket.

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <spawn.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t Start(char** argv) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    return pid;
}

// -- X ---------------------------------------------------------------------

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> WindowPid(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// The time from the launch to the program's first drawing into its window.
double TimeOnX(char** argv, pid_t* pid) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the X display\n");
        std::exit(1);
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        std::exit(1);
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    *pid = Start(argv);
    xcb_window_t watched = XCB_WINDOW_NONE;
    int drawings = 0;  // the drawings into it reported whole
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && watched == XCB_WINDOW_NONE) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (WindowPid(c, map->window, pidAtom) == static_cast<std::uint32_t>(*pid)) {
                watched = map->window;
                const xcb_damage_damage_t id = xcb_generate_id(c);
                xcb_damage_create(c, id, watched, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && watched != XCB_WINDOW_NONE) {
            // Each drawing is reported as its rectangles, all but the last
            // marked as having more to follow.
            const bool last =
                (reinterpret_cast<xcb_damage_notify_event_t*>(event)->level & 0x80) == 0;
            if (drawings == 0) {
                drawings += last ? 1 : 0;
                free(event);
                continue;
            }
            free(event);
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            xcb_disconnect(c);
            return took.count();
        }
        free(event);
    }
    std::fprintf(stderr, "the X connection ended before the window was shown\n");
    std::exit(1);
}

// -- sway --------------------------------------------------------------------

bool SendIpc(int fd, std::uint32_t type, const std::string& payload) {
    std::string message = "i3-ipc";
    const std::uint32_t header[2] = {static_cast<std::uint32_t>(payload.size()), type};
    message.append(reinterpret_cast<const char*>(header), sizeof header);
    message += payload;
    return write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
}

bool ReadFully(int fd, char* into, std::size_t size) {
    while (size > 0) {
        const ssize_t got = read(fd, into, size);
        if (got <= 0) return false;
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::optional<std::string> ReadIpc(int fd) {
    char header[14];
    if (!ReadFully(fd, header, sizeof header)) return std::nullopt;
    std::uint32_t length = 0;
    std::memcpy(&length, header + 6, 4);
    std::string payload(length, '\0');
    if (!ReadFully(fd, payload.data(), length)) return std::nullopt;
    return payload;
}

// The time from the launch to sway's report of the program's new window.
double TimeOnSway(const char* socketPath, char** argv, pid_t* pid) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::perror(socketPath);
        std::exit(1);
    }
    const std::uint32_t kSubscribe = 2;
    if (!SendIpc(fd, kSubscribe, "[\"window\"]") || !ReadIpc(fd)) {
        std::fprintf(stderr, "sway did not take the subscription\n");
        std::exit(1);
    }
    const Clock::time_point start = Clock::now();
    *pid = Start(argv);
    const std::string ours = "\"pid\": " + std::to_string(*pid) + ",";
    while (const std::optional<std::string> event = ReadIpc(fd)) {
        if (event->find("\"change\": \"new\"") != std::string::npos &&
            event->find(ours) != std::string::npos) {
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            close(fd);
            return took.count();
        }
    }
    std::fprintf(stderr, "sway's IPC ended before the window was shown\n");
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    pid_t pid = 0;
    const char* sway = std::getenv("SWAYSOCK");
    const double shown = sway && *sway ? TimeOnSway(sway, argv + 1, &pid) : TimeOnX(argv + 1, &pid);
    kill(pid, SIGTERM);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    std::printf("shown\t%.1f\n", shown);
    std::printf("peak memory MiB\t%.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
