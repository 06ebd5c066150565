/*
 * Checks the order in which the screens are registered, then opens the promo page from the menu
 * and reads what it shows when no products can be loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/career_screens_fixture.hpp"

using test_support::CareerScreens;

TEST(PromoScreen, ComesAfterTheGamesOwnScreensAndOpensFromTheMenu) {
    CareerScreens c;
    const std::vector<std::string> order{"menu", "NewGame", "Tabela", "Edit_Teams", "field",
                                         "settings", "stats", "select", "loading", "promo"};
    // A minimum, so screens registered after the promo page are allowed. It also keeps the loop
    // below from asking for an index that does not exist.
    ASSERT_GE(c.h.engine.screen_count(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(c.h.engine.screen_name(static_cast<int>(i)), order[i]) << i;

    c.open("menu");
    c.press("Botão_MaisJogos");
    EXPECT_EQ(c.screen(), "promo");
    // The fixture's network has no product list: the page says where to look instead.
    EXPECT_EQ(c.h.text("message"), "The games could not be loaded. Look for Brightmoor Games in the store, or try again later.");
    EXPECT_TRUE(c.shown("logo"));
    EXPECT_FALSE(c.shown("Product0"));
    c.press("Voltar");
    EXPECT_EQ(c.screen(), "menu");
}
