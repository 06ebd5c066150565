#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace app {

/// The loopback ports of these addresses ("http://127.0.0.1:PORT/…"), each once, in order;
/// addresses elsewhere are left out.
std::vector<int> loopback_ports(const std::vector<std::string_view>& addresses);

/// Whether something accepts a connection on 127.0.0.1 at that port.
bool port_answers(int port);

/// The dev server this game started, stopped when the object goes (and, should the game die
/// first, by the server itself, which ends with its parent).
class DevServer {
public:
    /// Starts `program` on `ports` when nothing answers on the first, and waits (briefly) until
    /// it does. Null when something already answers or the server did not come up (logged).
    static std::unique_ptr<DevServer> start_if_needed(const std::filesystem::path& program, const std::vector<int>& ports);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

private:
    explicit DevServer(int pid) : pid_(pid) {}
    int pid_;
};

}  // namespace app
