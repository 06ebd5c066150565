/*
 * Builds a screen with two slots whose children share their names, and checks that a path such as
 * Product1/ProductName picks the right one. The lookup is tried directly first, then through
 * script commands that read, check and tap objects by the same paths.
 */
#include <gtest/gtest.h>

#include "app/object_path.hpp"
#include "app/script_interaction.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

namespace {

using platform::engine::Object;

// Two slots with children of the same names, as the product page has.
TEST(ObjectPath, ScriptsNameAChildByItsPathWhereNamesRepeat) {
    test_support::Harness h;
    int second_presses = 0;
    h.fixture([&](platform::engine::Screen& s) {
        for (int i = 0; i < 2; ++i) {
            Object& slot = s.add("Product" + std::to_string(i));
            slot.add_child("ProductName").add<platform::ui::TextLabel>("Game " + std::to_string(i));
            Object& buy = slot.add_child("ButtonBuy");
            // The slots' buttons stand apart, at 100 and 300, so a tap meant for one does not land
            // on the other.
            buy.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(10.0f, 100.0f + 200.0f * i, 200.0f, 80.0f));
            buy.add<platform::ui::Image>();
            auto& button = buy.add<platform::ui::Button>();
            // Only the second slot's button counts, so a tap that went to the first would leave
            // the counter at 0.
            if (i == 1) button.bind([&] { ++second_presses; });
        }
        s.root().child("Product1")->child("ProductName")->add_child("Hidden").set_active(false);
    });
    EXPECT_EQ(app::find_object(h.engine, "Product1/ProductName")->get<platform::ui::TextLabel>()->text, "Game 1");
    EXPECT_EQ(app::find_object(h.engine, "Product1/Nothing"), nullptr);
    EXPECT_EQ(app::find_object(h.engine, "Product1/ProductName/Hidden"), nullptr) << "inactive";
    // The last argument turns off the demand that the object be active, so the hidden child is
    // found after all.
    EXPECT_NE(app::find_object(h.engine, "Product1/ProductName/Hidden", false), nullptr);
    // The trailing slash leaves an empty last name; that must find nothing rather than give
    // Product1 itself.
    EXPECT_EQ(app::find_object(h.engine, "Product1/"), nullptr);

    auto commands = app::basic_script_commands();
    commands.merge(app::interaction_script_commands());
    // When a script needs time to pass, this callback draws one frame of the harness and reports
    // that the game goes on.
    app::ScriptContext context{h.engine, [&h] {
                                   h.frames(1);
                                   return true;
                               }};
    // A parse error and a failed line both come back as text, so an empty result means that the
    // script was understood and every line held.
    const auto run = [&](const std::string& text) {
        auto parsed = app::Script::parse(text, commands);
        if (auto* bad = std::get_if<std::string>(&parsed)) return *bad;
        return std::get<app::Script>(parsed).run(context);
    };
    EXPECT_EQ(run("expect-text Product1/ProductName Game 1\nexpect-active Product1/ProductName/Hidden false\n"
                  "tap Product1/ButtonBuy\n"),
              "");
    EXPECT_EQ(second_presses, 1);
    // Fails on purpose: the first slot says Game 0. The message must give the line's number and
    // text, then what was expected and found.
    EXPECT_EQ(run("expect-text Product0/ProductName Game 1"), "line 1: expect-text Product0/ProductName Game 1: expected \"Game 1\", found \"Game 0\"");
}

}  // namespace
