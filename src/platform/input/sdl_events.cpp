/*
 * Drains SDL's event queue on each input pass and turns the events into queued calls on the
 * engine's `Input` service, with window positions converted to canvas pixels first. SDL's text
 * input is switched to match `Input` before the queue is read. The present hook only sets a flag;
 * the next input pass sees it and builds the gamepads, and until then events that no other case
 * takes are dropped.
 */
#include "platform/input/sdl_events.hpp"

#include <SDL.h>

#include "platform/engine/engine.hpp"
#include "platform/input/gamepad_mappings.hpp"
#include "platform/input/gamepads.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/app_state.hpp"

namespace platform::input {

namespace {
/// The ads SDK's app state follows the window: minimised or unfocused is the background.
void follow_app_state(engine::Engine& engine, Uint8 window_event) {
    auto& app_state = services::AppStateNotifier::of(engine);
    switch (window_event) {
        // Either event alone is enough, so losing focus counts as background even while the window
        // stays visible.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: app_state.set(services::AppState::background); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: app_state.set(services::AppState::foreground); break;
        default: break;
    }
}
}  // namespace

SdlEvents::SdlEvents(render::Renderer& renderer, std::filesystem::path gamepad_mappings)
    : renderer_(renderer), gamepad_mappings_(std::move(gamepad_mappings)) {
    // Touches arrive as fingers only; `Input` makes the first finger act as the pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
}

SdlEvents::~SdlEvents() = default;

void SdlEvents::on_present(engine::Engine&) { presented_ = true; }

void SdlEvents::on_input(engine::Engine& engine) {
    // Runs once: after it `gamepads_` stays set, so the mappings are added a single time.
    if (presented_ && !gamepads_) {
        gamepads_ = std::make_unique<Gamepads>();
        add_gamepad_mappings(gamepad_mappings_);
    }
    Input& input = engine.service<Input>();
    // SDL is called only on a change, so `text_on_` has to mirror SDL's state; the constructor's
    // stop makes its initial false true.
    if (input.wants_text != text_on_) {
        text_on_ = input.wants_text;
        text_on_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    auto to_canvas = [this](float x, float y) { return renderer_.letterbox().window_to_canvas({x, y}); };
    auto finger_at = [&](const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide
        // is 400. With no window found the size stays 0 and the finger lands on the window's
        // origin.
        int w = 0, h = 0;
        SDL_Window* window = SDL_GetWindowFromID(f.windowID);
        if (!window) window = SDL_GetMouseFocus();
        if (window) SDL_GetWindowSize(window, &w, &h);
        return to_canvas(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine.request_quit(); break;
            case SDL_WINDOWEVENT:
                // Refreshed as the event is read, so pointer events later in the same queue are
                // mapped with the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_.refresh_letterbox();
                follow_app_state(engine, e.window.event);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.queue_window_focus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.queue_window_focus(true);
                break;
            case SDL_MOUSEMOTION:
                input.queue_pointer(to_canvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // The position goes in before the button, so the press or release belongs to the
                // place where it happened.
                input.queue_pointer(to_canvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                input.queue_button(e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                                         : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                                  : TouchPhase::moved;
                input.queue_finger(static_cast<long long>(e.tfinger.fingerId), finger_at(e.tfinger), phase);
                break;
            }
            case SDL_KEYDOWN:
                // SDL repeats this event while a key is held, and each repeat is queued as well.
                // Ctrl and the GUI key share one flag, so a shortcut works with either.
                input.queue_key({SDL_GetKeyName(e.key.keysym.sym), (e.key.keysym.mod & KMOD_SHIFT) != 0,
                                 (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0});
                break;
            case SDL_KEYUP: input.queue_key_up(SDL_GetKeyName(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.queue_text(e.text.text); break;
            default:
                if (gamepads_) gamepads_->handle(e, input);
                break;
        }
    }
}

}  // namespace platform::input
