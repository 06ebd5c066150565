#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/http/client.hpp"

namespace platform::http {

/// The client's twin for unit tests: answers from a table of addresses, at once, so that a
/// routine awaiting the request goes on without a frame between (a picture, once decoded, at a
/// later poll). An address with no answer
/// fails at the network level. `hold(true)` keeps requests pending, to see the waiting state;
/// the first poll after `hold(false)` answers them.
class ScriptedClient final : public Client {
public:
    /// A 2xx answer, or an HTTP error page when `status` is 400 or more.
    void answer(std::string url, std::string body, long status = 200);
    void fail(std::string url, std::string error);
    void forget(const std::string& url) { answers_.erase(url); }
    void hold(bool held) { held_ = held; }

    std::shared_ptr<Request> get(std::string url, BodyKind kind) override;

    std::vector<std::string> requested;  ///< every address asked for, in order

private:
    void take_answers() override;
    std::size_t awaiting_answers() const override { return pending_.size(); }
    void answer_now(const std::shared_ptr<Request>& request);

    std::map<std::string, Response> answers_;
    std::vector<std::shared_ptr<Request>> pending_;
    bool held_ = false;
};

}  // namespace platform::http
