/*
 * Stands in for a games service by writing down each call as text and checking nothing. Sign-ins
 * wait in a list until the test settles them, while score and progress reports succeed at once,
 * even before any sign-in.
 */
#include <fmt/format.h>

#include "platform/services/games.hpp"

namespace platform::services {

void ScriptedGamesPlatform::initialize(const GamesConfiguration&) { calls.emplace_back("initialize"); }

void ScriptedGamesPlatform::set_debug_log(bool on) { calls.emplace_back(on ? "debug log on" : "debug log off"); }

GamesPlatform* ScriptedGamesPlatform::activate() {
    calls.emplace_back("activate");
    return this;
}

void ScriptedGamesPlatform::authenticate(Done done) {
    calls.emplace_back("authenticate");
    sign_ins_.push_back(std::move(done));
}

void ScriptedGamesPlatform::finish_sign_in(bool success) {
    authenticated = success;
    // The list is emptied before the callbacks run, so one that signs in again joins a fresh list
    // and waits for the next finish instead of changing the list being walked. `authenticated` is
    // already set when they run.
    for (Done& done : std::exchange(sign_ins_, {})) done(success);
}

void ScriptedGamesPlatform::report_score(std::int64_t score, std::string_view leaderboard, Done done) {
    calls.push_back(fmt::format("report score {} to {}", score, leaderboard));
    done(true);
}

void ScriptedGamesPlatform::report_progress(std::string_view achievement, double percent, Done done) {
    calls.push_back(fmt::format("report {} % of {}", percent, achievement));
    done(true);
}

void ScriptedGamesPlatform::show_leaderboard() { calls.emplace_back("show leaderboard"); }

void ScriptedGamesPlatform::show_achievements() { calls.emplace_back("show achievements"); }

}  // namespace platform::services
