// Stored values that a damaged or edited save can hold, each loaded and played through the real
// table and match screens: the game neither crashes nor overflows, and shows something sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "career/career_start.hpp"
#include "league/schedule.hpp"
#include "league/tabela_fixture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;
using platform::store::Store;
using test_support::TabelaDriver;

namespace {

constexpr int int_max = std::numeric_limits<int>::max();
const std::string ellipsis = "\u2026";
constexpr int player_team = 3;

std::string long_name(char letter) { return std::string(10000, letter); }

/// A career of team 3 on the real screens. The table is drawn offscreen at every check, so that
/// what its labels show is known (a whole match drawn in software would be slow).
struct Career {
    TabelaDriver t;
    platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
    test_support::Harness& h = t.h;

    Career() { career::start_career(t.store, player_team, state::default_team_names[player_team]); }

    /// Draws a frame of the screen.
    void draw() {
        h.engine.add_system(renderer);
        h.frames(1);
        h.engine.remove_system(renderer);
    }
    /// What the label of that object showed when last drawn.
    std::string shown(std::string_view name) {
        const auto* object = h.find(name);
        const auto* label = object ? object->get<platform::ui::TextLabel>() : nullptr;
        return label ? std::string(renderer.shown_text(*label)) : "(no label " + std::string(name) + ")";
    }
    int round_on_display() {
        const std::string caption = h.text("Roundtext");
        return caption.rfind("Round ", 0) == 0 ? std::stoi(caption.substr(6)) : 0;
    }
    /// Play through the locker room, the whole match without input, and Continue back to the table.
    void play_match() {
        h.tap("Botão1");
        h.tap("Play");  // the locker room's, through "loading"
        for (int i = 0; i < 60 && h.engine.screen()->name() != "field"; ++i) h.frames(1);
        ASSERT_EQ(h.engine.screen()->name(), "field");
        h.frames(1);
        const auto pointer = h.input().pointer();  // a career's first match waits for the keeper to be steered
        h.pointer(pointer.x + 1.0f, pointer.y);
        for (int second = 0; second < 600 && !h.find("botão_continuar"); ++second) h.seconds(1.0);
        ASSERT_NE(h.find("botão_continuar"), nullptr) << "the match never ended";
        h.tap("botão_continuar");
        ASSERT_EQ(h.engine.screen()->name(), "Tabela");
        h.frames(1);
    }

    /// What any table must show: a season, a round of the schedule with its fixtures, results
    /// that are "-" or goals, standings sorted by points, one of the two actions.
    void expect_a_sound_table() {
        draw();
        EXPECT_EQ(h.text("Season_x"), "Season " + std::to_string(t.get(keys::season)));
        const int round = round_on_display();
        ASSERT_TRUE(round >= 1 && round <= 13) << h.text("Roundtext");
        const OrdenarTabela& table = t.table();
        for (int r = 0; r < 14; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            EXPECT_EQ(t.row_text("Rondas_", r), table.name_of(league::team_in_row(round, r)));
            const std::string result = t.row_text("Resultados_", r);
            EXPECT_TRUE(result == "-" || (!result.empty() && std::all_of(result.begin(), result.end(), ::isdigit))) << result;
            if (r > 0) {
                EXPECT_GE(std::stoll(t.row_text("Pontostext_", r - 1)), std::stoll(t.row_text("Pontostext_", r)));
            }
        }
        const int cursor = t.get(keys::jornada_2);
        EXPECT_TRUE(cursor >= 2 && cursor <= 14) << cursor;
        EXPECT_NE(t.active("Botão1"), t.active("Botão2"));
        for (const auto& line : h.log.lines()) EXPECT_NE(line.level, platform::log::Level::error) << line.text;
    }
};

struct BadValue {
    const char* what;
    std::function<void(Store&)> damage;
    int continue_shows;                      ///< the round a continue shows on the damaged save; 0: not checked
    std::function<void(Career&)> check = {};  ///< after a continue, a normal entry and a match
};

void set_all_names(Store& store, const std::function<std::string(int)>& name_of) {
    for (int i = 0; i < 14; ++i) store.set_string(keys::composed(keys::equipa, i), name_of(i));
    store.set_string(keys::equipa_selecionada_nome, name_of(player_team));
}

/// Every team row shows a name cut with an ellipsis to a few dozen characters.
void expect_names_cut(Career& c) {
    for (const std::string& label : {std::string("Team"), std::string("EquipasText_0"), std::string("Rondas_0"), std::string("Rondas_13")}) {
        SCOPED_TRACE(label);
        const std::string shown = c.shown(label);
        ASSERT_GE(shown.size(), ellipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
        EXPECT_LT(shown.size(), 100u);
    }
}

/// The player's team index matches no fixture: every fixture of the round is drawn.
void expect_no_player_fixture(Career& c) {
    EXPECT_EQ(c.t.get(keys::ronda, 1), 2);
    EXPECT_TRUE(c.h.log.contains(platform::log::Level::info, "Round 1 booked")) << "no player's score to name";
    for (int r = 0; r < 14; ++r) {
        const int goals = std::stoi(c.t.row_text("Resultados_", r));
        EXPECT_TRUE(goals >= 5 && goals <= 25) << "row " << r << ": " << goals;
    }
    EXPECT_EQ(c.h.text("Team"), state::default_team_names[player_team]);
}

const BadValue bad_values[] = {
    {"cursor -5", [](Store& s) { s.set_int(keys::jornada_2, -5); }, 1},
    {"cursor 0", [](Store& s) { s.set_int(keys::jornada_2, 0); }, 1},
    {"cursor 14", [](Store& s) { s.set_int(keys::jornada_2, 14); }, 1},
    {"cursor 99999", [](Store& s) { s.set_int(keys::jornada_2, 99999); }, 1},
    {"team index -1", [](Store& s) { s.set_int(keys::equipa_selecionada_index, -1); }, 1, expect_no_player_fixture},
    {"team index 14", [](Store& s) { s.set_int(keys::equipa_selecionada_index, 14); }, 1, expect_no_player_fixture},
    {"team index 2147483647", [](Store& s) { s.set_int(keys::equipa_selecionada_index, int_max); }, 1, expect_no_player_fixture},
    {"coins 2147483647", [](Store& s) { s.set_int(keys::coins, int_max); }, 1,
     [](Career& c) { EXPECT_EQ(c.t.get(keys::coins), int_max) << "held at the limit, not wrapped"; }},
    {"lifetime figures 2147483647",
     [](Store& s) {
         for (std::string_view key : {keys::score, keys::super_score, keys::level, keys::coins}) s.set_int(key, int_max);
     },
     1,
     [](Career& c) {
         for (std::string_view key : {keys::score, keys::super_score, keys::level, keys::coins}) EXPECT_EQ(c.t.get(key), int_max) << key;
     }},
    {"standings 2147483647",
     [](Store& s) {
         for (int i = 0; i < 14; ++i) {
             for (std::string_view prefix : {keys::pontos, keys::vitoria, keys::derrota, keys::empate, keys::nr_jogos}) {
                 s.set_int(keys::composed(prefix, i), int_max);
             }
         }
     },
     1,
     [](Career& c) {
         for (int r = 0; r < 14; ++r) EXPECT_EQ(c.t.row_text("Pontostext_", r), "2147483647");
         EXPECT_EQ(c.t.get(keys::nr_jogos, player_team), int_max);
     }},
    {"glove -1", [](Store& s) { s.set_int(keys::selected_id, -1); }, 1,
     [](Career& c) { EXPECT_TRUE(c.h.log.contains(platform::log::Level::warning, "Glove -1 is not in the glove list; the keeper wears glove 0")); }},
    {"glove 99", [](Store& s) { s.set_int(keys::selected_id, 99); }, 1,
     [](Career& c) { EXPECT_TRUE(c.h.log.contains(platform::log::Level::warning, "Glove 99 is not in the glove list; the keeper wears glove 0")); }},
    {"names of 10,000 characters", [](Store& s) { set_all_names(s, [](int i) { return long_name(static_cast<char>('A' + i)); }); }, 1,
     expect_names_cut},
    {"names with control characters",
     [](Store& s) { set_all_names(s, [](int i) { return "Naval\x01\n\tMar\x1b" "vento\x7f " + std::to_string(i); }); }, 1,
     [](Career& c) {
         EXPECT_EQ(c.shown("Team"), "NavalMarvento 3");
         EXPECT_EQ(c.shown("Rondas_1"), "NavalMarvento 13");
         bool player_bold = false;
         for (int r = 0; r < 14; ++r) {
             const auto* row = c.h.find("EquipasText_" + std::to_string(r))->get<platform::ui::TextLabel>();
             if (row->text == c.h.text("Team")) player_bold = row->bold;
         }
         EXPECT_TRUE(player_bold) << "the player's row still stands out";
     }},
    {"names of invalid UTF-8", [](Store& s) { set_all_names(s, [](int i) { return "Costa\xFFzul\xC3 " + std::to_string(i); }); }, 1,
     [](Career& c) {
         EXPECT_EQ(c.shown("Team"), "Costa\uFFFDzul\uFFFD 3");
         EXPECT_EQ(c.shown("Rondas_0"), "Costa\uFFFDzul\uFFFD 0");
     }},
    {"strings where ints belong",
     [](Store& s) {
         s.set_string(keys::coins, "2147483647");
         s.set_string(keys::jornada_2, "7");
         s.set_string(keys::season, "two");
         s.set_string(keys::equipa_selecionada_index, "3");
         s.set_string(keys::composed(keys::pontos, 5), "lots");
     },
     1,
     [](Career& c) {
         EXPECT_EQ(c.h.text("Season_x"), "Season 1");
         EXPECT_EQ(c.t.get(keys::coins), 4) << "the balance read as 0, then two entries";
         EXPECT_EQ(c.t.get(keys::ronda, 1), 2);
     }},
    {"an int where the team name belongs", [](Store& s) { s.set_int(keys::equipa_selecionada_nome, 3); }, 1,
     [](Career& c) { EXPECT_EQ(c.h.text("Team"), ""); }},
    {"round 1 status 7", [](Store& s) { s.set_int(keys::composed(keys::ronda, 1), 7); }, 1,
     [](Career& c) { EXPECT_EQ(c.t.get(keys::ronda, 1), 2) << "the season starts from round 1"; }},
    {"round 13 status 1 after round 12",
     [](Store& s) {
         for (int round = 1; round <= 12; ++round) s.set_int(keys::composed(keys::ronda, round), 2);
         s.set_int(keys::composed(keys::ronda, 13), 1);
         s.set_int(keys::jornada_2, 13);
     },
     13,
     [](Career& c) {
         EXPECT_EQ(c.t.get(keys::ronda, 13), 2) << "round 13 is booked, not skipped for ever";
         EXPECT_TRUE(c.t.active("Botão2"));
     }},
};

}  // namespace

TEST(BadStoredValues, EachIsPlayedThroughTheTableAndTheMatchSoundly) {
    for (const BadValue& bad : bad_values) {
        SCOPED_TRACE(bad.what);
        Career c;
        bad.damage(c.t.store);

        c.t.continue_entry();
        if (bad.continue_shows > 0) {  // the round to come, whatever the damaged cursor says
            EXPECT_EQ(c.round_on_display(), bad.continue_shows);
        }
        c.expect_a_sound_table();
        c.t.enter();
        c.expect_a_sound_table();
        if (c.t.active("Botão1")) c.play_match();
        c.expect_a_sound_table();
        if (bad.check) bad.check(c);
    }
}

TEST(BadStoredValues, TheSeasonEndHoldsCoinsAndSeasonAtTheLimit) {
    Career c;
    c.t.choose_team(player_team, 30, 0);  // wins every match: champion
    c.t.play_rounds(13);
    c.t.store.set_int(keys::coins, int_max - 10);
    c.t.store.set_int(keys::season, int_max);
    c.t.press("Botão2");
    EXPECT_EQ(c.t.get(keys::coins), int_max);
    EXPECT_EQ(c.t.get(keys::season), int_max);
    c.h.tap("Nova_Epoca");
    c.h.frames(1);
    EXPECT_EQ(c.h.text("Season_x"), "Season 2147483647");
    EXPECT_EQ(c.t.get(keys::coins), int_max);
    c.expect_a_sound_table();
}
