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

// Painted on a thread from the program's start, the title is the same picture, and the menu's
// registering keeps it rather than painting it again.
TEST(TitleArt, PaintedInTheBackgroundIsTheSamePicture) {
    platform::render::Art painted_here;
    art::register_title_art(painted_here);
    const platform::render::PixelImage expected = (*painted_here.find("title"))();

    platform::render::Art art;
    art::register_title_art(art, art::paint_title_in_background());
    const auto* on_its_way = art.find("title");
    art::register_title_art(art);
    ASSERT_EQ(art.find("title"), on_its_way) << "the menu keeps the picture on its way";
    const platform::render::PixelImage picture = (*on_its_way)();
    EXPECT_EQ(picture.width, expected.width);
    EXPECT_EQ(picture.height, expected.height);
    EXPECT_EQ(picture.rgba, expected.rgba);
}
