#include "platform/http/request.hpp"

#include "platform/http/picture.hpp"

namespace platform::http {

void Request::finish(Response response) {
    if (kind_ == BodyKind::none) response.body.clear();
    if (kind_ == BodyKind::image && response.outcome != Outcome::network_failure) {
        std::string problem;
        response.picture = decode_picture(response.body, problem);
        if (!response.picture && response.error.empty()) response.error = std::move(problem);
    }
    response_ = std::move(response);
}

}  // namespace platform::http
