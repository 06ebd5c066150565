#include "platform/services/games_desktop.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace platform::services {

namespace {
std::int64_t seconds_of(WallClock::time_point when) {
    return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}
WallClock::time_point time_of(std::int64_t seconds) { return WallClock::time_point(std::chrono::seconds(seconds)); }
}  // namespace

DesktopGamesPlatform::DesktopGamesPlatform(ServiceDb& db, const WallClock& clock, GamesCatalogue catalogue, GamesScreens screens)
    : db_(db), clock_(clock), catalogue_(std::move(catalogue)), screens_(std::move(screens)) {
    db_.run("CREATE TABLE IF NOT EXISTS games_scores(leaderboard TEXT NOT NULL, score INTEGER NOT NULL, "
            "reported_at INTEGER NOT NULL, PRIMARY KEY(leaderboard, score))");
    db_.run("CREATE TABLE IF NOT EXISTS games_achievements(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL, "
            "unlocked_at INTEGER)");
}

template <typename... Args>
void DesktopGamesPlatform::trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (debug_log_) log::debug("Games services: {}", fmt::format(format, std::forward<Args>(args)...));
}

void DesktopGamesPlatform::initialize(const GamesConfiguration&) {
    initialized_ = true;
    trace("initialized with the default configuration");
}

GamesPlatform* DesktopGamesPlatform::activate() {
    active_ = initialized_;
    trace("{}", active_ ? "active" : "not initialized, cannot be activated");
    return active_ ? this : nullptr;
}

void DesktopGamesPlatform::authenticate(Done done) {
    // The local profile needs no password: it signs in as soon as the platform is active.
    signed_in_ = active_;
    trace("{}", signed_in_ ? "the local player is signed in" : "sign-in refused: the platform is not active");
    done(signed_in_);
}

void DesktopGamesPlatform::report_score(std::int64_t score, std::string_view leaderboard, Done done) {
    if (!signed_in_ || leaderboard != catalogue_.leaderboard_id) {
        trace("score {} refused for leaderboard {}", score, leaderboard);
        done(false);
        return;
    }
    // A score already on the board keeps the date it was first reached.
    db_.run("INSERT OR IGNORE INTO games_scores(leaderboard, score, reported_at) VALUES(?, ?, ?)",
            {std::string(leaderboard), score, seconds_of(clock_.now())});
    trace("score {} reported to {}", score, leaderboard);
    done(true);
}

void DesktopGamesPlatform::report_progress(std::string_view achievement, double percent, Done done) {
    const bool known = std::ranges::any_of(catalogue_.achievements, [&](const AchievementInfo& info) { return info.id == achievement; });
    if (!signed_in_ || !known) {
        trace("progress {} refused for achievement {}", percent, achievement);
        done(false);
        return;
    }
    const double kept = std::clamp(percent, 0.0, 100.0);
    // Progress never goes back, and an achievement keeps the date it was first unlocked.
    db_.run("INSERT INTO games_achievements(id, percent, unlocked_at) VALUES(?1, ?2, CASE WHEN ?2 >= 100 THEN ?3 END) "
            "ON CONFLICT(id) DO UPDATE SET percent = max(percent, ?2), "
            "unlocked_at = coalesce(unlocked_at, CASE WHEN ?2 >= 100 THEN ?3 END)",
            {std::string(achievement), kept, seconds_of(clock_.now())});
    trace("{} % of achievement {} reported", kept, achievement);
    done(true);
}

std::vector<LeaderboardEntry> DesktopGamesPlatform::best_scores() const {
    std::vector<LeaderboardEntry> best;
    for (const Row& row : db_.run("SELECT score, reported_at FROM games_scores WHERE leaderboard = ? ORDER BY score DESC LIMIT ?",
                                  {catalogue_.leaderboard_id, std::int64_t{shown_entries}})) {
        best.push_back({as_int(row[0]), time_of(as_int(row[1]))});
    }
    return best;
}

std::vector<AchievementState> DesktopGamesPlatform::achievement_states() const {
    std::vector<AchievementState> states;
    for (const AchievementInfo& info : catalogue_.achievements) {
        AchievementState& state = states.emplace_back(AchievementState{info});
        const auto rows = db_.run("SELECT percent, unlocked_at FROM games_achievements WHERE id = ?", {info.id});
        if (rows.empty()) continue;
        if (const auto* percent = std::get_if<double>(&rows[0][0])) state.percent = *percent;
        if (const std::int64_t unlocked = as_int(rows[0][1]); unlocked != 0) state.unlocked = time_of(unlocked);
    }
    return states;
}

void DesktopGamesPlatform::show_leaderboard() {
    if (!signed_in_) return;
    trace("showing the leaderboard");
    if (screens_.leaderboard) screens_.leaderboard(catalogue_.leaderboard_title, best_scores());
}

void DesktopGamesPlatform::show_achievements() {
    if (!signed_in_) return;
    trace("showing the achievements");
    if (screens_.achievements) screens_.achievements(achievement_states());
}

}  // namespace platform::services
