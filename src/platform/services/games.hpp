#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sdk_slot.hpp"

namespace platform::services {

/// The options of a games-services client; the game leaves every one at its default.
struct GamesConfiguration {
    bool request_email = false;
    bool request_server_auth_code = false;
    bool hide_popups = false;
};

/// A games-services SDK: a platform that is initialized, then activated as the active social
/// platform; its local user signs in; scores and achievement progress are reported; the
/// service shows its own leaderboard and achievement screens.
class GamesPlatform {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GamesPlatform() = default;

    virtual void initialize(const GamesConfiguration& configuration) = 0;
    virtual void set_debug_log(bool on) = 0;
    /// Makes this the active social platform and returns its handle.
    virtual GamesPlatform* activate() = 0;

    // The local user of the active platform.
    virtual void authenticate(Done done) = 0;
    virtual bool is_authenticated() const = 0;

    virtual void report_score(std::int64_t score, std::string_view leaderboard, Done done) = 0;
    virtual void report_progress(std::string_view achievement, double percent, Done done) = 0;
    /// The service's leaderboard screen, no particular leaderboard named.
    virtual void show_leaderboard() = 0;
    virtual void show_achievements() = 0;
};

/// The twin for tests: records each call in order and holds the callbacks until the test
/// completes them. Sign-in stays pending until `finish_sign_in`.
class ScriptedGamesPlatform final : public GamesPlatform {
public:
    void initialize(const GamesConfiguration& configuration) override;
    void set_debug_log(bool on) override;
    GamesPlatform* activate() override;
    void authenticate(Done done) override;
    bool is_authenticated() const override { return authenticated; }
    void report_score(std::int64_t score, std::string_view leaderboard, Done done) override;
    void report_progress(std::string_view achievement, double percent, Done done) override;
    void show_leaderboard() override;
    void show_achievements() override;

    /// Completes every pending sign-in with that outcome.
    void finish_sign_in(bool success);

    std::vector<std::string> calls;  ///< "initialize", "debug log on", "activate", "authenticate",
                                     ///< "report score 12 to ID", "report 100 % of ID", "show leaderboard"…
    bool authenticated = false;

private:
    std::vector<Done> sign_ins_;
};

using GamesServices = SdkSlot<GamesPlatform, ScriptedGamesPlatform>;

}  // namespace platform::services
