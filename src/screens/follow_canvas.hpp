#pragma once

#include <functional>
#include <utility>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/canvas.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/layout_rect.hpp"

// The persistent root's overlays on a canvas that turns: the persistent screen never turns
// itself, so each overlay follows the canvas of the screen under it.
namespace screens {

/// Builds an overlay's tree into `root`, laid out for `canvas`: the same children, names and
/// order on every canvas, and nothing kept outside the tree (the caller wires what it built).
using OverlayLayout = std::function<void(platform::engine::Object& root, const platform::ui::Rect& canvas)>;

/// Keeps its object, an overlay laid out by `lay_out`, laid out for the current screen's
/// canvas: when that canvas is another than the one it was laid out for, the layout runs into
/// two copies that never go live, for the old canvas and the new, and the overlay takes the new
/// copy's placements, as a screen's own re-layout does. A look a frame, a size compared.
class FollowCanvas final : public platform::engine::Behaviour {
public:
    FollowCanvas(OverlayLayout lay_out, platform::engine::Vec2 laid_out_for) : lay_out_(std::move(lay_out)), canvas_(laid_out_for) {}
    void on_frame() override;

private:
    OverlayLayout lay_out_;
    platform::engine::Vec2 canvas_;
};

/// Whether an overlay's canvas lies (is wider than tall), as a window's shape decides it.
constexpr bool lying(const platform::ui::Rect& canvas) {
    return platform::engine::orientation_of({canvas.width, canvas.height}) == platform::engine::Orientation::landscape;
}

/// The canvas of the screen under the persistent root's overlays.
platform::ui::Rect current_canvas(const platform::engine::Object& overlay);

/// Lays `root` out for the current canvas by `lay_out` (which returns the handles of what it
/// built, for the caller to wire) and keeps it following the canvas. Returns those handles.
template <class Layout>
auto lay_out_following(platform::engine::Object& root, Layout lay_out) {
    const platform::ui::Rect canvas = current_canvas(root);
    root.add<FollowCanvas>([lay_out](platform::engine::Object& copy, const platform::ui::Rect& on) { lay_out(copy, on); },
                           platform::engine::Vec2{canvas.width, canvas.height});
    return lay_out(root, canvas);
}

}  // namespace screens
