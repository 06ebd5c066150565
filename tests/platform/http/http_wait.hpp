#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/http/client.hpp"

namespace test_support {

/// Polls the client as frames would, until the request is done or `limit` of real time has
/// passed; whether it is done.
inline bool wait_for(platform::http::Client& client, const std::shared_ptr<platform::http::Request>& request,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request->done() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->done();
}

}  // namespace test_support
