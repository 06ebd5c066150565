/*
 * Checks that the painted title picture is opaque and repeatable, and that the copy registered as
 * "title" matches it pixel for pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "art/title_art.hpp"
#include "art/title_painting.hpp"

TEST(TitleArt, IsAnOpaquePictureOfItsSizeAndTheSameOnEveryRun) {
    const platform::render::PixelImage picture = art::paint_title();
    EXPECT_EQ(picture.width, art::title_width);
    EXPECT_EQ(picture.height, art::title_height);
    ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width * picture.height));
    // Alpha is the low byte of a pixel, so 0x336699FF passes and 0x33669980 fails.
    EXPECT_TRUE(std::all_of(picture.rgba.begin(), picture.rgba.end(), [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; }))
        << "no see-through pixels on the menu";
    EXPECT_EQ(art::paint_title().rgba, picture.rgba);
}

TEST(TitleArt, TheGameDrawsThePicturePaintedAtBuildTime) {
    platform::render::Art art;
    art::register_title_art(art);
    const auto* title = art.find("title");
    ASSERT_NE(title, nullptr);
    const platform::render::PixelImage baked = (*title)();
    const platform::render::PixelImage painted = art::paint_title();
    EXPECT_EQ(baked.width, painted.width);
    EXPECT_EQ(baked.height, painted.height);
    // Compared inside EXPECT_TRUE so that a mismatch prints this message and not two whole pixel
    // arrays.
    EXPECT_TRUE(baked.rgba == painted.rgba) << "the embedded pixels are the painter's, value for value";
}
