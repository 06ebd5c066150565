#pragma once

// The two halves of the "field" screen and the world layout they share.
namespace platform::engine {
class Object;
class Screen;
}  // namespace platform::engine
namespace netstop {
class MissionOne;
}

namespace screens::field {

// World units, y up, the camera at the origin: 16 units tall, 9 wide on the portrait canvas.
inline constexpr float camera_half_height = 8.0f;
inline constexpr float spawn_y = 7.0f;    ///< the match object's y: shots and coins start here
inline constexpr float keeper_y = -5.2f;
inline constexpr float goal_y = -6.6f;
inline constexpr int glove_count = 7;
inline constexpr int pitch_count = 3;

/// The camera, the goal with its posts, the stopping areas, and the keeper, ball, coin and
/// pitch templates handed to the match.
void build_world(platform::engine::Screen& screen, netstop::MissionOne& match);

/// The HUD on the canvas: clock, level, coins, saves and goals, the level-up banner, the pause
/// button and panel, and the end-of-match panel with its continue button.
void build_hud(platform::engine::Object& canvas, netstop::MissionOne& match);

}  // namespace screens::field
