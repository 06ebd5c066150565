#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/request.hpp"

namespace platform::http {

/// Sends GET requests and finishes them as their answers come in. `poll` is called once a
/// frame by the engine and is where all the work happens: no thread of ours.
class Client {
public:
    virtual ~Client() = default;
    virtual std::shared_ptr<Request> get(std::string url, BodyKind kind) = 0;
    virtual void poll() = 0;
    /// Requests sent and not yet finished.
    virtual std::size_t in_flight() const = 0;
};

}  // namespace platform::http
