#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace test_support {
namespace {

/// A socket bound to 127.0.0.1 at a free port; returns it and sets `port`.
int bound_socket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("no free port");
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

void LoopbackServer::start(int port) {
    // One request a connection: stopping never waits for a client's idle connection.
    server.set_keep_alive_max_count(1);
    port_ = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) throw std::runtime_error("the test's server cannot listen");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // A stop before the loop runs would be lost and the join would wait for ever.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::stop() {
    if (!thread_.joinable()) return;
    server.stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

int unused_port() {
    int port = 0;
    close(bound_socket(port));
    return port;
}

SilentPort::SilentPort() {
    fd_ = bound_socket(port_);
    listen(fd_, 16);  // the kernel completes connections; nobody ever reads them
}

SilentPort::~SilentPort() { close(fd_); }

}  // namespace test_support
