/*
 * Follows the season trophy from the table screen to the achievement report in the games SDK.
 */
#include <gtest/gtest.h>

#include "league/tabela_fixture.hpp"
#include "platform/services/games.hpp"
#include "services/gpgs_ids.hpp"

// The game's achievement belongs to a whole season: the end-of-season trophy unlocks it.
TEST(SeasonAchievement, TheTrophyOfAFinishedSeasonUnlocksTheAchievement) {
    test_support::TabelaDriver t;
    auto scripted = std::make_unique<platform::services::ScriptedGamesPlatform>();
    auto* games = scripted.get();
    platform::services::GamesServices::of(t.h.engine).use(std::move(scripted));
    t.choose_team(4);
    // Marks the last round, 13, as booked, so the table offers the trophy button.
    t.store.set_int(state::keys::composed(state::keys::ronda, 13), 2);
    t.continue_entry();
    // Sign-in must succeed before the press, or nothing would be reported.
    games->finish_sign_in(true);
    t.press("Botão2");
    EXPECT_EQ(games->calls.back(), "report 100 % of " + std::string(GPGSIds::achievement_achievement));
    EXPECT_EQ(t.get(state::keys::season), 2);
}
