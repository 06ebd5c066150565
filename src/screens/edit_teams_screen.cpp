#include "screens/edit_teams_screen.hpp"

#include <string>

#include "career/editar_equipas.hpp"
#include "career/gestao_cenas.hpp"
#include "career/music_player.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "screens/back_bar.hpp"
#include "screens/career_question.hpp"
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

namespace layout {
constexpr Rect hint{40.0f, below_back_bar, 640.0f, 36.0f};
constexpr float first_row = below_back_bar + 44.0f;
constexpr float row_step = 64.0f;
constexpr float row_height = 56.0f;
constexpr float number_width = 52.0f;
constexpr float field_x = 100.0f;
constexpr float field_width = 580.0f;
constexpr Rect status{40.0f, first_row + 14 * row_step + 4.0f, 640.0f, 40.0f};
constexpr float buttons_top = 1148.0f;
constexpr float button_width = 308.0f;
constexpr float button_height = 96.0f;
}  // namespace layout

/// The longest name a field takes, in characters: room for long club names.
constexpr std::size_t name_limit = 24;

/// Row i: the team's number and the field with its name.
platform::ui::TextInput& add_name_field(Object& root, int i) {
    using namespace layout;
    const float y = first_row + static_cast<float>(i) * row_step;
    add_label(root, "Número_" + std::to_string(i), Rect{40.0f, y, number_width, row_height},
              {.font_size = 24.0f, .color = theme::muted, .align = HorizontalAlign::right, .bold = true}, std::to_string(i + 1));
    Object& field = add_panel(root, "Equipa_" + std::to_string(i), Rect{field_x, y, field_width, row_height}, palette::field, 10.0f).object();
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

}  // namespace

void build_edit_teams(platform::engine::Screen& screen) {
    career::music_player(screen.engine());
    Object& root = screen.root();
    auto& scenes = root.add_child("GestãoCenas").add<GestãoCenas>();
    auto& editor = root.add_child("Editar_Equipas").add<Editar_Equipas>();
    for (int i = 0; i < state::team_count; ++i) editor.Nomes_Equipas[i] = state::default_team_names[i];

    add_panel(root, "Fundo", theme::full_canvas, theme::backdrop);
    add_back_bar(root, "Teams", "< Menu", [&scenes] { scenes.Load_Menu(); });
    add_label(root, "Dica", layout::hint, {.font_size = 24.0f, .color = theme::muted}, "Tap a name to change it.");
    for (int i = 0; i < state::team_count; ++i) editor.Equipas_Field[i] = &add_name_field(root, i);
    auto& status = add_label(root, "Estado", layout::status, {.font_size = 24.0f, .color = theme::gold, .bold = true});

    const TextStyle caption{.font_size = 32.0f, .color = theme::text, .bold = true};
    auto& restore = add_button(root, "Repor", Rect{40.0f, layout::buttons_top, layout::button_width, layout::button_height},
                               theme::control, "Restore", caption);
    auto& save = add_button(root, "Gravar", Rect{680.0f - layout::button_width, layout::buttons_top, layout::button_width,
                                                 layout::button_height},
                            theme::go, "Save", caption);
    save.object().add<platform::ui::FirstFocus>();
    guard_career(root, restore, "Pergunta_Repor", [&editor, &status] {
        editor.Repor();
        status.text = "Default names back. Start a New game to play.";
    });
    guard_career(root, save, "Pergunta_Gravar", [&editor, &status] {
        editor.Gravar();
        status.text = "Names saved. Start a New game to play.";
    });
}

}  // namespace screens
