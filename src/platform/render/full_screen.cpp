/*
 * Switches a window between its own place and the whole display, remembering which way it went so
 * that leaving undoes the same steps.
 */
#include "platform/render/full_screen.hpp"

namespace platform::render {

bool FullScreen::set(bool full_screen) {
    if (full_screen == on()) return true;
    if (full_screen) {
        // The place is read before anything changes the window, but stored only after the switch
        // succeeds, so a refusal leaves the state untouched.
        const WindowPlace before = window_.place();
        if (window_.has_window_manager()) {
            if (!window_.set_desktop_full_screen(true)) return false;
            way_ = Way::window_manager;
        } else {
            window_.set_bordered(false);
            window_.set_place(window_.display_bounds());
            way_ = Way::cover_display;
        }
        windowed_ = before;
        return true;
    }
    if (way_ == Way::window_manager && !window_.set_desktop_full_screen(false)) return false;
    if (way_ == Way::cover_display) window_.set_bordered(true);
    way_ = Way::off;
    if (windowed_) window_.set_place(*windowed_);
    return true;
}

}  // namespace platform::render
