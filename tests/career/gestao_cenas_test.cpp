/*
 * Checks which screen each loader leads to, when the change happens, and that quitting is only
 * requested. The fixture registers every target screen with its own loader and quit objects, so a
 * test can go on from wherever the last load ended. Immediate loads need one frame to take effect;
 * delayed ones count game time and are dropped when their screen goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/gestao_cenas.hpp"
#include "career/sair_do_jogo.hpp"
#include "platform/engine/screen.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using test_support::Harness;

namespace {

/// Every screen a loader leads to, each holding the loaders and the quit handler.
struct Loaders {
    Harness h;
    Loaders() {
        for (const char* name : {"menu", "NewGame", "Tabela", "Edit_Teams", "field", "settings", "stats", "select"}) {
            h.engine.register_screen(name, [](Screen& s) {
                s.add("GestãoCenas").add<GestãoCenas>();
                s.add("SairdoJogo").add<SairdoJogo>();
            });
        }
        h.load("menu");
        h.frames(1);
    }
    // Looked up afresh on each call, because every load brings a new screen with its own loader; a
    // reference kept from before would belong to the old one.
    GestãoCenas& scenes() const { return *h.find("GestãoCenas")->get<GestãoCenas>(); }
    std::string screen() const { return h.engine.screen()->name(); }
};

}  // namespace

TEST(GestaoCenas, EachLoaderLoadsItsScreenAtTheEndOfTheFrame) {
    const struct {
        void (GestãoCenas::*load)();
        const char* screen;
    } cases[] = {
        {&GestãoCenas::Load_Tabela, "Tabela"},     {&GestãoCenas::Load_EditTeams, "Edit_Teams"},
        {&GestãoCenas::Load_Field, "field"},       {&GestãoCenas::Load_NewGame, "NewGame"},
        {&GestãoCenas::Load_Settings, "settings"}, {&GestãoCenas::Load_Stats, "stats"},
        {&GestãoCenas::Load_Menu, "menu"},
    };
    Loaders l;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        (l.scenes().*c.load)();
        l.h.frames(1);
        EXPECT_EQ(l.screen(), c.screen);
    }
}

TEST(GestaoCenas, DelayedLoadsWaitTheirGameTimeAndNotWhilePaused) {
    const struct {
        void (GestãoCenas::*load)();
        double seconds;
    } cases[] = {{&GestãoCenas::Load_select, 2.0}, {&GestãoCenas::Load_Select_delay, 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Loaders l;
        (l.scenes().*c.load)();
        // For the 2 s loader this is 1.9 s, just short of the load. The 600 paused frames add
        // nothing, and the last 0.15 s bring the count to 2.05 s.
        l.h.seconds(c.seconds - 0.1);
        EXPECT_EQ(l.screen(), "menu");
        l.h.engine.set_time_scale(0.0f);
        l.h.frames(600);
        EXPECT_EQ(l.screen(), "menu") << "paused: the wait stands still";
        l.h.engine.set_time_scale(1.0f);
        l.h.seconds(0.15);
        EXPECT_EQ(l.screen(), "select");
    }
}

TEST(GestaoCenas, ADelayedLoadEndsWithItsScreen) {
    Loaders l;
    l.scenes().Load_Select_delay();
    l.h.seconds(1.0);
    l.scenes().Load_Stats();
    // Six seconds have now passed since the 4 s wait began, so a wait that outlived its screen
    // would show "select" here.
    l.h.seconds(5.0);
    EXPECT_EQ(l.screen(), "stats");
}

TEST(SairdoJogo, QuitGameClosesTheAppAfterTheFrame) {
    Loaders l;
    EXPECT_FALSE(l.h.engine.quit_requested());
    l.h.find("SairdoJogo")->get<SairdoJogo>()->QuitGame();
    // No frame has run since the call, so QuitGame itself raises the request.
    EXPECT_TRUE(l.h.engine.quit_requested());
}
