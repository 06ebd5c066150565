/*
 * Re-lays an overlay when the canvas changes size by building its layout twice on a scratch screen
 * and carrying placements over, so the live objects stay.
 */
#include "screens/follow_canvas.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/relayout.hpp"

namespace screens {

using platform::engine::Object;
using platform::ui::canvas_area;

void FollowCanvas::on_frame() {
    const platform::engine::Vec2 now = engine().canvas_size();
    if (now == canvas_) return;
    // Local to this call, so `lay_out_` must leave nothing pointing into the copies.
    platform::engine::Screen copies("overlay copies", engine());
    Object& before = copies.add("before");
    Object& after = copies.add("after");
    lay_out_(before, canvas_area(canvas_));
    lay_out_(after, canvas_area(now));
    platform::ui::take_placements(object(), before, after);
    canvas_ = now;
}

platform::ui::Rect current_canvas(const Object& overlay) { return canvas_area(overlay.engine().canvas_size()); }

}  // namespace screens
