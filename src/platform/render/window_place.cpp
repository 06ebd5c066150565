/*
 * Works out window sizes and positions by arithmetic on the rectangles it is given. A first size
 * comes from scaling the canvas; a wanted place is matched to the display it overlaps most, then
 * sized, then positioned.
 */
#include "platform/render/window_place.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

engine::Vec2 first_window_size(engine::Vec2 usable, engine::Orientation orientation) {
    const engine::Vec2 canvas = engine::canvas_size(orientation);
    const float room = static_cast<float>(window_decoration);
    // On a 1024×768 display a 1280×720 canvas gets min(1, 976/1280, 720/720) = 0.7625, so 976×549.
    const float scale = std::min({1.0f, (usable.x - room) / canvas.x, (usable.y - room) / canvas.y});
    return {std::round(canvas.x * scale), std::round(canvas.y * scale)};
}
namespace {

// Each side stops at 0, or two negative sides would multiply to a positive area.
long long overlap(const WindowPlace& a, const WindowPlace& b) {
    const long long w = std::max(0, std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x));
    const long long h = std::max(0, std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y));
    return w * h;
}

}  // namespace

WindowPlace onto_displays(const WindowPlace& wanted, std::span<const WindowPlace> displays) {
    if (displays.empty()) return wanted;
    const auto most = std::max_element(displays.begin(), displays.end(), [&](const WindowPlace& a, const WindowPlace& b) { return overlap(wanted, a) < overlap(wanted, b); });
    const bool seen = overlap(wanted, *most) > 0;
    const WindowPlace& display = seen ? *most : displays.front();
    WindowPlace place = wanted;
    // The size is settled first because the position limits below subtract it.
    place.width = std::clamp(wanted.width, 1, std::max(1, display.width));
    place.height = std::clamp(wanted.height, 1, std::max(1, display.height));
    if (seen) {
        place.x = std::clamp(wanted.x, display.x, display.x + display.width - place.width);
        place.y = std::clamp(wanted.y, display.y, display.y + display.height - place.height);
    } else {
        place.x = display.x + (display.width - place.width) / 2;
        place.y = display.y + (display.height - place.height) / 2;
    }
    return place;
}

}  // namespace platform::render
