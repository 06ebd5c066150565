#pragma once

#include <optional>

namespace platform::render {

/// A window's place on the desktop, in screen coordinates: the corner of its frame (where a new
/// window opened at it puts the frame) and the size of its drawn area.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

/// What the full-screen switch does to a window; the renderer's is SDL's, tests record.
class WindowControls {
public:
    virtual ~WindowControls() = default;
    /// True when a window manager runs: it, not the window, makes a window full screen.
    virtual bool has_window_manager() const = 0;
    virtual WindowPlace place() const = 0;
    virtual void set_place(const WindowPlace& place) = 0;
    /// The bounds of the display the window is on.
    virtual WindowPlace display_bounds() const = 0;
    virtual void set_bordered(bool bordered) = 0;
    /// Asks for the desktop full screen (true) or the window back (false); false if refused.
    virtual bool set_desktop_full_screen(bool full_screen) = 0;
};

/// F11's switch between the window and the whole display. With a window manager it asks for the
/// desktop full screen; without one nobody would act on that request (the picture would grow
/// inside an unchanged window), so the window itself goes borderless over the display. Either way
/// it remembers the window's place and puts the window back there when leaving.
class FullScreen {
public:
    explicit FullScreen(WindowControls& window) : window_(window) {}

    bool on() const { return way_ != Way::off; }
    /// The window's place as a window: where it is, or in full screen where it goes back to.
    WindowPlace windowed_place() const { return on() && windowed_ ? *windowed_ : window_.place(); }
    /// Goes full screen or back; false (nothing changed) when the window manager refused.
    bool set(bool full_screen);

private:
    enum class Way { off, window_manager, cover_display };

    WindowControls& window_;
    Way way_ = Way::off;
    std::optional<WindowPlace> windowed_;  ///< where the window was before full screen
};

}  // namespace platform::render
