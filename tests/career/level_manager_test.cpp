/*
 * Follows a level load from the request, through the "loading" screen, to its target, and checks
 * how long the manager behind it lives. Tests start on "select", ask for a load directly or
 * through the glove button, and then step frames until the target shows. The screens passed on the
 * way are recorded, so the route can be checked as well as the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/canvas_button.hpp"
#include "career/level_manager.hpp"
#include "platform/engine/screen.hpp"
#include "screens/loading_screen.hpp"
#include "state/keys.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using test_support::Harness;

namespace {

// The real "loading" screen and two plain ones, the first with a glove button.
struct Loader : ::testing::Test {
    Harness h;
    std::vector<std::string> seen;

    Loader() {
        h.engine.register_screen("loading", screens::build_loading);
        h.engine.register_screen("field", [](Screen& s) { s.add("pitch"); });
        h.engine.register_screen("menu", [](Screen& s) { s.add("title"); });
        h.fixture([](Screen& s) { s.add("Botão").add<CanvasButton>(); }, "select");
        h.frames(1);
    }
    std::string screen() const { return h.engine.screen()->name(); }
    // Frames until the screen settles on `name`, noting each screen on the way.
    void run_to(std::string_view name) {
        // Stops after 120 frames, so a load that never arrives fails the assertion below instead
        // of hanging. If the target is already showing, no frame runs and nothing is noted.
        for (int i = 0; i < 120 && screen() != name; ++i) {
            h.frames(1);
            if (seen.empty() || seen.back() != screen()) seen.push_back(screen());
        }
        ASSERT_EQ(screen(), name);
    }
};

}  // namespace

TEST_F(Loader, LoadGoesThroughLoadingAndLeavesTheClockRunning) {
    // Starts with the clock stopped, as after a pause: the load must get through anyway and leave
    // the scale at 1.
    h.engine.set_time_scale(0.0f);
    LevelManager::Load("field");
    EXPECT_EQ(LevelManager::loadingLevel(), "field");
    run_to("field");
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "field"}));
    EXPECT_FLOAT_EQ(h.engine.time_scale(), 1.0f);

    // The same manager, kept across the loads, serves the next one.
    LevelManager* manager = LevelManager::Instance();
    EXPECT_EQ(h.find("LevelManager"), &manager->object());
    LevelManager::Load("menu");
    run_to("menu");
    EXPECT_EQ(LevelManager::Instance(), manager);
}

TEST_F(Loader, TheLaterOfTwoLoadsWins) {
    LevelManager::Load("field");
    LevelManager::Load("menu");
    run_to("menu");
    // The extra frames give the first request time to show up late, which it must not do.
    h.frames(30);
    EXPECT_EQ(screen(), "menu");
}

TEST_F(Loader, AnInstanceAskedForBeforeAnyLoadEndsWithItsScreenAndANewOneServes) {
    LevelManager* first = LevelManager::Instance();
    ASSERT_NE(first, nullptr);
    // Changes screen without going through the manager, so nothing has made the first instance
    // outlive "select". Its pointer is not used after this.
    h.load("menu");
    h.frames(1);
    LevelManager* second = LevelManager::Instance();
    ASSERT_NE(second, nullptr);
    LevelManager::Load("field");
    EXPECT_EQ(h.find("LevelManager"), &second->object());
    run_to("field");
}

TEST_F(Loader, ACanvasButtonStoresItsGloveFirstOnlyWhenAskedTo) {
    struct Case {
        bool saveId;
        int stored_after;
    };
    for (const Case c : {Case{true, 4}, Case{false, 1}}) {
        SCOPED_TRACE(c.saveId);
        // The case before ended on "field", so the glove button has to be loaded again.
        h.load("select");
        h.frames(1);
        // Starting from 1 tells the cases apart: buttonID 4 replaces it when saveId is set, and 1
        // stays when it is not.
        h.store.set_int(state::keys::selected_id, 1);
        auto& glove = *h.find("Botão")->get<CanvasButton>();
        glove.saveId = c.saveId;
        glove.buttonID = 4;
        glove.sceneName = "field";
        glove.OnClickEvent();
        EXPECT_EQ(h.store.get_int(state::keys::selected_id), c.stored_after);
        EXPECT_EQ(screen(), "select");  // the glove is stored before the screen changes
        run_to("field");
    }
}

// sceneName is left untouched here, so the target comes from the button's own default.
TEST_F(Loader, ACanvasButtonLeadsToTheMenuByDefault) {
    h.find("Botão")->get<CanvasButton>()->OnClickEvent();
    run_to("menu");
}
