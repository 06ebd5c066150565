#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test_support {

/// A cpp-httplib server of the test's own on 127.0.0.1 and a free port, serving from its own
/// thread until the object goes. Add the routes to `server` before `start`.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Listens on a free port, or on `port` when it is given.
    void start(int port = 0);
    void stop();

    int port() const { return port_; }
    /// "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path = "/") const;

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

/// A port on 127.0.0.1 where nothing listens (free a moment ago): connections are refused.
int unused_port();

/// A port on 127.0.0.1 that accepts connections and never answers; closed with the object.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace test_support
