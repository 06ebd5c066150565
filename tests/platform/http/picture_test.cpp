#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "platform/http/picture.hpp"
#include "platform/http/http_wait.hpp"
#include "platform/http/scripted_client.hpp"
#include "png.hpp"
#include "support/run_program.hpp"

namespace {

std::string big_endian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i) & 0xffu));
    return out;
}

/// The first bytes of a PNG of that size: its signature and header chunk, then a scrap of data
/// that would never decode. The size alone must refuse it.
std::string png_head(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + big_endian(13, 4) + "IHDR" + big_endian(width, 4) + big_endian(height, 4) +
           std::string("\x08\x06\x00\x00\x00", 5) + big_endian(0, 4) + big_endian(100, 4) + "IDAT" + std::string(100, 'x');
}

/// The first bytes of a JPEG of that size: an APP0 segment, then the baseline frame header.
std::string jpeg_head(std::uint32_t width, std::uint32_t height) {
    return std::string("\xff\xd8", 2) + std::string("\xff\xe0", 2) + big_endian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) +
           std::string("\xff\xc0", 2) + big_endian(17, 2) + "\x08" + big_endian(height, 2) + big_endian(width, 2) + std::string(100, 'x');
}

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

// A small file can say it is a huge picture: its header refuses it, before a pixel is decoded.
TEST(Picture, ASizeOverTheCapIsRefusedByTheHeaderAlone) {
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"a PNG of 12000 a side", png_head(12000, 12000), "the picture is 12000x12000 pixels, over 2048 a side"},
        {"a PNG one too wide", png_head(2049, 1), "the picture is 2049x1 pixels, over 2048 a side"},
        {"a PNG of no height", png_head(1, 0), "the picture is 1x0 pixels, over 2048 a side"},
        {"a JPEG of 12000 a side", jpeg_head(12000, 12000), "the picture is 12000x12000 pixels, over 2048 a side"},
        {"a JPEG one too tall", jpeg_head(1, 2049), "the picture is 1x2049 pixels, over 2048 a side"},
        {"a JPEG without a frame header", std::string("\xff\xd8\xff\xe0\x00\x04xx", 8), "the picture has no readable size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_FALSE(platform::http::picture_header_fits(c.bytes, problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_FALSE(platform::http::decode_picture(c.bytes, problem));
        EXPECT_EQ(problem, c.problem) << "refused before decoding";
    }
    std::string problem;
    EXPECT_TRUE(platform::http::picture_header_fits(png_head(2048, 2048), problem)) << problem;
    EXPECT_TRUE(platform::http::picture_header_fits(jpeg_head(2048, 1), problem)) << problem;
}

// A picture larger than it is ever drawn is kept at `picture_fit_side`, its shape and its
// colours kept: each pixel the average of its block, clear pixels lending no colour.
TEST(Picture, ALargePictureIsScaledDownToTheSideItIsKeptAt) {
    constexpr int width = 2048, height = 1024;
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Left half: black and white columns; right half: red pixels among clear green ones.
            const bool left = x < width / 2;
            rgba[static_cast<std::size_t>(y) * width + x] = left ? (x % 2 ? 0xffffffffu : 0x000000ffu) : (x % 2 ? 0xff0000ffu : 0x00ff0000u);
        }
    }
    std::string problem;
    const auto picture = platform::http::decode_picture(dev_server::encode_png(width, height, rgba), problem);
    ASSERT_TRUE(picture) << problem;
    ASSERT_EQ(picture->width, platform::http::picture_fit_side);
    ASSERT_EQ(picture->height, platform::http::picture_fit_side / 2);
    EXPECT_EQ(picture->rgba[0], 0x808080ffu) << "black and white average to grey";
    EXPECT_EQ(picture->rgba[static_cast<std::size_t>(picture->width) - 1], 0xff000080u) << "red, half covered, and no green";
}

// The frame that takes an image's answer does not decode it: the request is done at a later
// poll, once the client's picture thread has decoded it. A header over the cap is refused at
// once, and a request let go of before its picture is decoded is dropped.
TEST(Picture, AnImageAnswerIsDecodedBesideTheFrames) {
    using platform::http::BodyKind;
    platform::http::ScriptedClient client;
    client.answer("http://127.0.0.1:9/p.png", dev_server::encode_png(64, 64, std::vector<std::uint32_t>(64 * 64, 0x336699ffu)));
    client.answer("http://127.0.0.1:9/huge.png", png_head(12000, 12000));

    const auto picture = client.get("http://127.0.0.1:9/p.png", BodyKind::image);
    EXPECT_FALSE(picture->done()) << "answered, but not decoded in the asking frame";
    EXPECT_EQ(client.in_flight(), 1u);
    ASSERT_TRUE(test_support::wait_for(client, picture));
    ASSERT_TRUE(picture->response().picture) << picture->response().error;
    EXPECT_EQ(picture->response().picture->rgba[0], 0x336699ffu);
    EXPECT_EQ(client.in_flight(), 0u);

    const auto huge = client.get("http://127.0.0.1:9/huge.png", BodyKind::image);
    ASSERT_TRUE(huge->done()) << "refused by its header, with no decoding";
    EXPECT_FALSE(huge->response().picture);
    EXPECT_EQ(huge->response().error, "the picture is 12000x12000 pixels, over 2048 a side");

    auto dropped = client.get("http://127.0.0.1:9/p.png", BodyKind::image);
    const auto after = client.get("http://127.0.0.1:9/p.png", BodyKind::image);
    dropped.reset();
    ASSERT_TRUE(test_support::wait_for(client, after));
    EXPECT_TRUE(after->response().picture);
    EXPECT_EQ(client.in_flight(), 0u);
}

}  // namespace
