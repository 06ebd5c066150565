// The desktop's games services, review and share panel through the real stats and menu parts.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "app/games_services.hpp"
#include "platform/services/games_desktop.hpp"
#include "platform/services/links.hpp"
#include "platform/services/review_desktop.hpp"
#include "platform/services/service_file.hpp"
#include "platform/services/share.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "screens/service_overlays.hpp"
#include "screens/stats_screen.hpp"
#include "screens/theme.hpp"
#include "services/gpgs_ids.hpp"
#include "services/notifications.hpp"
#include "services/games_fixture.hpp"
#include "services/share.hpp"
#include "support/harness.hpp"
#include "support/run_program.hpp"

namespace sdk = platform::services;
using test_support::achievement;
using test_support::leaderboard;
using std::chrono::hours;

namespace {

// A fixed start for the wall clock, so that expected dates are computed from it and do not depend
// on the day the tests run.
const sdk::WallClock::time_point day_one{hours(24 * 365 * 56)};

// Goes through local time just as the screens do, so the expected text agrees in any time zone.
std::string date_of(sdk::WallClock::time_point when) { return Share::date_stamp(sdk::local_time(when)); }

/// The app's desktop services over a services' file in a folder of the test's, and the real
/// stats screen.
struct DesktopGames {
    // Declared before the harness and therefore destroyed after it: the engine with its open
    // services' file goes before the folder that holds the file.
    test_support::TempDir dir;
    test_support::Harness harness;

    DesktopGames() {
        sdk::ServiceFile::of(harness.engine).open(dir.path() / "services.db");
        sdk::WallClock::of(harness.engine).set(day_one);
        app::use_desktop_games_services(harness.engine, dir.path() / "cache", true);
        harness.engine.register_screen("menu", [](platform::engine::Screen& s) { s.add("Menu"); });
        harness.engine.register_screen("stats", screens::build_stats);
    }
    sdk::DesktopGamesPlatform& games() {
        // A reference cast, so it throws if the engine has some other games platform, rather than
        // giving a null pointer.
        return dynamic_cast<sdk::DesktopGamesPlatform&>(sdk::GamesServices::of(harness.engine).get());
    }
    void stats_after_match(int lifetime_saves, sdk::WallClock::time_point when) {
        // The total and the clock are both set before the screen loads, because the stats screen
        // reports the score as it starts and the entry takes its date from the clock at that
        // moment.
        harness.store.set_int("superScore", lifetime_saves);
        sdk::WallClock::of(harness.engine).set(when);
        harness.load("stats");
        harness.frames(1);
    }
};

}  // namespace

TEST(DesktopGames, TheStatsLeaderboardListsTheLifetimeSavesBestFirstWithTheirDates) {
    DesktopGames f;
    f.stats_after_match(12, day_one);
    f.harness.tap("Botão_Classificação");
    EXPECT_EQ(f.harness.text("Ranking_Defesas_Título"), "Saved goals");
    EXPECT_EQ(f.harness.text("Ranking_Defesas_1_Defesas"), "12 saves");
    f.harness.tap("Ranking_Defesas_Fechar");
    EXPECT_EQ(f.harness.find("Ranking_Defesas"), nullptr);

    // Two days later the total is 31, so the new entry takes first place and 12 moves to second,
    // each keeping the date of its own report.
    f.stats_after_match(31, day_one + hours(48));
    f.harness.tap("Botão_Classificação");
    EXPECT_EQ(f.harness.text("Ranking_Defesas_1_Defesas"), "31 saves");
    EXPECT_EQ(f.harness.text("Ranking_Defesas_1_Data"), date_of(day_one + hours(48)));
    EXPECT_EQ(f.harness.text("Ranking_Defesas_2_Defesas"), "12 saves");
    EXPECT_EQ(f.harness.text("Ranking_Defesas_2_Data"), date_of(day_one));
    f.harness.key("Escape");
    EXPECT_EQ(f.harness.find("Ranking_Defesas"), nullptr) << "Esc closes it";
}

TEST(DesktopGames, TheBoardKeepsTheTenBestAndEachScoreWithTheDayItWasFirstReached) {
    DesktopGames f;
    auto& games = f.games();
    // Reports are accepted only after these three steps; the next test shows one being refused
    // before sign-in.
    games.initialize({});
    games.activate();
    games.authenticate([](bool) {});
    // Thirteen reports with twelve different scores, as 5 comes twice. The board holds ten, so 1
    // and 2 drop out and 3 is the lowest left.
    for (int score : {5, 40, 5, 12, 7, 1, 2, 3, 4, 6, 8, 9, 10}) {
        // Advances before each report, so the first 5 falls on day one plus 24 h and the second on
        // day one plus 72 h; the entry must keep the earlier time.
        sdk::WallClock::of(f.harness.engine).advance(hours(24));
        games.report_score(score, leaderboard, [](bool ok) { EXPECT_TRUE(ok); });
    }
    const auto best = games.best_scores();
    ASSERT_EQ(best.size(), 10u);
    EXPECT_EQ(best.front().score, 40);
    std::vector<std::int64_t> scores;
    for (const auto& entry : best) scores.push_back(entry.score);
    EXPECT_EQ(scores, (std::vector<std::int64_t>{40, 12, 10, 9, 8, 7, 6, 5, 4, 3})) << "the lowest two are let go";
    const auto five = std::ranges::find(best, 5, &sdk::LeaderboardEntry::score);
    ASSERT_NE(five, best.end());
    EXPECT_EQ(five->reported, day_one + hours(24)) << "the first report of 5 stands";
}

TEST(DesktopGames, ProgressOnlyRisesAndTheUnlockKeepsItsFirstDate) {
    DesktopGames f;
    auto& games = f.games();
    bool answered = true;
    games.report_progress(achievement, 100.0, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered) << "refused before sign-in";
    games.initialize({});
    games.activate();
    games.authenticate([](bool) {});
    games.report_progress(achievement, 100.0, [](bool) {});
    sdk::WallClock::of(f.harness.engine).advance(hours(24));
    // A lower figure a day later must change neither the 100 percent already reached nor the
    // unlock date.
    games.report_progress(achievement, 40.0, [](bool) {});
    games.report_progress("not ours", 100.0, [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    const auto states = games.achievement_states();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].percent, 100.0);
    EXPECT_EQ(states[0].unlocked, day_one);
}

TEST(DesktopGames, TheAchievementsButtonShowsTheListWithItsState) {
    DesktopGames f;
    f.stats_after_match(0, day_one);
    f.harness.tap("Botão_Conquistas");
    EXPECT_EQ(f.harness.text("Conquista_1_Nome"), "Full season");
    EXPECT_EQ(f.harness.text("Conquista_1_Estado"), "Locked (0 %)");
    f.harness.tap("Conquistas_Fechar");
    // Accepted without signing in here because loading the stats screen has already done so. The
    // list was closed, and opening it again reads the new state.
    f.games().report_progress(achievement, 100.0, [](bool) {});
    f.harness.tap("Botão_Conquistas");
    EXPECT_EQ(f.harness.text("Conquista_1_Estado"), "Unlocked on " + date_of(day_one));
}

TEST(DesktopGames, TheStatsScreenShowsWhenTheReminderIsNextDue) {
    DesktopGames f;
    f.stats_after_match(0, day_one);
    EXPECT_EQ(f.harness.text("Próximo_Lembrete"), "No reminder scheduled");
    // Starting Notifications on another screen schedules the reminder. The clock has not moved
    // since day one, so the reminder is due 24 h after it.
    f.harness.fixture([](platform::engine::Screen& screen) { screen.root().add_child("Notifications").add<Notifications>(); }, "menu2");
    f.harness.frames(1);
    // The stats screen is loaded afresh to pick up the reminder, which did not exist when it was
    // first built.
    f.harness.load("stats");
    f.harness.frames(1);
    const std::tm due = sdk::local_time(day_one + hours(24));
    EXPECT_EQ(f.harness.text("Próximo_Lembrete"),
              fmt::format("Next reminder: {} at {:02}:{:02}", Share::date_stamp(due), due.tm_hour, due.tm_min));
}

TEST(DesktopReview, TheRatingDialogWaitsForAWonMatchStartsWithNoStarAndShowsOnce) {
    DesktopGames f;
    f.harness.fixture([](platform::engine::Screen&) {});
    auto& reviews = dynamic_cast<sdk::DesktopReviewService&>(sdk::Reviews::of(f.harness.engine).get());
    const auto flow = reviews.request_review_flow();
    ASSERT_TRUE(flow->done());
    // Launching only marks the rating as due; the dialog waits for ask_pending_rating().
    const auto launch = reviews.launch_review_flow(*flow->result().info);
    f.harness.frames(1);
    EXPECT_EQ(f.harness.find("Avaliação"), nullptr) << "not over whatever screen is up";
    EXPECT_TRUE(reviews.due());
    screens::ask_pending_rating(f.harness.engine);  // a won match has just been seen
    f.harness.frames(1);
    ASSERT_NE(f.harness.find("Avaliação"), nullptr);
    EXPECT_FALSE(launch->done()) << "the launch lasts while the dialog shows";
    const auto star_colour = [&](int stars) { return f.harness.find("Avaliação_Estrela_" + std::to_string(stars) + "_Texto")->get<platform::ui::TextLabel>()->color; };
    for (int stars = 1; stars <= 5; ++stars) EXPECT_NE(star_colour(stars), screens::theme::gold) << "no star chosen yet: " << stars;
    EXPECT_FALSE(f.harness.find("Avaliação_Avaliar")->get<platform::ui::Button>()->interactable) << "nothing to give yet";

    f.harness.tap("Avaliação_Estrela_4");
    // Stars fill up to the chosen one: with 4 tapped, 1 to 4 are gold and 5 is not.
    for (int stars = 1; stars <= 5; ++stars) EXPECT_EQ(star_colour(stars) == screens::theme::gold, stars <= 4) << stars;
    EXPECT_FALSE(launch->done()) << "a star is a choice, not yet the answer";
    // The choice can still be changed until it is confirmed, so the rating kept is 2 and not 4.
    f.harness.tap("Avaliação_Estrela_2");
    f.harness.tap("Avaliação_Avaliar");
    EXPECT_TRUE(launch->done());
    EXPECT_EQ(f.harness.find("Avaliação"), nullptr);
    EXPECT_EQ(reviews.stars(), 2);

    const auto again = reviews.launch_review_flow(*flow->result().info);
    screens::ask_pending_rating(f.harness.engine);
    f.harness.frames(1);
    EXPECT_TRUE(again->done()) << "at most once, as a store's prompt";
    EXPECT_EQ(f.harness.find("Avaliação"), nullptr);
}

TEST(DesktopReview, NotNowAndADialogTakenDownWithItsScreenBothEndTheLaunch) {
    // The launch has to end in both cases, or whoever waits on it would wait for ever; no stars
    // are recorded either way.
    for (const bool not_now : {true, false}) {
        DesktopGames f;
        f.harness.fixture([](platform::engine::Screen&) {});
        auto& reviews = sdk::Reviews::of(f.harness.engine).get();
        const auto launch = reviews.launch_review_flow({"flow"});
        screens::ask_pending_rating(f.harness.engine);
        f.harness.frames(1);
        if (not_now) {
            f.harness.key("Return");  // the keys start on Not now
            f.harness.key("Return");
        } else {
            // Removes the dialog without any answer, as happens when its screen goes away.
            f.harness.find("Avaliação")->destroy();
            f.harness.frames(1);
        }
        EXPECT_TRUE(launch->done());
        EXPECT_EQ(f.harness.find("Avaliação"), nullptr);
        EXPECT_EQ(dynamic_cast<sdk::DesktopReviewService&>(reviews).stars(), 0);
    }
}

// A rating asked for on a start without a won match stays due in the services' file: a later
// start asks at its first won match.
TEST(DesktopReview, ARatingStillDueIsAskedOnALaterStart) {
    DesktopGames f;
    f.harness.fixture([](platform::engine::Screen&) {});
    sdk::Reviews::of(f.harness.engine).get().launch_review_flow({"flow"});
    auto& file = sdk::ServiceFile::of(f.harness.engine);
    // A new service over the same file stands in for a later start: it knows of the rating only
    // through what the first one stored.
    sdk::Reviews::of(f.harness.engine).use(std::make_unique<sdk::DesktopReviewService>(file, screens::make_rating_dialog(f.harness.engine)));
    f.harness.frames(1);
    EXPECT_EQ(f.harness.find("Avaliação"), nullptr);
    screens::ask_pending_rating(f.harness.engine);
    f.harness.frames(1);
    ASSERT_NE(f.harness.find("Avaliação"), nullptr);
    EXPECT_FALSE(dynamic_cast<sdk::DesktopReviewService&>(sdk::Reviews::of(f.harness.engine).get()).due()) << "shown: no longer due";
    f.harness.tap("Avaliação_Estrela_5");
    f.harness.tap("Avaliação_Avaliar");
    EXPECT_EQ(file.get("review.stars"), "5");
}

TEST(DesktopShare, ThePanelOpensThePictureThroughTheLinksAndOnlyThatFile) {
    DesktopGames f;
    auto opener = std::make_unique<sdk::ScriptedLinkOpener>();
    // Kept from before the move, since the engine's Links owns the opener afterwards.
    auto* links = opener.get();
    sdk::Links::of(f.harness.engine).use_opener(std::move(opener));
    f.harness.fixture([](platform::engine::Screen&) {});
    // The picture is never written, as only its address matters here. The space in its name shows
    // that the address is encoded, as %20.
    const auto picture = f.dir.path() / "cache" / "shared Image.png";
    sdk::ShareRequest request;
    request.add_file(picture).set_subject("My scores - PARADOR").set_text(Share::share_text());
    sdk::Sharing::of(f.harness.engine).get().show(request);
    f.harness.frames(1);
    EXPECT_EQ(f.harness.text("Partilha_Assunto"), "My scores - PARADOR");
    EXPECT_EQ(f.harness.text("Partilha_Texto"), Share::share_text());
    f.harness.tap("Partilha_AbrirImagem");
    const std::string address = sdk::file_address(picture);
    EXPECT_NE(address.find("shared%20Image.png"), std::string::npos);
    EXPECT_EQ(links->opened, std::vector<std::string>{address});
    // This file lies in the folder above the cache and was never shared, so the opener must refuse
    // it just like the system path below; the count stays at 1.
    links->open(sdk::file_address(f.dir.path() / "other.png"));
    links->open("file:///etc/passwd");
    EXPECT_EQ(links->opened.size(), 1u) << "no other file is opened";
    f.harness.tap("Partilha_Fechar");
    EXPECT_EQ(f.harness.find("Partilha"), nullptr);
}
