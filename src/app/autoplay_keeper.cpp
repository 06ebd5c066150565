/*
 * Turns the balls in flight into one pointer move per frame. Each steer advances the timers and,
 * when a look is due, has the balls projected onto the keeper's line to choose a new target. The
 * finger then moves toward the last target, also on frames without a look, and its place is queued
 * as screen coordinates.
 */
#include "app/autoplay_keeper.hpp"

#include <algorithm>
#include <vector>

#include "match/match_names.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/body.hpp"
#include "platform/render/camera.hpp"

namespace app {
namespace {

using platform::engine::Object;

struct Crossing {
    const Object* ball = nullptr;
    float x = 0.0f;     ///< where it crosses the keeper's line
    float time = 0.0f;  ///< seconds until then
};

/// The ball that reaches the keeper's line soonest, if any is coming, and where it crosses it.
Crossing most_dangerous(const std::vector<Object*>& objects, float keeper_y) {
    Crossing soonest;
    for (const Object* object : objects) {
        if (!netstop::is_ball(*object)) continue;
        const auto* body = object->get<platform::physics::Body>();
        if (!body) continue;
        const auto velocity = body->velocity();
        const auto position = object->world_position();
        // The keeper's line lies at lower y, so only a ball with negative y velocity is coming.
        if (velocity.y >= 0.0f || position.y < keeper_y) continue;  // going away, or already past
        // A ball 10 above the line with velocity (4, -20) arrives in 0.5 s, 2 to the right of
        // where it is now.
        const float time = (position.y - keeper_y) / -velocity.y;
        if (!soonest.ball || time < soonest.time) soonest = {object, position.x + velocity.x * time, time};
    }
    return soonest;
}

}  // namespace

void AutoplayKeeper::look(platform::engine::Engine& engine, float keeper_y) {
    std::vector<Object*> objects;
    engine.collect_objects(objects);
    const Crossing danger = most_dangerous(objects, keeper_y);
    // Losing the ball counts as a change too, so the return to the middle also waits out the
    // reaction time.
    if (danger.ball != watched_) {
        watched_ = danger.ball;
        error_ = engine.random().range(-1.0f, 1.0f);
        reacting_ = reaction;
    }
    if (reacting_ > 0.0f) return;
    // With nothing coming the keeper goes back to the middle of the goal.
    const float width = near_misreading + (misreading - near_misreading) * std::min(1.0f, danger.time / reading_time);
    // At 0.5 s the width is 1.5 + 1.4 * 0.5 = 2.2, so an error of -0.5 aims 1.1 to the left.
    const float misread = error_ * width;
    target_x_ = danger.ball ? danger.x + misread : 0.0f;
}

void AutoplayKeeper::steer(platform::engine::Engine& engine) {
    const auto keepers = engine.find_all_with_tag("Player");
    const auto* camera = platform::render::Camera::main(engine);
    if (keepers.empty() || !camera) return;
    const float keeper_y = keepers.front()->world_position().y;
    const float delta = engine.time().delta;
    since_look_ += delta;
    reacting_ -= delta;
    // The reaction is checked only at looks: 0.55 s outlasts the next two and ends by the third.
    if (since_look_ >= look_interval) {
        since_look_ = 0.0f;
        look(engine, keeper_y);
    }
    const float step = finger_speed * delta;
    finger_x_ += std::clamp(target_x_ - finger_x_, -step, step);
    engine.service<platform::input::Input>().queue_pointer(camera->world_to_screen({finger_x_, keeper_y, 0.0f}));
}

}  // namespace app
