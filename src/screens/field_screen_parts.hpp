#pragma once

#include "platform/engine/canvas.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/theme.hpp"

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
inline constexpr float pixels_per_unit = theme::portrait_canvas.height / (2.0f * camera_half_height);
/// The HUD's top bar across the top of the canvas, in canvas pixels.
inline constexpr float bar_height = 196.0f;
inline constexpr float ball_radius = 0.35f;  ///< the largest thing shot; coins are smaller
/// The match object's y, where shots and coins start: just below the top bar, so that the bar
/// never hides a ball or a coin in play.
inline constexpr float spawn_y = camera_half_height - bar_height / pixels_per_unit - ball_radius - 0.1f;
inline constexpr float keeper_y = -5.2f;
inline constexpr float goal_y = -6.6f;
inline constexpr int glove_count = 7;
inline constexpr int pitch_count = 3;

/// Where the HUD's parts lie on the canvas the screen is laid out on. Standing, the top bar runs
/// across the pitch; lying, the pitch stands in the middle at its portrait shape and the bar is
/// the side to its left (clock, level, score, coins), the round's other fixtures the side to its
/// right. Parts that one canvas does without are empty there. The bar's parts are in the bar.
struct HudLayout {
    platform::ui::Rect bar;
    platform::ui::Rect pause, clock, level;
    platform::ui::Rect first_name, first_figure, dash, second_figure, second_name;
    platform::ui::Rect coin, coins;
    platform::ui::Rect gain_note, loss_note;  ///< beside the clock, on the canvas
    platform::ui::Rect fixtures;              ///< the round's other fixtures
    platform::ui::Rect level_up, countdown, hint;
    platform::ui::Rect pause_card, end_card;
};
HudLayout hud_layout(platform::engine::Orientation orientation);

/// The camera, the goal with its posts, the stopping areas, and the keeper, ball, coin and
/// pitch templates handed to the match.
void build_world(platform::engine::Screen& screen, netstop::MissionOne& match);

/// The HUD on the canvas: clock, level, coins, saves and goals, the level-up banner, the pause
/// button and panel, and the end-of-match panel with its continue button.
void build_hud(platform::engine::Object& canvas, netstop::MissionOne& match, const HudLayout& layout);

/// The effects the match wears (shake, bursts, clock notes, the end card sliding in); they
/// only watch the match. Built after the world and the HUD.
void build_effects(platform::engine::Screen& screen, netstop::MissionOne& match, platform::engine::Object& hud, const HudLayout& layout);

}  // namespace screens::field
