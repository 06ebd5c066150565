#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/picture_decoder.hpp"
#include "platform/http/request.hpp"

namespace platform::http {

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
