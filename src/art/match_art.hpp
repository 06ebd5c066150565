#pragma once

#include "platform/render/animator.hpp"
#include "platform/engine/math.hpp"
#include "platform/render/art.hpp"

namespace art {

/// Registers the match's pictures in the renderer's art, each painted at 80 pixels per world
/// unit (the canvas's own scale); registering again replaces them with the same pictures.
/// Sizes in world units, laid out for the field's camera (half-height 8):
/// - "pitch_0" … "pitch_2", 9 × 16: day, late afternoon, floodlit night; the goal line lies
///   under the crossbar of a goal centred at y = -6.6.
/// - "goal", 5.5 × 1.6: the crossbar along its top edge; "post", 0.25 × 1.6, centred 2.625
///   either side of the goal's centre, covers the goal's sides.
/// - "ball_0" … "ball_2", 0.7 × 0.7.
/// - "keeper_body", 1.6 × 1.6, without hands: a "glove_<i>" centred 0.14 above the body's
///   centre covers them.
/// - "glove_0" … "glove_6", 1.8 × 0.6: a pair each, "glove_6" the gold one.
/// - "coin", 0.6 × 0.6, and "coin_glint", the coin catching the light.
void register_match_art(platform::render::Art& art);

/// The main colour of glove pair `design` (0 to 6), for effects in the glove's colour.
platform::engine::Color glove_colour(int design);

/// The keeper's "stopped" clip: the gloves punch out and come back in about 0.35 s.
platform::render::AnimationClip keeper_save_clip();

/// The net's "conceded" clip: the net bulges back as the ball hits it and sways still, in
/// about half a second.
platform::render::AnimationClip goal_conceded_clip();

/// The coin's looping idle clip: a gentle pulse, a turn of the coin and a glint.
platform::render::AnimationClip coin_idle_clip();

}  // namespace art
