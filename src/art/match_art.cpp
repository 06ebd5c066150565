#include "art/match_art.hpp"

#include <string>

#include "art/match_pictures.hpp"

namespace art {

using platform::render::AnimationClip;
using platform::render::Keyframe;

void register_match_art(platform::render::Art& art) {
    for (int i = 0; i < 3; ++i) {
        art.add("pitch_" + std::to_string(i), [i] { return pictures::pitch(i); });
        art.add("ball_" + std::to_string(i), [i] { return pictures::ball(i); });
    }
    for (int i = 0; i < 7; ++i) art.add("glove_" + std::to_string(i), [i] { return pictures::gloves(i); });
    art.add("goal", pictures::goal);
    art.add("post", pictures::post);
    art.add("keeper_body", pictures::keeper_body);
    art.add("coin", [] { return pictures::coin(false); });
    art.add("coin_glint", [] { return pictures::coin(true); });
}

AnimationClip keeper_save_clip() {
    // Out fast towards the shot, a wobble at full stretch, then back in more slowly.
    return {.name = "stopped",
            .keys = {
                {.time = 0.0f},
                {.time = 0.07f, .offset = {0.0f, 0.16f, 0.0f}, .rotation = 6.0f, .scale = {1.28f, 1.28f, 1.0f}},
                {.time = 0.14f, .offset = {0.0f, 0.13f, 0.0f}, .rotation = -4.0f, .scale = {1.22f, 1.22f, 1.0f}},
                {.time = 0.22f, .offset = {0.0f, 0.07f, 0.0f}, .rotation = 2.0f, .scale = {1.1f, 1.1f, 1.0f}},
                {.time = 0.35f},
            }};
}

AnimationClip goal_conceded_clip() {
    // The goal is at the bottom of the view, so "back" is downwards; the sway dies away.
    return {.name = "conceded",
            .keys = {
                {.time = 0.0f},
                {.time = 0.06f, .offset = {0.0f, -0.08f, 0.0f}, .scale = {1.03f, 1.08f, 1.0f}},
                {.time = 0.16f, .offset = {0.06f, -0.05f, 0.0f}, .scale = {1.02f, 1.05f, 1.0f}},
                {.time = 0.28f, .offset = {-0.04f, -0.02f, 0.0f}, .scale = {1.01f, 1.02f, 1.0f}},
                {.time = 0.4f, .offset = {0.02f, 0.0f, 0.0f}},
                {.time = 0.5f},
            }};
}

AnimationClip coin_idle_clip() {
    // Breathing in and out, then a quick turn on its edge that ends in a glint, over 1.6 s.
    const Keyframe rest{.time = 0.0f, .art = "coin"};
    return {.name = "idle",
            .keys = {
                rest,
                {.time = 0.4f, .scale = {1.07f, 1.07f, 1.0f}},
                {.time = 0.8f},
                {.time = 0.95f, .scale = {0.15f, 1.0f, 1.0f}},
                {.time = 1.1f, .art = "coin_glint"},
                {.time = 1.35f, .scale = {1.05f, 1.05f, 1.0f}, .art = "coin"},
                {.time = 1.6f},
            },
            .looping = true};
}

}  // namespace art
