/*
 * Joins the engine's systems on construction and leaves them on destruction, and offers a blocking
 * wait that polls the client until nothing is in flight.
 */
#include "platform/http/http.hpp"

#include <chrono>
#include <thread>

#include "platform/engine/engine.hpp"
#include "platform/http/scripted_client.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/animation_frame.hpp"
#endif

namespace platform::http {

Http::Http(engine::Engine& engine) : engine_(engine), client_(std::make_unique<ScriptedClient>()) { engine_.add_system(*this); }

Http::~Http() { engine_.remove_system(*this); }

Http& Http::of(engine::Engine& engine) { return engine.service<Http>(); }

void Http::finish_in_flight() {
    while (client_->in_flight() > 0) {
        client_->poll();
        // Asked again after the poll, so that the last answer ends the wait without one more
        // pause.
        if (client_->in_flight() > 0) {
#ifdef __EMSCRIPTEN__
            web::let_the_browser_run();  // the answers come in between the page's turns
#else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
        }
    }
}

}  // namespace platform::http
