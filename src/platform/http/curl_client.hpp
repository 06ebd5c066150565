#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/http/client.hpp"

namespace platform::http {

struct CurlLibrary;

/// The real client, on libcurl's multi interface: each poll runs one `curl_multi_perform` and
/// hands over what finished; with nothing in flight it does nothing. Only http and https, for
/// the first request and for at most 5 redirects; TLS peers and host names verified against
/// the system's certificates; bodies capped (`text_body_cap`, `image_body_cap`), and a
/// status-only request ended at its body's first bytes. libcurl
/// (`curl_library`) loads on a thread of its own from the poll after the first request, so the
/// frame that asks (the first one, for the connection check) is not held up; the requests made
/// until it is there start, in order, at the first poll after. Without libcurl every request
/// fails, saying so.
class CurlClient final : public Client {
public:
    explicit CurlClient(Timeouts timeouts = {});
    ~CurlClient() override;
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    std::shared_ptr<Request> get(std::string url, BodyKind kind) override;

private:
    void take_answers() override;
    std::size_t awaiting_answers() const override { return waiting_.size() + transfers_.size(); }
    struct Transfer;
    void take_library();
    void start(std::unique_ptr<Transfer> transfer);
    void finish(Transfer& transfer, int result);

    Timeouts timeouts_;
    std::future<const CurlLibrary*> loading_;  ///< valid while libcurl loads
    const CurlLibrary* curl_ = nullptr;        ///< loaded (or found missing), from then on
    void* multi_ = nullptr;                    ///< CURLM*, once libcurl is there
    std::vector<std::unique_ptr<Transfer>> waiting_;  ///< asked for while libcurl loads
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::http
