/*
 * Plays keyframe clips by writing the object's placement as its rest pose combined with an
 * interpolated key pose. play() captures the rest pose when nothing is playing, on_frame()
 * advances the clock, pose() writes the result and stop() puts the rest placement back. Each pose
 * is computed afresh from rest_, so errors do not add up over frames, but a placement set by other
 * code during a clip is overwritten.
 */
#include "platform/render/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/render/sprite.hpp"

namespace platform::render {

using engine::Vec3;

namespace {

Vec3 blend(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// play() asks this once per start, which spares pose() the sprite work for clips without art.
bool changes_art(const AnimationClip& clip) {
    return std::any_of(clip.keys.begin(), clip.keys.end(), [](const Keyframe& key) { return !key.art.empty(); });
}

}  // namespace

// With duplicate names the first clip added wins. The pointer leads into clips_, so adding a clip
// may invalidate it.
const AnimationClip* Animator::clip(std::string_view name) const {
    const auto found = std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    return found == clips_.end() ? nullptr : &*found;
}

const AnimationClip* Animator::playing() const { return playing_ == none ? nullptr : &clips_[playing_]; }

void Animator::set_trigger(std::string_view name) {
    const AnimationClip* found = clip(name);
    if (!found) {
        log::warning("The animator of \"{}\" has no clip \"{}\"", object().name(), name);
        return;
    }
    if (object().active()) play(static_cast<std::size_t>(found - clips_.data()));
}

void Animator::on_activate() { play_idle(); }

void Animator::on_deactivate() { stop(); }

void Animator::on_frame() {
    if (playing_ == none) return;
    time_ += engine().time().delta;
    const AnimationClip& clip = clips_[playing_];
    if (!clip.looping && time_ >= clip.duration()) {
        // stop() must come first: it restores the rest placement, which play_idle() then captures
        // again as rest. The idle clip is already posed by then, hence the return.
        stop();
        play_idle();
        return;
    }
    pose();
}

Sprite* Animator::sprite() {
    if (!sprite_) sprite_ = object().get<Sprite>();
    return sprite_;
}

void Animator::play(std::size_t index) {
    // A clip that interrupts another keeps the earlier rest pose; capturing here again would take
    // a half-animated placement for rest.
    if (playing_ == none) {
        const Sprite* shown = sprite();
        rest_ = {object().placement, shown ? shown->art : std::string()};
    }
    playing_ = index;
    playing_changes_art_ = changes_art(clips_[index]);
    time_ = 0.0f;
    // Posed at once, so the clip's start shows without waiting for the next on_frame().
    pose();
}

void Animator::play_idle() {
    // Without a looping clip nothing starts and the object stays at rest.
    const auto idle = std::find_if(clips_.begin(), clips_.end(), [](const AnimationClip& c) { return c.looping; });
    if (idle != clips_.end()) play(static_cast<std::size_t>(idle - clips_.begin()));
}

void Animator::stop() {
    // With nothing playing, rest_ may be empty or out of date and must not be written to the
    // object.
    if (playing_ == none) return;
    object().placement = rest_.placement;
    Sprite* shown = sprite();
    if (shown && playing_changes_art_) shown->art = rest_.art;
    playing_ = none;
}

void Animator::pose() {
    const AnimationClip& clip = clips_[playing_];
    if (clip.keys.empty()) return;
    const float duration = clip.duration();
    // Wraps a looping clip: with a duration of 2, time 5 becomes 1. A zero duration is kept out
    // because fmod would give NaN.
    const float t = clip.looping && duration > 0.0f ? std::fmod(time_, duration) : time_;

    // The last key at or before t, and the one after it.
    std::size_t at = 0;
    while (at + 1 < clip.keys.size() && clip.keys[at + 1].time <= t) ++at;
    const Keyframe& from = clip.keys[at];
    // On the last key both ends are the same key, so the span is 0 and its pose holds.
    const Keyframe& to = clip.keys[std::min(at + 1, clip.keys.size() - 1)];
    const float span = to.time - from.time;
    // Between keys at 1 and 3, t = 1.5 gives 0.25. The clamp holds the first key's pose while t is
    // still before it.
    const float f = span > 0.0f ? std::clamp((t - from.time) / span, 0.0f, 1.0f) : 0.0f;

    engine::Placement& placement = object().placement;
    const Vec3 offset = blend(from.offset, to.offset, f);
    const Vec3 scale = blend(from.scale, to.scale, f);
    placement.position = rest_.placement.position + offset;
    // Degrees are blended as plain numbers, so keys at 0 and 720 make two full turns.
    placement.rotation = rest_.placement.rotation + from.rotation + (to.rotation - from.rotation) * f;
    placement.scale = {rest_.placement.scale.x * scale.x, rest_.placement.scale.y * scale.y, rest_.placement.scale.z * scale.z};

    Sprite* shown = playing_changes_art_ ? sprite() : nullptr;
    if (!shown) return;
    // The art of the last key up to t that sets one, else the rest art; written only when it changes.
    const std::string* art = &rest_.art;
    for (std::size_t i = 0; i <= at; ++i) {
        // The time test matters for key 0, which is picked even when t has not reached it.
        if (!clip.keys[i].art.empty() && clip.keys[i].time <= t) art = &clip.keys[i].art;
    }
    if (shown->art != *art) shown->art = *art;
}

}  // namespace platform::render
