/*
 * Writes finished seasons into an in-memory store and checks which of them the archive keeps, in
 * what order and with which place and points. Archiving needs round 13 played and happens once per
 * season. Reopening, which takes effect only after round 13's mark is cleared, must come before
 * the next season can be archived.
 */
#include <gtest/gtest.h>

#include <memory>

#include "league/season_archive.hpp"
#include "league/season_ceremony.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;

namespace {

// A finished season: team t has 2 × t points, so team 13 leads; the player has team 3.
void finish_season(platform::store::Store& store, int season, const std::string& champion) {
    for (int t = 0; t < 14; ++t) store.set_int(keys::composed(keys::pontos, t), 2 * t);
    // The mark 2 on round 13 is what makes the season count as finished.
    store.set_int(keys::composed(keys::ronda, 13), 2);
    store.set_int(keys::season, season);
    store.set_string(keys::campeao, champion);
    store.set_int(keys::equipa_selecionada_index, 3);
    store.set_string(keys::equipa_selecionada_nome, "Mine");
}

}  // namespace

TEST(SeasonArchive, KeepsEachFinishedSeasonOnceNewestFirstWithTheTitles) {
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    EXPECT_TRUE(league::archived_seasons(store).empty()) << "a save from before the archive has none";

    finish_season(store, 1, "Mine");
    league::archive_finished_season(store);
    league::archive_finished_season(store);  // the trophy pressed again, a later entry: still one
    league::reopen_archive(store);           // round 13 still played: stays archived
    league::archive_finished_season(store);
    ASSERT_EQ(league::archived_seasons(store).size(), 1u);

    store.set_int(keys::composed(keys::ronda, 13), 0);  // the new season's league
    // The archive is open again from here, so the next call is held back only by the unplayed
    // round 13.
    league::reopen_archive(store);
    league::archive_finished_season(store);
    ASSERT_EQ(league::archived_seasons(store).size(), 1u) << "an unfinished season is not archived";

    finish_season(store, 2, "Other");
    league::archive_finished_season(store);
    const auto seasons = league::archived_seasons(store);
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0].season, 2);
    EXPECT_EQ(seasons[0].champion, "Other");
    EXPECT_EQ(seasons[1].season, 1);
    EXPECT_EQ(seasons[1].team, "Mine");
    // Teams 4 to 13 have more points, ten teams in all, so team 3 is 11th.
    EXPECT_EQ(seasons[1].place, 11) << "team 3 has the fourth-fewest points";
    EXPECT_EQ(seasons[1].points, 6);
    // The champion's name matches the player's team in season 1 only.
    EXPECT_EQ(league::titles(seasons), 1);
}

TEST(SeasonArchive, OrdinalsReadAsEnglish) {
    struct Case {
        int place;
        const char* text;
    };
    // 11, 12 and 13 take "th" despite their last digit, while 21 goes back to "st".
    for (const Case c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"}, Case{12, "12th"},
                         Case{13, "13th"}, Case{21, "21st"}}) {
        EXPECT_EQ(league::ordinal(c.place), c.text);
    }
}
