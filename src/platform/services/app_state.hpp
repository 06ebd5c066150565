#pragma once

#include "platform/services/event.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// Whether the game is the app the player is using.
enum class AppState { background = 0, foreground = 1 };

/// The name an app state is logged by: "Background" or "Foreground".
const char* app_state_name(AppState state);

/// The ads SDK's app-state notifier: one per engine (`AppStateNotifier::of(engine)`). The
/// window's events move it (minimised or focus lost: background; restored or focus gained:
/// foreground); each change raises `changed` once, a repeat of the state raises nothing.
class AppStateNotifier {
public:
    static AppStateNotifier& of(engine::Engine& engine);

    AppState state() const { return state_; }
    void set(AppState state) {
        if (state == state_) return;
        state_ = state;
        changed.raise(state);
    }

    Event<AppState> changed;

private:
    AppState state_ = AppState::foreground;
};

}  // namespace platform::services
