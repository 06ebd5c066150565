/*
 * Picks the loopback ports out of a list of addresses and runs a child process that serves them
 * while its owner object lives. start_if_needed probes the first port, spawns the program, then
 * alternates between probing that port and checking for an early exit until one happens or the
 * time runs out. The process id is the only state kept: the destructor uses it to terminate and
 * reap the child, and 0 means nothing is left to stop.
 */
#include "app/dev_server.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <chrono>
#include <string>
#include <thread>

#include "platform/log/log.hpp"

extern char** environ;

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view loopback_prefix = "http://127.0.0.1:";
constexpr auto start_limit = 3s;
constexpr auto stop_limit = 2s;
constexpr auto poll_step = 20ms;

// A true result has also reaped the child, so its pid must not be signalled or waited for
// afterwards; while the child runs, WNOHANG makes waitpid return 0.
bool exited(int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

std::vector<int> loopback_ports(const std::vector<std::string_view>& addresses) {
    std::vector<int> ports;
    for (std::string_view address : addresses) {
        if (!address.starts_with(loopback_prefix)) continue;
        address.remove_prefix(loopback_prefix.size());
        int port = 0;
        const auto [end, error] = std::from_chars(address.data(), address.data() + address.size(), port);
        if (error != std::errc{} || port <= 0 || port > 65535) continue;
        if (end != address.data() + address.size() && *end != '/') continue;
        if (std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
    }
    return ports;
}

bool port_answers(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

std::unique_ptr<DevServer> DevServer::start_if_needed(const std::filesystem::path& program, const std::vector<int>& ports) {
    if (ports.empty() || port_answers(ports.front())) return nullptr;
    std::vector<std::string> args{program.string(), "--exit-with-parent"};
    for (int port : ports) {
        args.push_back("--port");
        args.push_back(std::to_string(port));
    }
    // These pointers borrow the strings' buffers, so args must be complete by now and outlive the
    // spawn.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Its greeting goes nowhere; its errors to our stderr.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, hence strerror(failed) below.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        platform::log::warning("The dev server {0} did not start: {1}", program.string(), std::strerror(failed));
        return nullptr;
    }
    std::unique_ptr<DevServer> server(new DevServer(pid));
    for (auto waited = 0ms; waited < start_limit; waited += poll_step) {
        if (port_answers(ports.front())) {
            platform::log::debug("Started the dev server on port {0}", ports.front());
            return server;
        }
        if (exited(pid)) {
            // The child is already reaped: clearing the pid keeps the destructor from signalling a
            // number the system may have reused.
            server->pid_ = 0;
            platform::log::warning("The dev server ended at once (see the lines above)");
            return nullptr;
        }
        std::this_thread::sleep_for(poll_step);
    }
    platform::log::warning("The dev server did not answer on port {0}", ports.front());
    return nullptr;  // stopped by the destructor
}

DevServer::~DevServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (auto waited = 0ms; waited < stop_limit; waited += poll_step) {
        if (exited(pid_)) return;
        std::this_thread::sleep_for(poll_step);
    }
    // SIGKILL cannot be caught or ignored, so the child ends and the blocking wait can reap it.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace app
