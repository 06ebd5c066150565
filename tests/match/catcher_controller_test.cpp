#include <gtest/gtest.h>

#include "framework/time_manager.hpp"
#include "match_fixture.hpp"

using match_test::MatchFixture;

// The camera sees 16 units over 1280 pixels (80 a unit), x from -4.5 to 4.5; the keeper is
// 1.6 wide, so it may stand 3.7 from the centre.
TEST(Keeper, FollowsThePointerSidewaysOnlyAndStopsAtTheScreenEdge) {
    struct Case {
        float pointer_x;
        float pointer_y;
        float keeper_x;
    };
    MatchFixture m;
    m.h.frames(2);
    for (const Case c : {Case{360.0f, 640.0f, 0.0f}, Case{450.0f, 100.0f, 1.125f}, Case{200.0f, 1200.0f, -2.0f},
                         Case{720.0f, 0.0f, 3.7f}, Case{700.0f, 640.0f, 3.7f}, Case{0.0f, 1280.0f, -3.7f}}) {
        SCOPED_TRACE(c.pointer_x);
        m.h.pointer(c.pointer_x, c.pointer_y);
        m.h.frames(2);  // at least one physics step
        const auto at = m.keeper_object().world_position();
        EXPECT_NEAR(at.x, c.keeper_x, 1e-4f);
        EXPECT_FLOAT_EQ(at.y, -5.2f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
    EXPECT_NEAR(m.keeper_object().world_position().x - 0.8f, -4.5f, 1e-4f) << "its left side on the screen edge";

    game_core::TimeManager::isPaused(true);
    m.h.frames(2);
    m.h.pointer(600.0f, 640.0f);
    m.h.frames(5);
    EXPECT_NEAR(m.keeper_object().world_position().x, -3.7f, 1e-4f) << "no physics steps while paused";
}
