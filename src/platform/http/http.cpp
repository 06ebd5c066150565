#include "platform/http/http.hpp"

#include "platform/engine/engine.hpp"
#include "platform/http/scripted_client.hpp"

namespace platform::http {

Http::Http(engine::Engine& engine) : engine_(engine), client_(std::make_unique<ScriptedClient>()) { engine_.add_system(*this); }

Http::~Http() { engine_.remove_system(*this); }

Http& Http::of(engine::Engine& engine) { return engine.service<Http>(); }

}  // namespace platform::http
