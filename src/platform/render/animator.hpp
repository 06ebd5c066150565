#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object.hpp"

namespace platform::render {

class Sprite;

/// One pose of a clip, `time` seconds from its start: an offset added to the rest position,
/// degrees added to the rest rotation, a factor on the rest scale, and optionally the art the
/// object's Sprite shows from this key on (empty: as before).
struct Keyframe {
    float time = 0.0f;
    engine::Vec3 offset{};
    float rotation = 0.0f;
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
    std::string art;
};

/// Keyframes in time order; poses between two keys are blended linearly. A looping clip runs
/// for ever, its last key leading back into its first.
struct AnimationClip {
    std::string name;
    std::vector<Keyframe> keys;
    bool looping = false;

    float duration() const { return keys.empty() ? 0.0f : keys.back().time; }
};

/// Plays clips on its object's local placement (and its Sprite's art) over game time, so it
/// stops with the time scale. `set_trigger(name)` plays that clip once from its start, then
/// the object returns to rest. The first looping clip plays from each activation, and again
/// after a triggered clip ends. Rest is the placement and art the object had when the
/// animator started moving it; deactivation puts the object back at rest.
class Animator final : public engine::Behaviour {
public:
    Animator() = default;
    explicit Animator(std::vector<AnimationClip> clips) : clips_(std::move(clips)) {}

    void add_clip(AnimationClip clip) { clips_.push_back(std::move(clip)); }
    const AnimationClip* clip(std::string_view name) const;

    /// Plays the clip of that name from its start (while the object is active; an inactive
    /// object stays at rest). A name no clip has is a warning in the log.
    void set_trigger(std::string_view name);
    /// The clip playing now, or null at rest.
    const AnimationClip* playing() const;
    /// Seconds of game time into the clip playing now.
    float clip_time() const { return time_; }

    void on_activate() override;
    void on_deactivate() override;
    void on_frame() override;

private:
    struct Rest {
        engine::Placement placement;
        std::string art;
    };

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    void play(std::size_t index);
    void play_idle();
    void stop();
    void pose();
    /// The object's Sprite, looked up until there is one (components stay while the object lives).
    Sprite* sprite();

    std::vector<AnimationClip> clips_;
    std::size_t playing_ = none;  ///< an index into clips_, which may grow while one plays
    bool playing_changes_art_ = false;  ///< some key of the clip playing sets the art
    float time_ = 0.0f;
    Rest rest_;
    Sprite* sprite_ = nullptr;
};

}  // namespace platform::render
