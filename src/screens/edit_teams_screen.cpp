#include "screens/edit_teams_screen.hpp"

#include <memory>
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

constexpr const char* leave_question = "Pergunta_SairSemGravar";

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

/// The names as last filled in or stored: leaving with other names typed asks first.
class KeptNames {
public:
    explicit KeptNames(const Editar_Equipas& editor) : editor_(editor) {}
    void keep() {
        for (int i = 0; i < state::team_count; ++i) kept_[i] = editor_.Equipas_Field[i]->text();
    }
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

    add_panel(root, "Fundo", theme::full_canvas, theme::backdrop);
    // Back (or Esc) with names typed and not saved asks before they are dropped.
    auto kept = std::make_shared<KeptNames>(editor);
    add_back_bar(root, "Teams", "< Menu", [&root, &scenes, kept] {
        if (kept->changed()) {
            root.child(leave_question)->set_active(true);
        } else {
            scenes.Load_Menu();
        }
    });
    add_label(root, "Dica", layout::hint, {.font_size = 24.0f, .color = theme::muted}, "Tap a name to change it.");
    for (int i = 0; i < state::team_count; ++i) editor.Equipas_Field[i] = &add_name_field(root, i);
    // The fields are filled when the editor starts; what they hold then is what is kept.
    root.add_child("Nomes_Guardados").add<OnStart>([kept] { kept->keep(); });
    auto& status = add_label(root, "Estado", layout::status, {.font_size = 24.0f, .color = theme::gold, .bold = true});

    const TextStyle caption{.font_size = 32.0f, .color = theme::text, .bold = true};
    auto& restore = add_button(root, "Repor", Rect{40.0f, layout::buttons_top, layout::button_width, layout::button_height},
                               theme::control, "Restore", caption);
    auto& save = add_button(root, "Gravar", Rect{680.0f - layout::button_width, layout::buttons_top, layout::button_width,
                                                 layout::button_height},
                            theme::go, "Save", caption);
    save.object().add<platform::ui::FirstFocus>();
    guard_career(root, restore, "Pergunta_Repor", [&editor, &status, kept] {
        editor.Repor();
        kept->keep();
        status.text = "Default names back. Start a New game to play.";
    });
    guard_career(root, save, "Pergunta_Gravar", [&editor, &status, kept] {
        editor.Gravar();
        kept->keep();
        status.text = "Names saved. Start a New game to play.";
    });
    add_question(root, leave_question, "Leave without saving? The names you typed will be lost.", [&scenes] { scenes.Load_Menu(); });
}

}  // namespace screens
