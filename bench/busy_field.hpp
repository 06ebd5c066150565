#pragma once

// The real "field" screen kept busy, for the benchmarks that need a match under way: the screen
// built as the game builds it (keeper, goal, posts, stopping areas, the ball and coin pools),
// its clock long enough never to run out, and every ball and coin kept in play: whatever
// leaves play is shot again at once from the spawn line, while the keeper follows a pointer
// sweeping from side to side.

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match/mission_one.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/time.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/store.hpp"
#include "screens/field_screen.hpp"

namespace bench {

/// Where the keeper is steered at step n: from side to side.
inline float keeper_x(std::int64_t n) { return 3.0f * std::sin(static_cast<float>(n) * platform::engine::Time::fixed_step * 1.3f); }

/// Where the k-th ball or coin is shot from: spread along the spawn line.
inline float spawn_x(std::size_t k) { return -3.0f + 1.5f * static_cast<float>(k % 5); }

/// The "field" screen on an engine of its own, its clock long enough never to run out.
class Field {
public:
    explicit Field(platform::engine::Engine::ScreenBuilder build = screens::build_field, platform::render::Renderer* renderer = nullptr)
        : store_(std::make_unique<platform::store::MemoryBackend>()), engine_(store_, 1) {
        engine_.add_system(input_);
        if (renderer) engine_.add_system(*renderer);
        engine_.register_screen("field", std::move(build));
        engine_.load_screen("field");
        engine_.apply_pending_loads();
        match_ = engine_.find("MissionOne")->get<netstop::MissionOne>();
        match_->gameDuration = 1.0e9f;
        camera_ = platform::render::Camera::main(engine_);  // as the keeper's controller does: once
        engine_.frame(platform::engine::Time::fixed_step);  // the match sets up: keeper, pools, pitch
        // The kick-off's count holds play: the frames measured are frames of play.
        while (match_->held()) engine_.frame(platform::engine::Time::fixed_step);
        in_play_ = match_->objectGamePool;
        in_play_.insert(in_play_.end(), match_->coinPool.begin(), match_->coinPool.end());
        shoot_again();
        engine_.frame(platform::engine::Time::fixed_step);
    }

    /// One frame of ours: the pointer moves, the frame runs one physics step.
    void frame() {
        shoot_again();
        const float x = keeper_x(++frames_);
        engine_.service<platform::input::Input>().queue_pointer(camera_->world_to_screen({x, -5.2f, 0.0f}));
        engine_.frame(platform::engine::Time::fixed_step);
    }

    platform::engine::Engine& engine() { return engine_; }
    float spawn_y() const { return match_->object().world_position().y; }
    std::int64_t shots() const { return shots_; }

private:
    void shoot_again() {
        for (std::size_t k = 0; k < in_play_.size(); ++k) {
            platform::engine::Object& piece = *in_play_[k];
            if (piece.active_self()) continue;
            piece.set_world_position({spawn_x(k), spawn_y(), 0.0f});
            piece.set_active(true);
            ++shots_;
        }
    }

    platform::log::Log log_{{.to_stderr = false}};
    platform::store::Store store_;
    platform::engine::Engine engine_;
    platform::input::InputSystem input_;
    netstop::MissionOne* match_ = nullptr;
    const platform::render::Camera* camera_ = nullptr;
    std::vector<platform::engine::Object*> in_play_;
    std::int64_t frames_ = 0;
    std::int64_t shots_ = 0;
};

}  // namespace bench
