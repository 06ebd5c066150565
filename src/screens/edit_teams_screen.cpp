/*
 * Builds the page where the player retypes the team names: it lays out a numbered field for each
 * team, hands the fields to the editor component and wires Back, Restore and Save. Team i keeps
 * the same index in the default names, the rows and the editor's fields. A snapshot of the field
 * texts, taken on start and again after a Save or Restore, decides whether Back goes straight to
 * the menu or first shows the question. The button handlers run long after the build has returned,
 * so they share that snapshot through a shared pointer.
 */
#include "screens/edit_teams_screen.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/editar_equipas.hpp"
#include "career/gestao_cenas.hpp"
#include "career/music_player.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/text_input.hpp"
#include "screens/back_bar.hpp"
#include "screens/career_question.hpp"
#include "screens/on_start.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {
namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

namespace palette {
constexpr Color field{0.12f, 0.32f, 0.22f, 1.0f};
constexpr Color selection{0.98f, 0.80f, 0.26f, 0.45f};
}  // namespace palette

namespace layout = platform::ui::layout;
using layout::px;

constexpr float row_height = 56.0f;
constexpr float row_gap = 8.0f;

// Under the back bar: the hint, a row for each team, the status line, and Restore beside Save
// at the foot. Lying, the rows stand in two columns of seven, and the status line sits at the
// foot beside the two buttons.
struct EditTeamsPage {
    Rect hint;
    std::vector<Rect> rows;
    Rect status;
    std::vector<Rect> buttons;
};

// team_count has to be even: with an odd one the two columns would hold one row fewer than there
// are teams, and build_edit_teams would index past the end of the rows.
constexpr int rows_per_column = state::team_count / 2;

std::vector<Rect> name_rows(const Rect& area, int count) { return layout::column(area, layout::repeat(count, px(row_height)), row_gap); }
// Each row brings a gap except the last, hence the one taken off: seven rows need 7 * 64 - 8 =
// 440.
constexpr float rows_height(int count) { return static_cast<float>(count) * (row_height + row_gap) - row_gap; }

EditTeamsPage edit_teams_page_layout(const Rect& canvas, platform::engine::Orientation orientation) {
    if (orientation == platform::engine::Orientation::portrait) {
        const Rect page = layout::pad(canvas, {40.0f, below_back_bar, 40.0f, 36.0f});
        // For fourteen teams the bands add up to 36 + 8 + 888 + 12 + 40 = 984 from the top. The
        // buttons are anchored to the foot of the page on their own, so a page shorter than 984 +
        // 96 would put them over the status line.
        const std::vector<Rect> band = layout::column(page, std::array{px(36.0f), px(rows_height(state::team_count)).spaced(8.0f), px(40.0f).spaced(12.0f)});
        return {band[0], name_rows(band[1], state::team_count), band[2],
                layout::row(layout::align(page, page.width, 96.0f, layout::Align::start, layout::Align::end), layout::repeat(2, layout::fill()), 24.0f)};
    }
    const Rect page = layout::pad(canvas, {40.0f, below_back_bar, 40.0f, 12.0f});
    const std::vector<Rect> band = layout::column(page, std::array{px(36.0f), px(rows_height(rows_per_column)).spaced(8.0f), px(96.0f).spaced(16.0f)});
    std::vector<Rect> rows;
    // The left column is filled before the right, so teams 0 to 6 stand on the left and 7 to 13 on
    // the right, and rows[i] is still the place of team i.
    for (const Rect& half : layout::row(band[1], layout::repeat(2, layout::fill()), 48.0f)) {
        for (const Rect& row : name_rows(half, rows_per_column)) rows.push_back(row);
    }
    const std::vector<Rect> foot = layout::row(band[2], std::array{layout::fill(), px(260.0f), px(260.0f)}, 24.0f);
    return {band[0], rows, layout::align(foot[0], foot[0].width, 40.0f), {foot[1], foot[2]}};
}

/// The longest name a field takes, in characters: room for long club names.
constexpr std::size_t name_limit = 24;

/// Row i: the team's number and the field with its name.
platform::ui::TextInput& add_name_field(Object& root, const Rect& line, int i) {
    const std::vector<Rect> cells = layout::row(line, std::array{px(52.0f), layout::fill()}, 8.0f);
    // The label counts from 1 while the object names count from 0: team 0 shows "1" beside
    // "Equipa_0".
    add_label(root, "Número_" + std::to_string(i), cells[0],
              {.font_size = 24.0f, .color = theme::muted, .align = HorizontalAlign::right, .bold = true}, std::to_string(i + 1));
    Object& field = add_panel(root, "Equipa_" + std::to_string(i), cells[1], palette::field, 10.0f).object();
    auto& text = field.add<platform::ui::TextLabel>();
    text.font_size = 26.0f;
    text.color = theme::text;
    text.align = HorizontalAlign::left;
    auto& input = field.add<platform::ui::TextInput>();
    input.character_limit = name_limit;
    input.text_inset = 16.0f;
    input.caret_color = theme::gold;
    input.selection_color = palette::selection;
    return input;
}

/// The names as last filled in or stored: leaving with other names typed asks first.
class KeptNames {
public:
    // Keeps only a reference and looks the fields up at each call, so it can be made before the
    // editor's field pointers are set; keep() and changed() must wait until they all are.
    explicit KeptNames(const Editar_Equipas& editor) : editor_(editor) {}
    void keep() {
        for (int i = 0; i < state::team_count; ++i) kept_[i] = editor_.Equipas_Field[i]->text();
    }
    // Compares with the snapshot text by text, so typing a name and then putting the old one back
    // counts as no change.
    bool changed() const {
        for (int i = 0; i < state::team_count; ++i) {
            if (editor_.Equipas_Field[i]->text() != kept_[i]) return true;
        }
        return false;
    }

private:
    const Editar_Equipas& editor_;
    state::TeamNames kept_{};
};

}  // namespace

void build_edit_teams(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    auto& scenes = root.add_child("GestãoCenas").add<GestãoCenas>();
    auto& editor = root.add_child("Editar_Equipas").add<Editar_Equipas>();
    for (int i = 0; i < state::team_count; ++i) editor.Nomes_Equipas[i] = state::default_team_names[i];

    const Rect canvas = platform::ui::canvas_area(screen);
    add_panel(root, "Fundo", canvas, theme::backdrop);
    // Back (or Esc) with names typed and not saved asks before they are dropped; the question
    // comes last, over everything.
    auto kept = std::make_shared<KeptNames>(editor);
    // The back bar is built before the question exists, so its handler gets this shared slot,
    // filled by the last statement of the function. The handler follows the pointer without a
    // check, so that assignment has to stay.
    auto leave = std::make_shared<Object*>(nullptr);
    add_back_bar(root, "Teams", "< Menu", [&scenes, kept, leave] {
        if (kept->changed()) {
            (*leave)->set_active(true);
        } else {
            scenes.Load_Menu();
        }
    });
    const EditTeamsPage page = edit_teams_page_layout(canvas, screen.orientation());
    add_label(root, "Dica", page.hint, {.font_size = theme::text_size::body, .color = theme::muted}, "Tap a name to change it.");
    for (int i = 0; i < state::team_count; ++i) editor.Equipas_Field[i] = &add_name_field(root, page.rows[static_cast<std::size_t>(i)], i);
    // The fields are filled when the editor starts; what they hold then is what is kept.
    root.add_child("Nomes_Guardados").add<OnStart>([kept] { kept->keep(); });
    auto& status = add_label(root, "Estado", page.status, {.font_size = theme::text_size::body, .color = theme::gold, .bold = true});

    const TextStyle caption{.font_size = 32.0f, .color = theme::text, .bold = true};
    auto& restore = add_button(root, "Repor", page.buttons[0], theme::control, "Restore", caption);
    auto& save = add_button(root, "Gravar", page.buttons[1], theme::go, "Save", caption);
    save.object().add<platform::ui::FirstFocus>();
    // keep() comes after Repor() so that the snapshot matches what the fields hold once the
    // defaults are back; taken before, it could differ from them and Back would ask for no reason.
    guard_career(root, restore, "Pergunta_Repor", [&editor, &status, kept] {
        editor.Repor();
        kept->keep();
        status.text = "Default names back. Start a New game to play.";
    });
    // Storing makes the current texts the new snapshot, so Back right after a Save leaves without
    // the question.
    guard_career(root, save, "Pergunta_Gravar", [&editor, &status, kept] {
        editor.Gravar();
        kept->keep();
        status.text = "Names saved. Start a New game to play.";
    });
    *leave = &add_question(root, "Pergunta_SairSemGravar", "Leave without saving? The names you typed will be lost.", [&scenes] {
                  scenes.Load_Menu();
              }).object;
}

}  // namespace screens
