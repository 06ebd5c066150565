/*
 * Passes pictures from the main thread to a worker and back. A job enters two lists: `queue_`,
 * which feeds the worker under the mutex, and `jobs_`, which the worker never touches and which
 * keeps the order given. The worker fills in the job's response and then sets `done`, after which
 * `deliver` moves the response out.
 */
#include "platform/http/picture_decoder.hpp"

#include <algorithm>

#include "platform/http/picture.hpp"
#include "platform/loader/background.hpp"

namespace platform::http {

PictureDecoder::~PictureDecoder() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss the wake between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void PictureDecoder::decode(const std::shared_ptr<Request>& request, Response response) {
    auto job = std::make_shared<Job>();
    job->request = request;
    job->response = std::move(response);
    jobs_.push_back(job);
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
#ifdef __EMSCRIPTEN__
    return;  // the page has no threads: `deliver` decodes one picture a frame
#endif
    if (!worker_.joinable()) {
        worker_ = std::thread([this] {
            loader::give_way();
            work();
            loader::forget_sdl_thread_state();
        });
    }
    wake_.notify_one();
}

void PictureDecoder::work() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is already released, so `decode` can queue more while this one is worked on.
        decode_job(*job);
    }
}

void PictureDecoder::decode_job(Job& job) {
    if (!job.request.expired()) {
        Response& response = job.response;
        std::string problem;
        response.picture = decode_picture(response.body, problem);
        if (!response.picture && response.error.empty()) response.error = std::move(problem);
    }
    // Set for a skipped job too, or `deliver` would stop at it for good. The release pairs with
    // the acquire there, which makes the finished response visible.
    job.done.store(true, std::memory_order_release);
}

void PictureDecoder::deliver() {
#ifdef __EMSCRIPTEN__
    if (!queue_.empty()) {
        decode_job(*queue_.front());
        queue_.pop_front();
    }
#endif
    // With the second job done and the first not, neither is delivered yet.
    const auto delivered = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->done.load(std::memory_order_acquire); });
    for (auto job = jobs_.begin(); job != delivered; ++job) {
        if (const auto request = (*job)->request.lock()) request->finish(std::move((*job)->response));
    }
    jobs_.erase(jobs_.begin(), delivered);
}

}  // namespace platform::http
