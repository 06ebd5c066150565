#pragma once

#include <functional>

#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games.hpp"
#include "platform/services/records.hpp"
#include "platform/services/service_file.hpp"
#include "platform/services/wall_clock.hpp"

namespace platform::services {

struct LeaderboardEntry {
    std::int64_t score = 0;
    WallClock::time_point reported;  ///< when this score was first reported
};

struct AchievementInfo {
    std::string id;
    std::string title;
    std::string description;
};

struct AchievementState {
    AchievementInfo info;
    double percent = 0.0;
    std::optional<WallClock::time_point> unlocked;
};

/// What the desktop platform knows of the game's leaderboard and achievements, as a games
/// service's console would.
struct GamesCatalogue {
    std::string leaderboard_id;
    std::string leaderboard_title;
    std::vector<AchievementInfo> achievements;
};

/// How the desktop platform shows its own screens (the overlays are drawn by the screens layer).
struct GamesScreens {
    std::function<void(const std::string& title, const std::vector<LeaderboardEntry>& best)> leaderboard;
    std::function<void(const std::vector<AchievementState>& achievements)> achievements;
};

/// The desktop's games service: a local profile that signs in at once, a leaderboard of the
/// best reported scores with their dates and the achievements' progress, all kept in the
/// services' file ("games.scores." + leaderboard id, "games.achievements").
class DesktopGamesPlatform final : public GamesPlatform {
public:
    static constexpr int shown_entries = 10;

    DesktopGamesPlatform(ServiceFile& file, const WallClock& clock, GamesCatalogue catalogue, GamesScreens screens);

    void initialize(const GamesConfiguration& configuration) override;
    void set_debug_log(bool on) override { debug_log_ = on; }
    GamesPlatform* activate() override;
    void authenticate(Done done) override;
    bool is_authenticated() const override { return signed_in_; }
    void report_score(std::int64_t score, std::string_view leaderboard, Done done) override;
    void report_progress(std::string_view achievement, double percent, Done done) override;
    void show_leaderboard() override;
    void show_achievements() override;

    /// The best scores of the game's leaderboard, highest first.
    std::vector<LeaderboardEntry> best_scores() const;
    std::vector<AchievementState> achievement_states() const;

private:
    template <typename... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const;

    std::string scores_key() const { return "games.scores." + catalogue_.leaderboard_id; }
    std::vector<Record> records(const std::string& key) const;

    ServiceFile& file_;
    const WallClock& clock_;
    GamesCatalogue catalogue_;
    GamesScreens screens_;
    bool initialized_ = false;
    bool active_ = false;
    bool signed_in_ = false;
    bool debug_log_ = false;
};

}  // namespace platform::services
