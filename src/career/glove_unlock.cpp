/*
 * Fills and shows the unlock card, then animates its sparks in a routine that moves them outwards
 * and fades them a step per frame. `celebrate` may be called again while a burst runs; the new
 * burst replaces the old one and starts from the same `homes_`.
 */
#include "career/glove_unlock.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

void GloveUnlock::celebrate(int glove, const std::string& sprite, const std::string& name) {
    glove_ = glove;
    if (picture) picture->sprite = sprite;
    if (caption) caption->text = name + " gloves unlocked!";
    object().set_active(true);
    platform::audio::Audio::of(engine()).play_clip_at_point(fanfare, {0.0f, 0.0f, -10.0f}, 1.0f);
    // Two bursts at once would both write the same sparks' positions and alpha.
    stop_all_routines();
    start_routine(burst());
}

platform::engine::Routine GloveUnlock::burst() {
    std::vector<platform::ui::LayoutRect*> places;
    for (platform::ui::Image* spark : sparks) places.push_back(spark->object().get<platform::ui::LayoutRect>());
    // Taken once only: a burst cut short leaves its sparks displaced, and reading their places
    // again would shift the start.
    if (homes_.empty()) {
        for (auto* place : places) homes_.push_back(place ? place->position : platform::engine::Vec2{});
    }
    // Real time: the burst plays the same whatever the game's time scale.
    const double start = engine().time().real_time;
    for (;;) {
        const float t = std::min(1.0f, static_cast<float>(engine().time().real_time - start) / burst_seconds);
        // Halfway through, t = 0.5 gives 1 - 0.25 = 0.75 of the reach.
        const float out = 1.0f - (1.0f - t) * (1.0f - t);  // fast, then slowing down
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!places[i]) continue;
            // Spreads the sparks evenly over a full circle: with 8 of them, 45 degrees apart.
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(places.size());
            places[i]->position = {homes_[i].x + std::cos(angle) * reach * out, homes_[i].y + std::sin(angle) * reach * out};
            sparks[i]->set_fade_alpha(1.0f - t);
        }
        // Tested after drawing, so the last step puts the sparks at full reach with alpha 0.
        if (t >= 1.0f) break;
        co_await platform::engine::next_frame();
    }
}
