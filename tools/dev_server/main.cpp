// The loopback dev server: serves the connectivity check's page, the product list and its
// pictures, and pages for the game's links, so that a dev build is whole offline.
//
//   parador_dev_server [--port N]... [--exit-with-parent] [--page DIR]
//
// With --page it also serves the browser build's folder DIR under /play/ on the main port (the
// game's page then asks its loopback addresses from its own origin), .wasm as application/wasm.
// Listens on 127.0.0.1 only, on each port given (the first is the main one; 0 picks a free
// port), and prints "PARADOR dev server on http://127.0.0.1:PORT" for each. SIGTERM or
// SIGINT stops it; with --exit-with-parent it also stops when the process that started it ends.

#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content.hpp"

namespace {

constexpr const char* loopback = "127.0.0.1";

struct Arguments {
    std::vector<int> ports;
    bool exit_with_parent = false;
    std::string page;  ///< the browser build's folder, served under /play/
};

bool parse(int argc, char** argv, Arguments& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--exit-with-parent") {
            out.exit_with_parent = true;
        } else if (arg == "--page" && i + 1 < argc) {
            out.page = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return false;
            out.ports.push_back(static_cast<int>(port));
        } else {
            return false;
        }
    }
    if (out.ports.empty()) out.ports.push_back(8470);
    return true;
}

void serve(httplib::Server& server, const std::string& origin) {
    server.Get(".*", [origin](const httplib::Request& request, httplib::Response& response) {
        std::map<std::string, std::string> query(request.params.begin(), request.params.end());
        if (auto page = dev_server::page_for(request.path, query, origin)) {
            response.set_content(page->body, page->content_type.c_str());
        } else {
            response.status = 404;
            response.set_content("Not found\n", "text/plain");
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: parador_dev_server [--port N]... [--exit-with-parent] [--page DIR]\n");
        return 2;
    }
    const pid_t parent = getppid();
    if (arguments.exit_with_parent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) return 0;  // the parent ended before the request took hold
    }
    // The signals are taken by sigwait below, not by the serving threads.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    std::vector<std::unique_ptr<httplib::Server>> servers;
    std::string origin;
    for (int wanted : arguments.ports) {
        auto server = std::make_unique<httplib::Server>();
        const int port = wanted == 0 ? server->bind_to_any_port(loopback) : (server->bind_to_port(loopback, wanted) ? wanted : -1);
        if (port < 0) {
            std::fprintf(stderr, "parador_dev_server: cannot listen on %s:%d\n", loopback, wanted);
            return 1;
        }
        const std::string address = "http://" + std::string(loopback) + ":" + std::to_string(port);
        if (origin.empty()) origin = address;
        std::printf("PARADOR dev server on %s\n", address.c_str());
        servers.push_back(std::move(server));
    }
    for (auto& server : servers) serve(*server, origin);
    if (!arguments.page.empty()) {
        servers.front()->set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
        servers.front()->set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
        if (!servers.front()->set_mount_point("/play", arguments.page)) {
            std::fprintf(stderr, "parador_dev_server: cannot serve the page's folder %s\n", arguments.page.c_str());
            return 1;
        }
        std::printf("PARADOR in the browser: open %s/play/index.html\n", origin.c_str());
    }
    std::fflush(stdout);

    std::vector<std::thread> threads;
    for (auto& server : servers) threads.emplace_back([&server] { server->listen_after_bind(); });
    // A stop before a server's loop runs would be lost, and its thread never joined.
    for (auto& server : servers) {
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int signal = 0;
    sigwait(&stop_signals, &signal);
    for (auto& server : servers) server->stop();
    for (auto& thread : threads) thread.join();
    return 0;
}
