#include "platform/http/client.hpp"

#include "platform/http/picture.hpp"

namespace platform::http {

void Client::hand_over(const std::shared_ptr<Request>& request, Response response) {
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
