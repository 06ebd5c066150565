#pragma once

#include "platform/engine/canvas.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/layout_rect.hpp"

// The look every screen shares: the canvas, the colours of text, panels and controls, the
// spacing at the canvas's edges and the sizes of text.
namespace screens::theme {

using platform::engine::Color;

/// The portrait canvas, for the screens and overlays laid out on it alone. A screen with a
/// landscape layout takes its canvas from `platform::ui::canvas_area(screen)` instead.
constexpr platform::ui::Rect portrait_canvas = platform::ui::canvas_area(platform::engine::canvas_size(platform::engine::Orientation::portrait));

constexpr Color backdrop{0.05f, 0.18f, 0.11f, 1.0f};  ///< behind the menus and their screens
constexpr Color panel{0.04f, 0.13f, 0.08f, 0.96f};    ///< cards and tables over the background
constexpr Color text{0.96f, 0.97f, 0.95f, 1.0f};
constexpr Color muted{0.70f, 0.80f, 0.74f, 1.0f};     ///< captions and headers
constexpr Color gold{0.98f, 0.80f, 0.26f, 1.0f};      ///< coins, rounds, what to look at first
constexpr Color control{0.14f, 0.38f, 0.26f, 1.0f};   ///< small controls (pause, previous, next)
constexpr Color go{0.18f, 0.60f, 0.30f, 1.0f};        ///< the control that moves the game on
constexpr Color warn{0.70f, 0.22f, 0.18f, 1.0f};      ///< a control that cannot be undone
constexpr Color shade{0.0f, 0.0f, 0.0f, 0.72f};       ///< dims the screen under a panel or question
constexpr Color pitch{0.06f, 0.22f, 0.14f, 1.0f};     ///< behind the table, the locker room, settings and statistics
constexpr Color trophy{0.86f, 0.62f, 0.12f, 1.0f};    ///< the season's end: its control and its cup
constexpr Color untinted{1.0f, 1.0f, 1.0f, 1.0f};     ///< a picture in its own colours

constexpr float margin = 16.0f;  ///< between the canvas's sides and the panels along them

/// Text sizes in canvas pixels, smallest first.
namespace text_size {
constexpr float small = 20.0f;    ///< marks, arrows, the table's team names
constexpr float caption = 22.0f;  ///< headers, the fixtures' names
constexpr float body = 24.0f;     ///< table cells
constexpr float note = 26.0f;     ///< notices
constexpr float label = 28.0f;    ///< taglines, the player's team
constexpr float control = 30.0f;  ///< the captions of the smaller buttons
constexpr float heading = 34.0f;  ///< titles of panels and questions
constexpr float prominent = 38.0f;  ///< the captions of the main buttons
constexpr float title = 84.0f;    ///< the game's name
}  // namespace text_size

}  // namespace screens::theme
