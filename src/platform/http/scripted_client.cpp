/*
 * Answers requests from a table keyed by the exact address, either at once in `get` or, after a
 * hold, in `take_answers`. The table is read at the moment of answering, so an answer set during
 * the hold still counts. An entry stays in place for later requests to the same address.
 */
#include "platform/http/scripted_client.hpp"

namespace platform::http {

void ScriptedClient::answer(std::string url, std::string body, long status) {
    Response response{.outcome = status >= 400 ? Outcome::http_error : Outcome::success, .status = status, .body = std::move(body)};
    if (status >= 400) response.error = "HTTP/1.1 " + std::to_string(status);
    // Replaces whatever was set for the address before, a failure included.
    answers_[std::move(url)] = std::move(response);
}

void ScriptedClient::fail(std::string url, std::string error) {
    answers_[std::move(url)] = Response{.outcome = Outcome::network_failure, .error = std::move(error)};
}

std::shared_ptr<Request> ScriptedClient::get(std::string url, BodyKind kind) {
    // Recorded first, as `url` is moved into the request next.
    requested.push_back(url);
    auto request = std::make_shared<Request>(std::move(url), kind);
    if (held_) {
        pending_.push_back(request);
    } else {
        answer_now(request);
    }
    return request;
}

void ScriptedClient::take_answers() {
    if (held_) return;
    for (const auto& request : pending_) answer_now(request);
    pending_.clear();
}

void ScriptedClient::answer_now(const std::shared_ptr<Request>& request) {
    const auto found = answers_.find(request->url());
    hand_over(request, found != answers_.end() ? found->second
                                               : Response{.outcome = Outcome::network_failure,
                                                          .error = "Could not resolve host: " + request->url()});
}

}  // namespace platform::http
