#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/goal_controller.hpp"
#include "match/mission_one.hpp"
#include "match/mover.hpp"
#include "match/player_controller.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/body_settings.hpp"
#include "support/harness.hpp"

namespace match_test {

/// How the fixture's balls fly and swerve.
struct BallFlight {
    platform::engine::Vec2 velocity{0.0f, -8.0f};
    float gravity_scale = 0.0f;
    platform::engine::Vec2 startWait{0.2f, 0.4f};
    platform::engine::Vec2 ballCurveTime{0.3f, 0.5f};
    platform::engine::Vec2 ballCurveWait{0.3f, 0.5f};
    float startForce = 1.0f;
};

/// What the fixture's match screen holds besides the camera, the labels and the panels.
struct MatchSetup {
    int ball_templates = 0;  ///< "qvk_ball_0", … (none: no shots are taken)
    BallFlight flight;
    bool coin = true;        ///< the coin template "qvk_coin", standing still where it is placed
    int gloves = 1;          ///< keeper templates "keeper_0", …
    bool goal = true;        ///< the goal "qvk_goal"
    float gameDuration = 30.0f;
    platform::engine::Vec2 timeRange{1.0f, 2.0f};
    bool countdown = false;  ///< the 3-2-1 on the label "count"
    std::vector<netstop::ShotPace> paces;
    std::optional<netstop::ShotAim> aim;
};

/// A small match screen on the harness: a camera 8 units high each way (right edge at x 4.5),
/// the goal at y −6.6, keepers at y −5.2 (1.6 wide), the spawn line at y 7, the labels and
/// panels the match looks up (the banner's caption "levelUp_text"), and the match itself. The screen is loaded; the match starts
/// with the first frame.
class MatchFixture {
public:
    explicit MatchFixture(MatchSetup setup = {}, std::uint32_t seed = 1);

    test_support::Harness h;

    netstop::MissionOne& mission() const { return *mission_; }
    /// The keeper of this match (after the first frame).
    netstop::PlayerController& keeper() const;
    platform::engine::Object& keeper_object() const;
    netstop::goalController& goal() const;
    float clock() const;

    /// Balls the keeper touches before the next frame (the contact hook, as the physics calls it).
    void save(int balls = 1);
    /// A ball entering the goal before the next frame.
    void concede();
    /// A coin the keeper touches.
    void catch_coin();
    /// Runs frames until the clock reads at most `left` seconds.
    void run_clock_down_to(float left);

    bool shown(std::string_view name) const;
    std::string label(std::string_view name) const { return h.text(name); }
    /// The balls or coins in play.
    static int in_play(const std::vector<platform::engine::Object*>& pool);

private:
    netstop::MissionOne* mission_ = nullptr;
    platform::engine::Object* token_ball_ = nullptr;
    platform::engine::Object* token_coin_ = nullptr;
};

}  // namespace match_test
