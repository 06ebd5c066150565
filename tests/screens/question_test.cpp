/*
 * Tests the yes/no question in its two forms on a bare harness screen. The plain question takes
 * its answer as a callback and closes itself on either button, while the card hands its parts back
 * and leaves Yes for the caller to bind. Both start hidden and appear once their object is set
 * active.
 */
#include <gtest/gtest.h>

#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens/screen_parts.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using test_support::Harness;

TEST(Question, ShowsOnlyWhenAskedAndYesRunsTheAnswerOnce) {
    Harness h;
    int answered = 0;
    // Kept from the build callback because the test has to show the question again after each
    // answer.
    platform::engine::Object* question = nullptr;
    h.fixture([&](Screen& s) { question = &screens::add_question(s.root(), "Pergunta", "Sure?", [&] { ++answered; }).object; });
    h.frames(1);
    EXPECT_EQ(h.find("Pergunta"), nullptr);

    question->set_active(true);
    h.frames(1);
    EXPECT_EQ(h.text("Pergunta_Texto"), "Sure?");
    h.tap("Pergunta_No");
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(h.find("Pergunta"), nullptr);

    question->set_active(true);
    h.frames(1);
    h.key("Escape");  // Esc answers No
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(h.find("Pergunta"), nullptr);

    question->set_active(true);
    h.frames(1);
    h.tap("Pergunta_Yes");
    // Counted over all three showings, so a total of 1 also proves that No and Esc did not run the
    // answer.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(h.find("Pergunta"), nullptr);
}

TEST(Question, HandsBackItsPartsAndACardLeavesYesToTheCaller) {
    Harness h;
    int bought = 0;
    h.fixture([&](Screen& s) {
        const screens::Question asked = screens::add_question_card(s.root(), "Compra", "Buy?");
        // The handles are the parts a player sees, as scripts reach them by name.
        EXPECT_EQ(&asked.text.object(), asked.card.child("Compra_Texto"));
        EXPECT_EQ(&asked.yes.button.object(), asked.card.child("Compra_Yes"));
        // Addresses are compared, not contents: changing a caption or binding a button through the
        // handle must reach the very object on the screen.
        EXPECT_EQ(&asked.no.caption.object(), asked.card.child("Compra_No")->child("Compra_No_Texto"));
        EXPECT_EQ(&asked.yes.face, asked.card.child("Compra_Yes")->get<platform::ui::Image>());
        asked.yes.caption.text = "Buy";
        asked.yes.button.bind([&] { ++bought; });
        asked.object.set_active(true);
    });
    h.frames(1);
    EXPECT_EQ(h.text("Compra_Yes_Texto"), "Buy");
    h.tap("Compra_Yes");
    EXPECT_EQ(bought, 1);
    // Yes only does what the caller bound: the question stays until the caller closes it.
    EXPECT_NE(h.find("Compra"), nullptr);
    h.tap("Compra_No");
    EXPECT_EQ(h.find("Compra"), nullptr);
}
