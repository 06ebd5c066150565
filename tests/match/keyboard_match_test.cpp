/*
 * Goes from the league table into a match, plays it with the arrow keys alone and compares the
 * keeper's own count of saves with the stored figures and the result screen. The loop turns the
 * keeper round whenever it reaches a post and ends when the continue button appears.
 */
#include <gtest/gtest.h>

#include "league/tabela_fixture.hpp"
#include "match/player_controller.hpp"
#include "platform/engine/object.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;

// The real match played to its end with the arrow keys alone, sweeping from post to post and
// back: the keeper gets past both posts, and the saves reach the result, the league and the
// lifetime figures as with the mouse.
TEST(KeyboardMatch, TheKeeperReachesBothPostsAndTheSavesCount) {
    test_support::TabelaDriver t;
    t.choose_team(3);
    t.enter();
    t.h.tap("Botão1");
    t.h.tap("Play");
    for (int i = 0; i < 60 && t.h.engine.screen()->name() != "field"; ++i) t.h.frames(1);
    ASSERT_EQ(t.h.engine.screen()->name(), "field");
    t.h.frames(2);

    const auto* left_post = t.h.find("post_esquerdo");
    const auto* right_post = t.h.find("post_direito");
    ASSERT_TRUE(left_post && right_post);
    // Looked up again each frame, as there may be no tagged object; the loop then skips that
    // frame.
    auto keeper = [&]() -> const platform::engine::Object* {
        for (auto* o : t.h.engine.find_all_with_tag("Player")) return o;
        return nullptr;
    };
    netstop::PlayerController* counts = nullptr;
    bool reached_left = false;
    bool reached_right = false;
    std::string held = "Left";
    t.h.input().queue_key({held});
    for (int frame = 0; frame < 60 * 600 && !t.h.find("botão_continuar"); ++frame) {
        t.h.frames(1);
        const auto* k = keeper();
        if (!k) continue;
        // Fetched once and kept, so it is still read after the result appears and must outlive the
        // end of play.
        if (!counts) counts = const_cast<platform::engine::Object*>(k)->get<netstop::PlayerController>();
        const float x = k->world_position().x;
        if (held == "Left" && x <= left_post->world_position().x) {
            reached_left = true;
            t.h.input().queue_key_up(held);
            // The old key is released before held changes; otherwise both directions would stay
            // down and the keeper would stand still.
            t.h.input().queue_key({held = "Right"});
        } else if (held == "Right" && x >= right_post->world_position().x) {
            reached_right = true;
            t.h.input().queue_key_up(held);
            t.h.input().queue_key({held = "Left"});
        }
    }
    // Tells a match that hit the frame limit, 600 s at 60 frames a second, from one that finished.
    ASSERT_NE(t.h.find("botão_continuar"), nullptr) << "the match never ended";
    EXPECT_TRUE(reached_left);
    EXPECT_TRUE(reached_right);
    ASSERT_NE(counts, nullptr);
    EXPECT_GT(counts->totalCollectedObjects, 0) << "sweeping the goal stops some shots";
    EXPECT_EQ(t.get(keys::defesas_team), counts->totalCollectedObjects);
    EXPECT_EQ(t.get(keys::super_score), counts->totalCollectedObjects);
    EXPECT_EQ(t.h.text("Placar_Primeira_Final"), std::to_string(counts->totalCollectedObjects));
}
