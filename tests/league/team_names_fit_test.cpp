#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career_start.hpp"
#include "league/tabela_fixture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/text_label.hpp"

namespace keys = state::keys;
using test_support::TabelaDriver;

// The table is drawn with each name as the player's team (bold wherever it appears): the longest
// default name and a 20-letter custom one show whole, in the caption, the standings and the fixtures.
TEST(TeamNamesFit, TheLongestNamesShowWholeOnTheTable) {
    std::vector<std::string> names(state::default_team_names.begin(), state::default_team_names.end());
    names.push_back("Sporting Vale Grande");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TabelaDriver t;
        platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
        t.h.engine.add_system(renderer);
        // Every team carries the name, so it stands, bold, on both sides of every fixture.
        for (int i = 0; i < 14; ++i) t.store.set_string(keys::composed(keys::equipa, i), name);
        career::start_career(t.store, 0, name);
        t.enter();
        t.h.frames(1);
        for (const char* label : {"Team", "EquipasText_0", "Rondas_0", "Rondas_1"}) {
            SCOPED_TRACE(label);
            const auto& shown = *t.h.find(label)->get<platform::ui::TextLabel>();
            EXPECT_TRUE(shown.bold);
            EXPECT_EQ(renderer.shown_text(shown), name);
        }
    }
}
