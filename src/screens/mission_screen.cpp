/*
 * Builds a mission that can be played through: a strip of figures, a list of goals, a pause panel
 * and an end panel, then the GameBehaviour with its two limits. The canvas is cut into rectangles
 * once, and the building functions place their parts inside them. GameBehaviour is handed no
 * pointers to those parts here, only numbers. A guard created ahead of everything else remembers
 * the stored statistics and writes them back when the screen is destroyed.
 */
#include "screens/mission_screen.hpp"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "framework/achievement.hpp"
#include "framework/button_behaviour.hpp"
#include "framework/game_behaviour.hpp"
#include "framework/time_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;
namespace layout = platform::ui::layout;
using layout::px;

constexpr Color background{0.10f, 0.12f, 0.22f, 1.0f};
constexpr Color marker{0.30f, 0.75f, 0.40f, 1.0f};

/// Keeps the demonstration off the player's career: the lifetime statistics as they were
/// when the screen started are put back when it ends (leaving it, loading another screen, or
/// closing the game, which ends the screen before its closing save), and the pause it may
/// leave set is lifted.
class DemonstrationGuard final : public platform::engine::Behaviour {
public:
    // The snapshot has to be taken before the mission changes any of these values, since
    // on_destroy treats whatever is read here as the player's own.
    void on_create() override {
        for (std::size_t i = 0; i < keys.size(); ++i) kept_[i] = engine().store().get_int(keys[i]);
    }
    // Only values that differ are written, so an untouched statistic costs no write. With 50 coins
    // at the start and 80 at the end, 50 is stored again; a change made by any other code while
    // the screen is up is undone as well.
    void on_destroy() override {
        auto& store = engine().store();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (store.get_int(keys[i]) != kept_[i]) store.set_int(keys[i], kept_[i]);
        }
        // The pause and the time scale belong to TimeManager, not to this screen, so they would
        // carry over to the next one if they were not reset.
        game_core::TimeManager::isPaused(false);
        game_core::TimeManager::timeScale(1.0f);
    }

private:
    // Each key shares its index with its value in kept_, so a key added here needs both array
    // sizes raised together.
    static constexpr std::array<std::string_view, 4> keys{state::keys::score, state::keys::super_score, state::keys::level,
                                                           state::keys::coins};
    std::array<int, 4> kept_{};
};

/// Shows a view's bar at the width its scale gives it (the bar view scales its bar).
class BarWidth final : public platform::engine::Behaviour {
public:
    // The scale is copied again each frame, so the fill follows later changes to it: a horizontal
    // scale of 0.5 gives a fill of 0.5. An object without an Image is skipped.
    void on_frame() override {
        if (auto* image = object().get<platform::ui::Image>()) image->set_fill(object().placement.scale.x);
    }
};

// One row of the goal list. The name becomes the row object's name and, with "_Texto" added, that
// of its caption.
struct Goal {
    const char* name;
    const char* caption;
    bool every_frame;  ///< its marker follows the condition during the mission
};
// In the order the mission hands out conditions: coins collected, the flag, the time-out.
constexpr Goal goals[] = {
    {"Conquista_Moedas", "Collect 1200 coins", false},
    {"Conquista_Missao", "Mission accomplished", false},
    {"Conquista_Tempo", "Play past 10 seconds", true},
};

// The page's parts, one set standing and one lying: the same parts, the wide canvas giving
// the top lines their width and centring the goals and the cards.
struct Page {
    // The canvas rectangle serves the backdrop and both full-screen dimming panels; the cards are
    // placed within those panels.
    Rect canvas, first, second, goals, pause_card, end_card;
};

// The standing insets and the lying sizes agree on a canvas 720 wide: 40 off each side leaves 640
// for the goals, 110 leaves 500 for the pause card and 80 leaves 560 for the end card. The fixed
// tracks used further down are sized for these widths, so a change to one side needs the other
// checked.
Page page_layout(const Rect& canvas, platform::engine::Orientation orientation) {
    const bool standing = orientation == platform::engine::Orientation::portrait;
    const Rect first = layout::pad(Rect{0.0f, 20.0f, canvas.width, 80.0f}, layout::sides(20.0f, 0.0f));
    const Rect second = layout::pad(Rect{0.0f, 130.0f, canvas.width, 56.0f}, layout::sides(40.0f, 0.0f));
    const Rect goals = layout::pad(canvas, {40.0f, 240.0f, 40.0f, 0.0f});
    if (standing) {
        return {canvas, first, second, goals, layout::pad(canvas, {110.0f, 460.0f, 110.0f, 520.0f}), layout::pad(canvas, {80.0f, 400.0f, 80.0f, 440.0f})};
    }
    return {canvas, first, layout::align(second, 640.0f, second.height), layout::align(goals, 640.0f, goals.height), layout::align(canvas, 500.0f, 300.0f),
            layout::align(canvas, 560.0f, 440.0f)};
}

// Two lines across the top: pause, clock and level; then the coins beside the health bar.
void build_top(Object& canvas, const Page& page) {
    const Rect& first = page.first;
    // Two tracks of 300 and the gap of 40 take up 640, the whole of the second line at its lying
    // width.
    const std::vector<Rect> second = layout::row(page.second, layout::repeat(2, px(300.0f)), 40.0f);
    const TextStyle figure{.font_size = 40.0f, .color = theme::text, .bold = true};
    auto& pause = add_button(canvas, "pause_button", layout::align(first, 84.0f, 72.0f, layout::Align::start), theme::control, "II", figure);
    auto& pauser = pause.object().add<game_core::PauseButton>();
    // The handler keeps a reference to the PauseButton, which sits on the same object as the
    // button that calls it.
    pause.bind([&pauser] { pauser.OnClickEvent(); });
    add_label(canvas, "crono", layout::align(first, 320.0f, first.height), {.font_size = 56.0f, .color = theme::text, .bold = true}, "00 sec");
    add_label(canvas, "level", layout::align(first, 160.0f, 56.0f, layout::Align::end),
              {.font_size = 36.0f, .color = theme::gold, .align = HorizontalAlign::right, .bold = true}, "Lv 1");
    add_label(canvas, "coins", second[0],
              {.font_size = 36.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true}, "0");

    const Rect health_rect = layout::align(second[1], second[1].width, 44.0f);
    auto& health = add_panel(canvas, "health_bar", health_rect, theme::panel, 10.0f);
    // The bar on the left, its percentage on the right.
    Object& bar = add_panel(health.object(), "bar", layout::align(layout::inside(health_rect), 200.0f, health_rect.height, layout::Align::start), Color{0.80f, 0.25f, 0.25f, 1.0f}, 10.0f).object();
    // BarWidth reads the scale and the Image of the object it is on, so it belongs on the bar and
    // not on the health_bar panel around it.
    bar.add<BarWidth>();
    auto& percent = health.object().add<platform::ui::TextLabel>("100%");
    percent.font_size = 26.0f;
    percent.bold = true;
    percent.align = HorizontalAlign::right;
}

// The title over a row a goal: its caption, and its mark at the row's end.
void build_achievements(Object& canvas, const Page& page) {
    constexpr int count = static_cast<int>(std::size(goals));
    // Each goal takes 120, a row of 100 and a gap of 20, less the gap after the last one: three
    // goals need 340. The height follows the goals array when it grows.
    const std::vector<Rect> band = layout::column(page.goals, std::array{px(60.0f), px(count * 120.0f - 20.0f).spaced(30.0f)});
    const std::vector<Rect> rows = layout::column(band[1], layout::repeat(count, px(100.0f)), 20.0f);
    add_label(canvas, "Missao_Titulo", band[0], {.font_size = 36.0f, .color = theme::text, .bold = true},
              "Developer mission");
    // Rows are added in array order, so reordering the goals also reorders their achievement
    // components.
    for (int i = 0; const Goal& goal : goals) {
        const Rect& line = rows[static_cast<std::size_t>(i++)];
        // Children are placed relative to their parent, hence inside(). In a row 640 wide the
        // padding leaves 570; the caption takes 480 and the mark 60, and the filler between them
        // gets the remaining 30.
        const std::vector<Rect> cells = layout::row(layout::pad(layout::inside(line), {30.0f, 0.0f, 40.0f, 0.0f}), std::array{px(480.0f), layout::fill(), px(60.0f)});
        const Rect mark = layout::align(cells[2], 60.0f, 60.0f);
        Object& row = add_panel(canvas, goal.name, line, theme::panel, 18.0f).object();
        add_label(row, std::string(goal.name) + "_Texto", cells[0],
                  {.font_size = 30.0f, .color = theme::text, .align = HorizontalAlign::left}, goal.caption);
        auto& a = row.add<achievement_system::achievement>();
        a.checkEveryFrame = goal.every_frame;
        // The tick is a child of the "action" panel, so it is shown or hidden together with that
        // panel.
        Object& action = add_panel(row, "action", mark, marker, 30.0f).object();
        add_label(action, "action_Texto", layout::inside(mark), {.font_size = 36.0f, .color = theme::text, .bold = true},
                  "\u2713");
        action.add<achievement_system::actionBehaviour>();
    }
}

void build_pause(Object& canvas, const Page& page) {
    Object& menu = add_panel(canvas, "pauseMenu", page.canvas, Color{0.0f, 0.0f, 0.0f, 0.6f}).object();
    const Rect& card_rect = page.pause_card;
    // Gaps and tracks add up to 260, which leaves 40 free at the foot of a card 300 high.
    const std::vector<Rect> band = layout::column(layout::inside(card_rect), std::array{px(80.0f).spaced(30.0f), px(100.0f).spaced(50.0f)});
    Object& card = add_panel(menu, "Cartao_Pausa", card_rect, theme::panel, 24.0f).object();
    add_label(card, "Pausa_Titulo", layout::pad(band[0], layout::sides(20.0f, 0.0f)), {.font_size = 48.0f, .color = theme::gold, .bold = true}, "Paused");
    auto& resume = add_button(card, "Continuar_Pausa", layout::pad(band[1], layout::sides(70.0f, 0.0f)), theme::go, "Resume",
                              {.font_size = 34.0f, .color = theme::text, .bold = true});
    // This flips the flag instead of clearing it, so it resumes only when the game is paused at
    // the moment of the press.
    resume.bind([] { game_core::TimeManager::isPaused(!game_core::TimeManager::isPaused()); });
}

void build_game_over(Object& canvas, const Page& page) {
    Object& menu = add_panel(canvas, "gameOverMenu", page.canvas, Color{0.0f, 0.0f, 0.0f, 0.6f}).object();
    // The title, the three stars, Again beside Menu.
    const Rect& card_rect = page.end_card;
    // Title, stars and answers with their gaps come to 400, within the 440 of the lying card.
    const std::vector<Rect> band =
        layout::column(layout::inside(card_rect), std::array{px(70.0f).spaced(30.0f), px(120.0f).spaced(30.0f), px(100.0f).spaced(50.0f)});
    // Three stars of 120 with two gaps of 30 need 420, exactly what the side insets of 70 leave of
    // a card 560 wide.
    const std::vector<Rect> stars = layout::row(layout::pad(band[1], layout::sides(70.0f, 0.0f)), layout::repeat(3, px(120.0f)), 30.0f);
    const std::vector<Rect> answers = layout::row(layout::pad(band[2], layout::sides(40.0f, 0.0f)), layout::repeat(2, layout::fill()), 20.0f);
    Object& card = add_panel(menu, "Cartao_Final", card_rect, theme::panel, 28.0f).object();
    add_label(card, "Final_Titulo", layout::pad(band[0], layout::sides(20.0f, 0.0f)), {.font_size = 46.0f, .color = theme::gold, .bold = true},
              "Mission over");
    for (int i = 0; i < 3; ++i) {
        // The slots are named star_1 to star_3, counted from one although the loop starts at zero.
        // Each is a dark disc, its radius half its size; the gold "star" inside is inset by 10 and
        // so is a disc 100 across.
        Object& slot = add_panel(card, "star_" + std::to_string(i + 1), stars[static_cast<std::size_t>(i)],
                                 Color{0.20f, 0.22f, 0.30f, 1.0f}, 60.0f)
                           .object();
        add_panel(slot, "star", layout::pad(layout::inside(stars[static_cast<std::size_t>(i)]), layout::all(10.0f)), theme::gold, 50.0f);
    }
    const TextStyle caption{.font_size = 34.0f, .color = theme::text, .bold = true};
    auto& again = add_button(card, "Missao_Outra", answers[0], theme::go, "Again", caption);
    // Another run is a fresh load of this screen, so no part needs a way to reset itself in place.
    again.bind([&again] { again.engine().load_screen("mission"); });
    add_back_button(card, "Missao_Voltar", answers[1], "Menu", "menu");
}

}  // namespace

// The order matters: the guard precedes whatever could change the statistics, and the two dimming
// panels follow the page's other parts so that they are drawn over them. GameBehaviour is added
// once the parts exist.
void build_mission(platform::engine::Screen& screen) {
    screen.add("Guarda_Demonstracao").add<DemonstrationGuard>();
    Object& canvas = screen.add("Canvas");
    const Page page = page_layout(platform::ui::canvas_area(screen), screen.orientation());
    add_panel(canvas, "Fundo", page.canvas, background);
    build_top(canvas, page);
    build_achievements(canvas, page);
    build_pause(canvas, page);
    build_game_over(canvas, page);
    auto& mission = screen.add("Missao").add<game_core::GameBehaviour>();
    // Both limits are repeated as plain text in the goal captions, "Collect 1200 coins" and "Play
    // past 10 seconds", so change them together.
    mission.collectedCoins.target = 1200.0f;
    mission.timeOut.timeLimit = 10.0f;
}

}  // namespace screens
