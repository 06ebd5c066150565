#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/request.hpp"

namespace platform::http {

/// Decodes the pictures of image requests on a thread of its own, at the lowest priority, so
/// that no frame waits on one; the thread starts with the first picture. `deliver`, on the
/// main thread, finishes the requests whose pictures are done, in the order they were given.
/// A request let go of meanwhile is not decoded. The page, which has no threads, decodes one
/// picture at each `deliver` instead. Destroying the decoder waits for the picture
/// being decoded, if any; the ones still queued are dropped with their requests left pending.
class PictureDecoder {
public:
    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// Decodes `response`'s body as `request`'s picture, then finishes the request with it.
    void decode(const std::shared_ptr<Request>& request, Response response);
    void deliver();
    /// Pictures given and not yet delivered.
    std::size_t pending() const { return jobs_.size(); }

private:
    struct Job {
        std::weak_ptr<Request> request;
        Response response;
        std::atomic<bool> done = false;
    };
    void work();
    void decode_job(Job& job);

    std::vector<std::shared_ptr<Job>> jobs_;  ///< the main thread's, in order given
    std::mutex mutex_;                        ///< over `queue_` and `stopping_`
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform::http
