#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "career/career_start.hpp"
#include "league/tabela_fixture.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/text_fit.hpp"
#include "platform/ui/layout_rect.hpp"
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

// The Form column after five rounds, at every window height from a small laptop's to the
// canvas's own: each mark's letter is drawn whole, at the size and width it is drawn there.
TEST(TeamNamesFit, TheFormMarksShowWholeInEveryWindowSize) {
    TabelaDriver t;
    t.choose_team(3, 4, 2);
    t.play_rounds(5);
    platform::render::Fonts fonts;
    int checked = 0;
    for (int height = 480; height <= 1280; height += 8) {
        const float scale = static_cast<float>(height) / platform::engine::canvas_size(platform::engine::Orientation::portrait).y;
        for (int row = 0; row < 14; ++row) {
            for (int mark = 0; mark < 5; ++mark) {
                const std::string name = "Forma_Letra_" + std::to_string(row) + "_" + std::to_string(mark);
                const auto* object = t.h.find(name);
                ASSERT_NE(object, nullptr) << name;
                const auto& label = *object->get<platform::ui::TextLabel>();
                const platform::ui::Rect rect = platform::ui::canvas_rect(*object);
                const platform::ui::Rect area{0.0f, 0.0f, rect.width * scale, rect.height * scale};
                const auto look = platform::render::drawn_look(label.font_size, scale, area, label.bold, label.wrap, label.align);
                SCOPED_TRACE(testing::Message() << name << " at " << height << " px: " << label.text);
                EXPECT_EQ(platform::render::fit_text(fonts.get(look.pixel_size, look.bold), label.text, look.width, look.height, false),
                          label.text);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 101 * 14 * 5);
}
