/*
 * Turns raw answers into responses and decides whether a request finishes now or after its picture
 * is decoded.
 */
#include "platform/http/client.hpp"

#include "platform/http/picture.hpp"

namespace platform::http {

std::size_t body_cap(BodyKind kind) {
    return kind == BodyKind::image ? image_body_cap : kind == BodyKind::text ? text_body_cap : 0;
}

Response answered(long status, std::string body, std::string_view status_line) {
    Response response{.status = status, .body = std::move(body)};
    // Anything below 400 is a success, 304 included; a 404 without a status line is named "HTTP
    // 404".
    if (status >= 400) {
        response.outcome = Outcome::http_error;
        response.error = status_line.empty() ? "HTTP " + std::to_string(status) : std::string(status_line);
    } else {
        response.outcome = Outcome::success;
    }
    return response;
}

Response over_cap(std::size_t cap) {
    return {.outcome = Outcome::network_failure, .error = "the answer is over " + std::to_string(cap) + " bytes"};
}

void Client::hand_over(const std::shared_ptr<Request>& request, Response response) {
    // An image request's HTTP error goes through the header test too. When the header does not
    // fit, an error text already set is kept and the outcome stays as it was.
    if (request->kind() == BodyKind::image && !response.network_failed()) {
        std::string problem;
        if (picture_header_fits(response.body, problem)) {
            pictures_.decode(request, std::move(response));
            return;
        }
        if (response.error.empty()) response.error = std::move(problem);
    }
    request->finish(std::move(response));
}

}  // namespace platform::http
