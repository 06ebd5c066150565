/*
 * Gives the service an opener at construction, so `open` works before `use_opener` is called.
 */
#include "platform/services/links.hpp"

#include "platform/engine/engine.hpp"

namespace platform::services {

Links::Links() : opener_(std::make_unique<ScriptedLinkOpener>()) {}

Links& Links::of(engine::Engine& engine) { return engine.service<Links>(); }

}  // namespace platform::services
