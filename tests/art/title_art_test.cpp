#include <gtest/gtest.h>

#include <algorithm>

#include "art/title_art.hpp"

TEST(TitleArt, IsAnOpaquePictureOfItsSizeAndTheSameOnEveryRun) {
    platform::render::Art art;
    art::register_title_art(art);
    const auto* painter = art.find("title");
    ASSERT_NE(painter, nullptr);
    const platform::render::PixelImage picture = (*painter)();
    EXPECT_EQ(picture.width, art::title_width);
    EXPECT_EQ(picture.height, art::title_height);
    ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width * picture.height));
    EXPECT_TRUE(std::all_of(picture.rgba.begin(), picture.rgba.end(), [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; }))
        << "no see-through pixels on the menu";
    EXPECT_EQ((*painter)().rgba, picture.rgba);
}
