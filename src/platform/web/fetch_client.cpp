#include "platform/web/fetch_client.hpp"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace platform::http {
namespace {

/// XMLHttpRequest's "headers received" and "done".
constexpr unsigned short headers_received = 2;
constexpr unsigned short done = 4;

// Stops the browser's request behind a fetch still on its way: emscripten's own close frees the
// fetch but leaves its request running, whose later answer would write into the freed memory.
// clang-format off
EM_JS(void, abort_request, (unsigned int id), {
    const request = Fetch.xhrs[id - 1];
    if (request) request.abort();
});
// clang-format on

bool sent_scheme(std::string_view url) {
    std::string scheme(url.substr(0, url.find(':')));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.find("://") == scheme.size() && (scheme == "http" || scheme == "https");
}

}  // namespace

/// One fetch: filled in by the browser's callbacks, handed over (and closed, stopping the
/// browser's request if it is still going) at the poll after it ends. Nothing is closed inside a
/// callback, which emscripten's code goes on using after it returns.
struct FetchClient::Transfer {
    std::shared_ptr<Request> request;
    std::size_t cap = 0;
    emscripten_fetch_t* fetch = nullptr;  ///< null once closed
    bool ended = false;
    Response response;

    ~Transfer() { close(); }
    void close() {
        if (!fetch) return;
        if (fetch->readyState != done) abort_request(fetch->id);
        emscripten_fetch_close(fetch);
        fetch = nullptr;
    }
    void end(Response with) {
        response = std::move(with);
        ended = true;
    }

    static Transfer& of(emscripten_fetch_t* fetch) { return *static_cast<Transfer*>(fetch->userData); }
    static std::string status_line(const emscripten_fetch_t* fetch) {
        return "HTTP " + std::to_string(fetch->status) + (fetch->statusText[0] ? std::string(" ") + fetch->statusText : "");
    }
    static void on_success(emscripten_fetch_t* fetch) {
        Transfer& self = of(fetch);
        if (self.ended) return;
        std::string body;
        if (self.cap > 0) body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        if (body.size() > self.cap && self.cap > 0) return self.end(over_cap(self.cap));
        self.end(answered(fetch->status, std::move(body), status_line(fetch)));
    }
    static void on_error(emscripten_fetch_t* fetch) {
        Transfer& self = of(fetch);
        if (self.ended) return;
        // An HTTP error is an answer with its status; without one the network failed.
        if (fetch->status == 0) {
            self.end({.outcome = Outcome::network_failure, .error = "the browser could not fetch " + self.request->url()});
            return;
        }
        std::string body;
        if (self.cap > 0 && fetch->data) body.assign(fetch->data, std::min<std::size_t>(fetch->numBytes, self.cap));
        self.end(answered(fetch->status, std::move(body), status_line(fetch)));
    }
    static void on_progress(emscripten_fetch_t* fetch) {
        Transfer& self = of(fetch);
        if (self.ended || self.cap == 0) return;
        if (fetch->totalBytes > self.cap || fetch->dataOffset + fetch->numBytes > self.cap) self.end(over_cap(self.cap));
    }
    static void on_state(emscripten_fetch_t* fetch) {
        Transfer& self = of(fetch);
        // A status-only request: the answer is in with its headers.
        if (self.ended || self.cap != 0 || fetch->readyState < headers_received || fetch->status == 0) return;
        self.end(answered(fetch->status, {}, status_line(fetch)));
    }
};

FetchClient::FetchClient(Timeouts timeouts) : timeouts_(timeouts) {}

FetchClient::~FetchClient() = default;

std::shared_ptr<Request> FetchClient::get(std::string url, BodyKind kind) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<Request>(std::move(url), kind);
    transfer->cap = body_cap(kind);
    auto request = transfer->request;
    if (!sent_scheme(request->url())) {
        transfer->end({.outcome = Outcome::network_failure, .error = "only http and https addresses are fetched"});
    } else {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(timeouts_.overall.count());
        attr.userData = transfer.get();
        attr.onsuccess = &Transfer::on_success;
        attr.onerror = &Transfer::on_error;
        attr.onprogress = &Transfer::on_progress;
        attr.onreadystatechange = &Transfer::on_state;
        transfer->fetch = emscripten_fetch(&attr, request->url().c_str());
        if (!transfer->fetch) transfer->end({.outcome = Outcome::network_failure, .error = "the browser could not start a request"});
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void FetchClient::take_answers() {
    // Handed over in the order they were asked; what is still on its way stays.
    std::vector<std::unique_ptr<Transfer>> ended;
    std::erase_if(transfers_, [&](std::unique_ptr<Transfer>& transfer) {
        if (!transfer->ended) return false;
        ended.push_back(std::move(transfer));
        return true;
    });
    for (auto& transfer : ended) {
        transfer->close();
        hand_over(transfer->request, std::move(transfer->response));
    }
}

}  // namespace platform::http
