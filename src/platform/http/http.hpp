#pragma once

#include <memory>
#include <string>

#include "platform/engine/system.hpp"
#include "platform/http/client.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::http {

/// The engine's HTTP service (`Http::of(engine)`): the game's GET requests go through it, and
/// it polls its client once a frame as the first thing of the frame. It starts on a scripted
/// client that reaches no network; the app hands it the real one.
class Http final : public engine::System {
public:
    explicit Http(engine::Engine& engine);
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    static Http& of(engine::Engine& engine);

    void use_client(std::unique_ptr<Client> client) { client_ = std::move(client); }
    Client& client() { return *client_; }

    std::shared_ptr<Request> get_text(std::string url) { return client_->get(std::move(url), BodyKind::text); }
    std::shared_ptr<Request> get_image(std::string url) { return client_->get(std::move(url), BodyKind::image); }
    /// A GET that only learns whether and how the address answers: a body of any size is fine.
    std::shared_ptr<Request> get_status(std::string url) { return client_->get(std::move(url), BodyKind::none); }

    void on_input(engine::Engine&) override {
        if (polled_each_frame_) client_->poll();
    }

    /// From now on answers come only from `finish_in_flight`, not at the start of each frame.
    /// A run at a fixed frame step calls it between frames: what its frames see of the outside
    /// world then depends on the answers alone, not on how long they took to come.
    void answer_between_frames() { polled_each_frame_ = false; }
    /// Polls until no request is in flight, each ended by its answer or by its client's own
    /// timeouts (a scripted client's requests wait for the test, so this is for the real one).
    void finish_in_flight();

private:
    engine::Engine& engine_;
    std::unique_ptr<Client> client_;
    bool polled_each_frame_ = true;
};

}  // namespace platform::http
