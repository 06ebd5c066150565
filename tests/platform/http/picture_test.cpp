#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "platform/http/picture.hpp"
#include "png.hpp"
#include "support/run_program.hpp"

namespace {

TEST(Picture, DecodesPngAndJpegByTheirFirstBytesAndNothingElse) {
    const std::string png = dev_server::encode_png(3, 2, std::vector<std::uint32_t>(6, 0x11223344u));
    std::string problem;
    const auto decoded = platform::http::decode_picture(png, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->rgba[5], 0x11223344u);

    // A JPEG written by SDL_image itself.
    test_support::TempDir dir;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, 0xff0000ffu);
    const auto path = dir.path() / "p.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream jpeg;
    jpeg << in.rdbuf();
    const auto photo = platform::http::decode_picture(jpeg.str(), problem);
    ASSERT_TRUE(photo) << problem;
    EXPECT_EQ(photo->width, 8);

    for (const std::string& bad : {std::string{}, std::string("GIF89a"), png.substr(0, 20), std::string("BM") + png}) {
        EXPECT_FALSE(platform::http::decode_picture(bad, problem));
        EXPECT_NE(problem, "");
    }
}

}  // namespace
