/*
 * Keeps a local player's scores and achievement progress as text records in the services file. No
 * copy stays in memory: a report reads the stored rows, merges the new value and writes the whole
 * list back, and the screens read the rows afresh. Initialize, activate and authenticate must come
 * in that order, since each later step takes its flag from the one before; until sign-in succeeds,
 * reports answer false and the screens stay closed. Callbacks run before the reporting call
 * returns, on the caller's stack.
 */
#include "platform/services/games_desktop.hpp"

#include <algorithm>
#include <limits>

#include "platform/log/log.hpp"
#include "platform/services/stored_numbers.hpp"

namespace platform::services {

namespace {
constexpr const char* achievements_key = "games.achievements";

// Whole seconds since the clock's epoch, with the fraction cut off: 12.9 s is written as "12".
std::string seconds_text(WallClock::time_point when) {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count());
}
/// Rows of the file missing a field are left out rather than read as zeros.
bool complete(const Record& record, std::size_t fields) { return record.size() >= fields; }
}  // namespace

DesktopGamesPlatform::DesktopGamesPlatform(ServiceFile& file, const WallClock& clock, GamesCatalogue catalogue, GamesScreens screens)
    : file_(file), clock_(clock), catalogue_(std::move(catalogue)), screens_(std::move(screens)) {}

template <typename... Args>
void DesktopGamesPlatform::trace(fmt::format_string<Args...> format, Args&&... args) const {
    // The text is built only while the debug log is on, but the arguments are evaluated at every
    // call.
    if (debug_log_) log::debug("Games services: {}", fmt::format(format, std::forward<Args>(args)...));
}

std::vector<Record> DesktopGamesPlatform::records(const std::string& key) const {
    const auto text = file_.get(key);
    // A key never written reads as an empty list, so a new player needs no setup.
    return text ? split_records(*text) : std::vector<Record>{};
}

void DesktopGamesPlatform::initialize(const GamesConfiguration&) {
    initialized_ = true;
    trace("initialized with the default configuration");
}

GamesPlatform* DesktopGamesPlatform::activate() {
    // Without a prior initialize this returns null, and a later sign-in then reports false.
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
    // There is a single board, the catalogue's; a score for another id is refused rather than
    // stored under a key of its own.
    if (!signed_in_ || leaderboard != catalogue_.leaderboard_id) {
        trace("score {} refused for leaderboard {}", score, leaderboard);
        done(false);
        return;
    }
    // Rows that cannot be read are missing from this list, so writing it back below also removes
    // them from the file.
    std::vector<LeaderboardEntry> best = best_scores();
    // A score already on the board keeps the date it was first reached.
    if (std::none_of(best.begin(), best.end(), [score](const LeaderboardEntry& entry) { return entry.score == score; })) {
        best.push_back({score, clock_.now()});
        // Sorting comes before the cut, so the lowest score is the one that falls off. On a full
        // board of ten whose lowest is 40, a new 35 lands in eleventh place and is dropped again,
        // yet `done` still receives true: success means accepted, not ranked.
        std::stable_sort(best.begin(), best.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
        if (best.size() > static_cast<std::size_t>(shown_entries)) best.resize(shown_entries);
        std::vector<Record> kept;
        for (const LeaderboardEntry& entry : best) kept.push_back({std::to_string(entry.score), seconds_text(entry.reported)});
        file_.set(scores_key(), join_records(kept));
    }
    trace("score {} reported to {}", score, leaderboard);
    done(true);
}

void DesktopGamesPlatform::report_progress(std::string_view achievement, double percent, Done done) {
    const bool known = std::any_of(catalogue_.achievements.begin(), catalogue_.achievements.end(), [&](const AchievementInfo& info) { return info.id == achievement; });
    if (!signed_in_ || !known) {
        trace("progress {} refused for achievement {}", percent, achievement);
        done(false);
        return;
    }
    // A report of 150 counts as 100 and unlocks the achievement; one of -5 counts as 0 and so
    // changes nothing.
    const double reported = std::clamp(percent, 0.0, 100.0);
    std::vector<AchievementState> states = achievement_states();
    for (AchievementState& state : states) {
        if (state.info.id != achievement) continue;
        // Progress never goes back, and an achievement keeps the date it was first unlocked.
        state.percent = std::max(state.percent, reported);
        if (state.percent >= 100.0 && !state.unlocked) state.unlocked = clock_.now();
    }
    std::vector<Record> kept;
    // The whole catalogue is written, including achievements never reported, and rows for ids
    // outside it are not carried over. A locked achievement gets an empty third field instead of a
    // shorter row, because reading skips rows with fewer than three fields.
    for (const AchievementState& state : states) {
        kept.push_back({state.info.id, fmt::format("{}", state.percent), state.unlocked ? seconds_text(*state.unlocked) : ""});
    }
    file_.set(achievements_key, join_records(kept));
    trace("{} % of achievement {} reported", reported, achievement);
    done(true);
}

std::vector<LeaderboardEntry> DesktopGamesPlatform::best_scores() const {
    std::vector<LeaderboardEntry> best;
    for (const Record& record : records(scores_key())) {
        if (!complete(record, 2)) continue;
        // The limits are those of the type, so negative scores are valid and only text that does
        // not fit 64 bits is turned away.
        const auto score = stored_integer(record[0], std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        const auto reached = stored_time(record[1]);
        // A row out of range is left out, as a missing one is.
        if (score && reached) best.push_back({*score, *reached});
    }
    // The order of rows in the file is not relied on; equal scores keep the order they have there.
    std::stable_sort(best.begin(), best.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    return best;
}

std::vector<AchievementState> DesktopGamesPlatform::achievement_states() const {
    const std::vector<Record> kept = records(achievements_key);
    std::vector<AchievementState> states;
    // The catalogue decides what is returned: one state for each of its achievements, in its
    // order, at zero when no row matches. Stored rows with other ids are ignored, and of several
    // complete rows with the same id the first is used.
    for (const AchievementInfo& info : catalogue_.achievements) {
        AchievementState& state = states.emplace_back(AchievementState{info});
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const Record& record) { return complete(record, 3) && record[0] == info.id; });
        if (found == kept.end()) continue;
        const auto percent = stored_real((*found)[1], 0.0, 100.0);
        const std::string& unlock_text = (*found)[2];
        // An empty text is a valid "still locked", while a text that does not parse spoils the
        // row. A row with 40 and no date gives 40 % and locked; one with 100 and an unreadable
        // date gives 0 % and locked, not 100 %.
        const auto unlocked = unlock_text.empty() ? std::nullopt : stored_time(unlock_text);
        if (!percent || (!unlock_text.empty() && !unlocked)) continue;  // out of range: as if never reported
        state.percent = *percent;
        state.unlocked = unlocked;
    }
    return states;
}

void DesktopGamesPlatform::show_leaderboard() {
    if (!signed_in_) return;
    trace("showing the leaderboard");
    // The screen functions are optional: without one the call only leaves its trace line.
    if (screens_.leaderboard) screens_.leaderboard(catalogue_.leaderboard_title, best_scores());
}

void DesktopGamesPlatform::show_achievements() {
    if (!signed_in_) return;
    trace("showing the achievements");
    if (screens_.achievements) screens_.achievements(achievement_states());
}

}  // namespace platform::services
