#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http/picture_decoder.hpp"
#include "platform/http/request.hpp"

namespace platform::http {

/// The timeouts of every request. A server that never answers, or trickles, ends as a network
/// failure instead of keeping a screen waiting for ever.
struct Timeouts {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds overall{20000};
};

/// The body a request of this kind keeps at most (0: none kept, a status-only request).
std::size_t body_cap(BodyKind kind);

/// The response of an answer that came in whole: a success, or an HTTP error (status 400 and
/// above) named by its status line, else "HTTP <status>".
Response answered(long status, std::string body, std::string_view status_line);

/// The network failure of a body longer than `cap`.
Response over_cap(std::size_t cap);

/// Sends GET requests and finishes them as their answers come in. `poll` is called once a
/// frame by the engine and is where answers are taken; an image request's picture is checked
/// by its header there and decoded on the client's picture thread, and the request finishes at
/// the poll after it is decoded.
class Client {
public:
    virtual ~Client() = default;
    virtual std::shared_ptr<Request> get(std::string url, BodyKind kind) = 0;
    void poll() {
        take_answers();
        pictures_.deliver();
    }
    /// Requests sent and not yet finished, those whose pictures are being decoded included.
    std::size_t in_flight() const { return awaiting_answers() + pictures_.pending(); }

protected:
    virtual void take_answers() = 0;
    virtual std::size_t awaiting_answers() const = 0;
    /// Finishes `request` with its answer, or, for a picture whose header fits, once decoded.
    void hand_over(const std::shared_ptr<Request>& request, Response response);

private:
    PictureDecoder pictures_;
};

}  // namespace platform::http
