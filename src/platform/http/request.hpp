#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/routine.hpp"
#include "platform/render/art.hpp"

namespace platform::http {

/// How a request ended. A network failure never reached an answer (refused, name not found,
/// TLS, timeout, a body over the cap, a refused protocol); an HTTP error is an answer whose
/// status is 400 or above.
enum class Outcome { pending, success, network_failure, http_error };

/// What a GET asks for: the body as text, decoded as a picture, or only that an answer came
/// (its status; the body is not kept, and the transfer stops at its first bytes).
enum class BodyKind { text, image, none };

/// The most body a request keeps; a longer one fails the request.
inline constexpr std::size_t text_body_cap = 1024 * 1024;
inline constexpr std::size_t image_body_cap = 8 * 1024 * 1024;
/// The largest picture side accepted.
inline constexpr int image_side_cap = 2048;
/// The largest side a picture is kept at: a larger one is scaled down to it as it is decoded,
/// which is more than the game ever draws one at, and a quarter of the texture to upload.
inline constexpr int picture_fit_side = 512;

struct Response {
    Outcome outcome = Outcome::pending;
    long status = 0;        ///< the HTTP status, 0 without an answer
    std::string body;       ///< as received (also the body of an error page)
    std::string error;      ///< empty on success: curl's text, or the status line of an HTTP error
    std::optional<render::PixelImage> picture;  ///< an image request's decoded body

    bool network_failed() const { return outcome == Outcome::network_failure; }
    bool succeeded() const { return outcome == Outcome::success; }
};

/// One GET in flight: an operation a routine awaits, done once its response is in.
class Request final : public engine::Operation {
public:
    Request(std::string url, BodyKind kind) : url_(std::move(url)), kind_(kind) {}

    bool done() const override { return response_.outcome != Outcome::pending; }
    const std::string& url() const { return url_; }
    BodyKind kind() const { return kind_; }
    const Response& response() const { return response_; }

    /// The client's hand-over of the result: for an image request, with its picture decoded,
    /// or without one and the reason in `error`.
    void finish(Response response);

private:
    std::string url_;
    BodyKind kind_;
    Response response_;
};

}  // namespace platform::http
