/*
 * Drives text fields through taps, typed text and keys, and checks their content, focus and
 * end-of-edit callback. Lengths and caret moves must count characters rather than UTF-8 bytes,
 * which is why the samples mix accents, a euro sign and an emoji. The steps build on each other:
 * each starts from the text, caret and selection left by the one before.
 */
#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using platform::engine::Screen;
using platform::ui::LayoutRect;
using platform::ui::TextInput;
using test_support::Harness;

namespace {
// Image, label and input share one object, so its name serves for tapping and for reading the
// shown text. A limit of 0 means no limit.
void field(Screen& s, const std::string& name, float y, std::size_t limit) {
    auto& o = s.add(name);
    o.add<LayoutRect>(LayoutRect::at(100, y, 500, 60));
    o.add<platform::ui::Image>();
    o.add<platform::ui::TextLabel>();
    o.add<TextInput>().character_limit = limit;
}
}  // namespace

TEST(TextInput, TypingKeepsToTheLimitInCharactersNotBytes) {
    Harness h;
    std::vector<std::string> ended;
    h.fixture([&](Screen& s) {
        field(s, "Name", 100, 8);
        field(s, "Other", 300, 0);
    });
    auto& name = *h.find("Name")->get<TextInput>();
    name.on_end_edit.push_back([&](const std::string& text) { ended.push_back(text); });
    name.set_text("Académica de Coimbra");  // cut to 8 characters, the é counting as one
    EXPECT_EQ(name.text(), "Académic");

    h.tap("Name");  // focuses and selects everything
    ASSERT_TRUE(name.focused());
    // Everything is selected, so the typed text replaces the old name instead of being refused by
    // the full field.
    h.type("Olhão");
    EXPECT_EQ(h.text("Name"), "Olhão");
    h.type("ense FC");  // only three more fit
    EXPECT_EQ(name.text(), "Olhãoens");

    struct Step {
        const char* key;
        bool shift;
        const char* text_after;
    };
    // The three Lefts pass n, e and o, leaving the caret just after ã for the next Backspace;
    // Shift with End then selects from the caret at the start.
    const Step steps[] = {
        {"Backspace", false, "Olhãoen"},
        {"Left", false, "Olhãoen"},
        {"Left", false, "Olhãoen"},
        {"Left", false, "Olhãoen"},
        {"Backspace", false, "Olhoen"},  // the two-byte ã goes whole
        {"Home", false, "Olhoen"},
        {"Delete", false, "lhoen"},
        {"End", true, "lhoen"},  // everything selected
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        h.key(step.key, step.shift);
        EXPECT_EQ(name.text(), step.text_after);
    }
    h.type("Sé");
    EXPECT_EQ(name.text(), "Sé");
    h.type("€uros🙂xyz");  // multi-byte characters fit whole or not at all: 8 characters
    // 2 characters are there already, and € + uros + 🙂 makes 6 more, so xyz is dropped.
    EXPECT_EQ(name.text(), "Sé€uros🙂");

    // A click elsewhere ends the edit; the other field takes the keyboard.
    h.tap("Other");
    EXPECT_FALSE(name.focused());
    // One entry: neither setting the text nor typing reports an end of edit.
    EXPECT_EQ(ended, std::vector<std::string>{"Sé€uros🙂"});
    h.type("Marítimo");
    EXPECT_EQ(h.text("Other"), "Marítimo");
    h.key("Return");
    EXPECT_FALSE(h.find("Other")->get<TextInput>()->focused());
    // With no field focused after Return, typed text goes nowhere.
    h.type("x");
    EXPECT_EQ(h.text("Other"), "Marítimo");
}
