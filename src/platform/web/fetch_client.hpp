#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/http/client.hpp"

namespace platform::http {

/// The page's client, on the browser's fetch (emscripten's fetch API): the desktop client's
/// rules where the browser lets them hold. Only http and https addresses are sent (the browser
/// follows redirects itself, within its own limit and to http and https only); the overall
/// timeout ends a request that takes longer (the browser has no separate one for connecting);
/// bodies are capped as on the desktop (`body_cap`), and a status-only request ends once its
/// headers are in. The browser answers between frames; each poll hands over what came in.
class FetchClient final : public Client {
public:
    explicit FetchClient(Timeouts timeouts = {});
    ~FetchClient() override;
    FetchClient(const FetchClient&) = delete;
    FetchClient& operator=(const FetchClient&) = delete;

    std::shared_ptr<Request> get(std::string url, BodyKind kind) override;

    struct Transfer;

private:
    void take_answers() override;
    std::size_t awaiting_answers() const override { return transfers_.size(); }

    Timeouts timeouts_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::http
