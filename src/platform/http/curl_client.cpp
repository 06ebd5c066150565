/*
 * Runs GET requests on one libcurl multi handle, driven by the poll. A request made before the
 * library has loaded sits in waiting_; after that, start gives it an easy handle and puts it in
 * transfers_, or finishes it at once with a network failure. Each poll lets curl make progress,
 * which calls on_body and on_header with the Transfer as user data, and finish turns a completed
 * transfer into a Response and drops it. curl_ marks the switch: null while requests queue, then
 * set for good, even when loading failed.
 */
#include "platform/http/curl_client.hpp"

#include "platform/http/curl_library.hpp"
#include "platform/loader/background.hpp"

#include <algorithm>
#include <string>

namespace platform::http {
namespace {

constexpr long max_redirects = 5;

CURLM* multi_of(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// One request's state. curl holds pointers to this object and its error buffer, so it must keep
// one heap address while its unique_ptr moves, and outlive the easy handle, which the destructor
// frees.
struct CurlClient::Transfer {
    const CurlLibrary* curl = nullptr;  ///< once started
    std::shared_ptr<Request> request;
    CURL* easy = nullptr;
    std::size_t cap = 0;
    bool over_cap = false;
    bool answered = false;  ///< a status-only request stopped at the body's first bytes
    std::string body;
    std::string status_line;  ///< of the last answer, after any redirects
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl->easy_cleanup(easy);
    }

    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (self.request->kind() == BodyKind::none) {
            self.answered = true;
            return 0;  // the answer is in; curl ends the transfer with a write error
        }
        // Catches bodies whose length was not announced. With a cap of 1000 and 900 bytes held, a
        // chunk of 100 is kept and one of 101 ends the transfer.
        if (self.body.size() + bytes > self.cap) {
            self.over_cap = true;
            return 0;  // curl ends the transfer with a write error
        }
        self.body.append(data, bytes);
        return bytes;
    }

    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
            self.status_line = line;
        }
        return bytes;
    }
};

CurlClient::CurlClient(Timeouts timeouts) : timeouts_(timeouts) {}

CurlClient::~CurlClient() {
    if (!multi_) return;
    // Easy handles leave the multi handle before clear frees them, and the multi handle goes last.
    // Requests still under way are not finished here.
    for (auto& transfer : transfers_) curl_->multi_remove_handle(multi_of(multi_), transfer->easy);
    transfers_.clear();
    curl_->multi_cleanup(multi_of(multi_));
}

std::shared_ptr<Request> CurlClient::get(std::string url, BodyKind kind) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::make_shared<Request>(std::move(url), kind);
    transfer->cap = body_cap(kind);  // 0: no cap
    auto request = transfer->request;
    if (curl_) {
        start(std::move(transfer));
        return request;
    }
    waiting_.push_back(std::move(transfer));
    return request;
}

void CurlClient::take_library() {
    // Taking the result leaves loading_ invalid, so this happens once. With curl_ set, a later get
    // starts its request directly instead of joining waiting_.
    curl_ = loading_.get();
    if (curl_->ready()) multi_ = curl_->multi_init();
    for (auto& transfer : waiting_) start(std::move(transfer));
    waiting_.clear();
}

void CurlClient::start(std::unique_ptr<Transfer> transfer) {
    if (!curl_->ready()) {
        transfer->request->finish({.outcome = Outcome::network_failure, .error = "the HTTP client is missing: " + curl_->problem()});
        return;
    }
    transfer->curl = curl_;
    transfer->easy = curl_->easy_init();
    CURL* easy = transfer->easy;
    if (!easy) {
        transfer->request->finish({.outcome = Outcome::network_failure, .error = "the HTTP client could not start a request"});
        return;
    }
    curl_->easy_setopt(easy, CURLOPT_URL, transfer->request->url().c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list, so a server cannot send the client on to another scheme such
    // as file.
    curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, max_redirects);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.overall.count()));
    // Refuses a body whose announced length is over the cap. 0 sets no limit, so a status-only
    // request is not failed for a long body it never keeps.
    curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->cap));
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_USERAGENT, "PARADOR/" PARADOR_VERSION);
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    curl_->easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Leads take_answers from a finished easy handle back to its Transfer.
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // This also fails when multi_init gave no handle. The easy handle is freed with the Transfer
    // on return.
    if (curl_->multi_add_handle(multi_of(multi_), easy) != CURLM_OK) {
        transfer->request->finish({.outcome = Outcome::network_failure, .error = "the HTTP client could not start a request"});
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void CurlClient::take_answers() {
    // libcurl loads beside the frames from the poll after the first request: a request made in
    // a frame does not hold that frame up, the first one included.
    if (!curl_ && !loading_.valid() && !waiting_.empty()) loading_ = loader::on_a_thread([] { return &curl_library(); });
    if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) take_library();
    // transfers_ stays empty until curl_ is set, so this also guards the calls below.
    if (transfers_.empty()) return;
    int running = 0;
    curl_->multi_perform(multi_of(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_of(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied out first: finish removes the handle, after which the message is no longer valid.
        const CURLcode result = message->data.result;
        finish(*transfer, result);
    }
}

void CurlClient::finish(Transfer& transfer, int result) {
    curl_->multi_remove_handle(multi_of(multi_), transfer.easy);
    // on_body stops a status-only request on purpose, so the write error this causes counts as a
    // complete answer.
    const auto code = transfer.answered && result == CURLE_WRITE_ERROR ? CURLE_OK : static_cast<CURLcode>(result);
    Response response;
    // Tested before the general failure, because a stop by on_body also shows up as a write error.
    if (transfer.over_cap || code == CURLE_FILESIZE_EXCEEDED) {
        response = over_cap(transfer.cap);
    } else if (code != CURLE_OK) {
        response.outcome = Outcome::network_failure;
        response.error = transfer.error[0] != '\0' ? transfer.error : curl_->easy_strerror(code);
    } else {
        long status = 0;
        curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response = answered(status, std::move(transfer.body), transfer.status_line);
    }
    hand_over(transfer.request, std::move(response));
    // Comes last because it destroys `transfer`, whose request hand_over still uses.
    std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace platform::http
