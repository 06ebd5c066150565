#pragma once

#include "platform/render/animator.hpp"
#include "platform/render/art.hpp"

namespace art {

/// Registers the match's pictures in the renderer's art: "pitch_0" … "pitch_2" (9 × 16 world
/// units), "goal" (5.5 × 1.6), "post" (0.25 × 1.6), "ball_0" … "ball_2" (0.7 × 0.7),
/// "keeper_body" (1.6 × 1.6, hands at (±0.65, +0.15) from its centre, left to the gloves),
/// "glove_0" … "glove_6" (1.8 × 0.6, a pair, glove_6 the gold one), "coin" (0.6 × 0.6) and
/// "coin_glint" (the coin catching the light). Each is painted at 80 pixels per world unit,
/// the canvas's own scale. Registering again replaces them with the same pictures.
void register_match_art(platform::render::Art& art);

/// The keeper's "stopped" clip: the gloves punch out and come back in about 0.35 s.
platform::render::AnimationClip keeper_save_clip();

/// The coin's looping idle clip: a gentle pulse, a turn of the coin and a glint.
platform::render::AnimationClip coin_idle_clip();

}  // namespace art
