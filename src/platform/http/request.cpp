/*
 * Stores the answer that ends a request, dropping the body when only the status was asked for.
 */
#include "platform/http/request.hpp"

namespace platform::http {

void Request::finish(Response response) {
    if (kind_ == BodyKind::none) response.body.clear();
    response_ = std::move(response);
}

}  // namespace platform::http
