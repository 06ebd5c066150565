#include "platform/render/sdl_window_controls.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/log/log.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform::render {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// EWMH: a running window manager names its check window in the root window's
/// _NET_SUPPORTING_WM_CHECK property. Unknown (no Xlib call found) counts as announced.
bool window_manager_announced(void* xlib, Display* display) {
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                      unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    const auto intern_atom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
    const auto get_property = reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    const auto free = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
    if (!intern_atom || !get_property || !free) return true;

    const Atom check = intern_atom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;  // no window manager ever announced itself on this display
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = get_property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &items, &left, &data);
    if (data) free(data);
    return status == Success && type == XA_WINDOW && items == 1;
}

}  // namespace
#endif

bool SdlWindowControls::has_window_manager() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) return true;  // cannot tell: leave it to SDL
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem != SDL_SYSWM_X11) return true;
    // SDL loads Xlib at run time (it is already in memory); so do we, rather than link it for three calls.
    void* const xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return true;
    const bool announced = window_manager_announced(xlib, info.info.x11.display);
    SDL_UnloadObject(xlib);
    return announced;
#else
    return true;
#endif
}

namespace {

/// The frame's top and left borders; SDL places and reports the drawn area, but a window created
/// at a place has its frame there, so a place read back without them creeps down on every start.
SDL_Point frame_offset(SDL_Window* window) {
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) return {0, 0};
    return {left, top};
}

}  // namespace

WindowPlace SdlWindowControls::place() const {
    WindowPlace p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    const SDL_Point frame = frame_offset(window_);
    p.x -= frame.x;
    p.y -= frame.y;
    return p;
}

void SdlWindowControls::set_place(const WindowPlace& place) {
    const SDL_Point frame = frame_offset(window_);
    SDL_SetWindowSize(window_, place.width, place.height);
    SDL_SetWindowPosition(window_, place.x + frame.x, place.y + frame.y);
}

WindowPlace SdlWindowControls::display_bounds() const {
    SDL_Rect bounds{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
        log::warning("Cannot find the display's size: {}", SDL_GetError());
        return place();
    }
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void SdlWindowControls::set_bordered(bool bordered) { SDL_SetWindowBordered(window_, bordered ? SDL_TRUE : SDL_FALSE); }

bool SdlWindowControls::set_desktop_full_screen(bool full_screen) {
    if (SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    log::warning("Cannot switch full screen: {}", SDL_GetError());
    return false;
}

}  // namespace platform::render
