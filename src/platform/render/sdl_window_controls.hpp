#pragma once

#include "platform/render/full_screen.hpp"

struct SDL_Window;

namespace platform::render {

/// The full-screen switch's hands on an SDL window.
class SdlWindowControls final : public WindowControls {
public:
    explicit SdlWindowControls(SDL_Window* window) : window_(window) {}

    /// On X11, whether a window manager announces itself on the root window (EWMH's
    /// _NET_SUPPORTING_WM_CHECK); other video drivers always have something that does full screen.
    bool has_window_manager() const override;
    WindowPlace place() const override;
    void set_place(const WindowPlace& place) override;
    WindowPlace display_bounds() const override;
    void set_bordered(bool bordered) override;
    bool set_desktop_full_screen(bool full_screen) override;

private:
    SDL_Window* window_;
};

}  // namespace platform::render
