#include <gtest/gtest.h>

#include "platform/engine/object.hpp"
#include "platform/engine/screen.hpp"
#include "screens/screen_parts.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using test_support::Harness;

TEST(Question, ShowsOnlyWhenAskedAndYesRunsTheAnswerOnce) {
    Harness h;
    int answered = 0;
    platform::engine::Object* question = nullptr;
    h.fixture([&](Screen& s) { question = &screens::add_question(s.root(), "Pergunta", "Sure?", [&] { ++answered; }); });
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
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(h.find("Pergunta"), nullptr);
}
