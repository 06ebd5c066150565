/*
 * Moves a live screen to another orientation without rebuilding it. follow_orientation builds two
 * copies, one for the old orientation and one for the new, and take_placements walks the three
 * trees together. The old copy shows what the builder had set, so a value changed since then can
 * be told apart and left alone.
 */
#include "platform/ui/relayout.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/engine/engine.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

namespace platform::ui {

namespace {

using engine::Object;

// The comparison is exact: a shift of any size counts as a move.
bool same_placement(const LayoutRect& a, const LayoutRect& b) {
    return a.anchor_min == b.anchor_min && a.anchor_max == b.anchor_max && a.pivot == b.pivot && a.size == b.size &&
           a.position == b.position;
}

void place_like(LayoutRect& live, const LayoutRect& from) {
    live.anchor_min = from.anchor_min;
    live.anchor_max = from.anchor_max;
    live.pivot = from.pivot;
    live.size = from.size;
    live.position = from.position;
}

/// The child of `before` whose built placement `live` has now, its own first, then its
/// siblings'; the count of children when none has it.
std::size_t built_at(const LayoutRect& live, std::size_t own, const Object& before) {
    const auto& built = before.children();
    const auto matches = [&](std::size_t i) {
        const auto* rect = built[i]->get<LayoutRect>();
        return rect && same_placement(live, *rect);
    };
    // Its own index is tried first because siblings may share one placement, and a plain search
    // would then pick the first of them. The index must be below built.size(), which the caller's
    // paired count ensures.
    if (matches(own)) return own;
    for (std::size_t i = 0; i < built.size(); ++i) {
        if (matches(i)) return i;
    }
    return built.size();
}

/// A label's size, alignment and wrapping are its layout too: taken from the new copy unless
/// something changed them since the build.
void take_text_layout(TextLabel& live, const Object& before, const Object& after) {
    const auto* was = before.get<TextLabel>();
    const auto* next = after.get<TextLabel>();
    if (!was || !next) return;
    if (live.font_size != was->font_size || live.align != was->align || live.vertical_align != was->vertical_align || live.wrap != was->wrap) {
        return;
    }
    live.font_size = next->font_size;
    live.align = next->align;
    live.vertical_align = next->vertical_align;
    live.wrap = next->wrap;
}

}  // namespace

void take_placements(Object& live, const Object& before, const Object& after) {
    const auto& live_children = live.children();
    const auto& built_before = before.children();
    const auto& built_after = after.children();
    if (built_before.size() != built_after.size()) return;  // not the same tree: nothing to match by
    const std::size_t paired = std::min(live_children.size(), built_before.size());
    for (std::size_t i = 0; i < paired; ++i) {
        Object& child = *live_children[i];
        // Stops instead of skipping: after one mismatch the later indexes no longer pair up
        // reliably.
        if (child.name() != built_before[i]->name() || child.name() != built_after[i]->name()) break;  // made since: its own
        if (auto* rect = child.get<LayoutRect>()) {
            // If live children 0 and 1 swapped places, child 0 matches built child 1 and takes the
            // new placement of child 1. No match gives the child count, which fails the next test
            // and leaves the rectangle as it is.
            const std::size_t was = built_at(*rect, i, before);
            if (was < built_after.size()) {
                if (const auto* next = built_after[was]->get<LayoutRect>()) place_like(*rect, *next);
            }
        }
        // Text layout goes by the child's own index, not by was: a swapped label takes over a
        // place, not another label's font size.
        if (auto* label = child.get<TextLabel>()) take_text_layout(*label, *built_before[i], *built_after[i]);
        take_placements(child, *built_before[i], *built_after[i]);
    }
}

bool follow_orientation(engine::Engine& engine) {
    engine::Screen* screen = engine.screen();
    if (!screen) return false;
    const engine::Orientation now = engine.orientation_for(*screen);
    if (now == screen->orientation()) return false;
    // Both copies are built before the live tree is touched, so a failed build leaves the screen
    // and its orientation unchanged and a later call can try again.
    const auto before = engine.build_laid_out(screen->name(), screen->orientation());
    const auto after = engine.build_laid_out(screen->name(), now);
    if (!before || !after) return false;
    take_placements(screen->root(), before->root(), after->root());
    // Set last, since the old orientation is needed to build the first copy; from here the check
    // above returns false until the canvas turns again.
    screen->set_orientation(now);
    return true;
}

}  // namespace platform::ui
