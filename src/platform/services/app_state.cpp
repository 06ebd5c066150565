/*
 * Gives app states their log names, with any value but background reading "Foreground", and
 * fetches the engine's notifier.
 */
#include "platform/services/app_state.hpp"

#include "platform/engine/engine.hpp"

namespace platform::services {

const char* app_state_name(AppState state) { return state == AppState::background ? "Background" : "Foreground"; }

AppStateNotifier& AppStateNotifier::of(engine::Engine& engine) { return engine.service<AppStateNotifier>(); }

}  // namespace platform::services
