/*
 * Checks the path from painted pixels or text to what appears on screen: the texture format chosen
 * for the renderer, the channel order of uploaded art, its alpha, and the blend mode used for
 * opaque pictures. Each drawing test renders to a small offscreen window and reads the pixels
 * back. Comparisons of single pixels mask off the top byte, which holds no colour.
 */
#include "platform/render/texture_upload.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/art.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/offscreen_sdl.hpp"
#include "platform/render/text_cache.hpp"

using test_support::OffscreenSdl;

namespace {
// Stays at the unknown format if the query fails, which then cannot equal a real preferred format.
Uint32 format_of(SDL_Texture* texture) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return format;
}
}  // namespace

TEST(Textures, ArtIsMadeWithAlphaInTheWindowsLayoutAndKeepsItsPixels) {
    // The window is exactly as large as the art, so copying with null rectangles puts each texel
    // on one pixel and no scaling mixes neighbours.
    OffscreenSdl sdl(4, 1);
    ASSERT_NE(sdl.renderer, nullptr);
    // The offscreen window is XRGB8888: the format with alpha in its spare byte matches it.
    ASSERT_EQ(SDL_GetWindowPixelFormat(sdl.window), Uint32{SDL_PIXELFORMAT_RGB888});
    const Uint32 preferred = platform::render::preferred_texture_format(sdl.renderer);
    EXPECT_EQ(preferred, Uint32{SDL_PIXELFORMAT_ARGB8888});

    // Painted art is 0xRRGGBBAA: opaque red, opaque blue, half-transparent white, transparent.
    const platform::render::PixelImage art{4, 1, {0xFF0000FFu, 0x0000FFFFu, 0xFFFFFF80u, 0x00FF0000u}};
    SDL_Texture* texture = platform::render::texture_from_pixels(sdl.renderer, art, preferred);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(format_of(texture), preferred);
    sdl.clear(0, 0, 0);
    SDL_RenderCopy(sdl.renderer, texture, nullptr, nullptr);
    const std::vector<std::uint32_t> shown = sdl.pixels();
    EXPECT_EQ(shown[0] & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(shown[1] & 0xFFFFFFu, 0x0000FFu);
    // White with alpha 0x80 over black gives 255 × 128 / 255 = 128 in every channel, with 1
    // allowed for rounding.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((shown[2] >> shift) & 0xFF), 128, 1) << "blended by its alpha";
    // This texel has full green under zero alpha, so any green showing means the alpha was
    // ignored.
    EXPECT_EQ(shown[3] & 0xFFFFFFu, 0u) << "transparent";
    SDL_DestroyTexture(texture);
}

TEST(Textures, OnlyPicturesWithoutASeeThroughPixelCountAsOpaque) {
    using platform::render::every_pixel_opaque;
    using platform::render::PixelImage;
    // The second pixel is opaque black: only the alpha byte decides, not the colour. Below, an
    // alpha of 0xFE already disqualifies a picture, and so does a clear pixel that comes before an
    // opaque one.
    EXPECT_TRUE(every_pixel_opaque(PixelImage{2, 1, {0xFF0000FFu, 0x000000FFu}}));
    EXPECT_FALSE(every_pixel_opaque(PixelImage{2, 1, {0xFF0000FFu, 0xFFFFFFFEu}})) << "nearly opaque";
    EXPECT_FALSE(every_pixel_opaque(PixelImage{2, 1, {0x00000000u, 0xFFFFFFFFu}}));
}

// Writing an opaque picture without blending is only a shortcut: stretched, smoothed and
// turned over a busy background, it leaves the very pixels blending leaves.
TEST(Textures, AnOpaquePictureDrawnUnblendedLeavesThePixelsBlendingLeaves) {
    OffscreenSdl sdl(96, 96);
    ASSERT_NE(sdl.renderer, nullptr);
    const Uint32 preferred = platform::render::preferred_texture_format(sdl.renderer);
    platform::render::PixelImage art{4, 4, {}};
    for (std::uint32_t i = 0; i < 16; ++i) {
        // The odd factors give every texel a different value in each colour channel, while the low
        // byte keeps alpha at 0xFF. Texel 0 is black and texel 1 is 0x35611DFF.
        art.rgba.push_back(((i * 53u) & 0xFFu) << 24 | ((i * 97u) & 0xFFu) << 16 | ((i * 29u) & 0xFFu) << 8 | 0xFFu);
    }
    ASSERT_TRUE(platform::render::every_pixel_opaque(art));
    SDL_Texture* texture = platform::render::texture_from_pixels(sdl.renderer, art, preferred);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    // Draws the whole scene from scratch in the given blend mode, so two calls differ only in that
    // mode. The plain copy covers stretching by uneven factors, the geometry covers a tilted quad
    // made of two triangles sharing a diagonal.
    auto draw = [&](SDL_BlendMode mode) {
        sdl.clear(0, 0, 0);
        for (int y = 0; y < 96; y += 8) {  // stripes the picture must cover exactly
            SDL_SetRenderDrawColor(sdl.renderer, 200, static_cast<Uint8>(y * 2), 40, 255);
            const SDL_Rect stripe{0, y, 96, 4};
            SDL_RenderFillRect(sdl.renderer, &stripe);
        }
        // The mode belongs to the texture and applies to both the copy and the geometry below, so
        // it must be set before either.
        SDL_SetTextureBlendMode(texture, mode);
        const SDL_Rect stretched{5, 7, 41, 37};
        SDL_RenderCopy(sdl.renderer, texture, nullptr, &stretched);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex turned[4] = {
            {{60, 50}, white, {0, 0}}, {{90, 62}, white, {1, 0}}, {{78, 92}, white, {1, 1}}, {{48, 80}, white, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl.renderer, texture, turned, 4, indices, 6);
        return sdl.pixels();
    };
    const std::vector<std::uint32_t> blended = draw(SDL_BLENDMODE_BLEND);
    // Pixel (6, 9) lies just inside the stretched picture, whose corner is at (5, 7), and on the
    // stripe covering rows 8 to 11 with red 200. A low red shows the picture was really drawn, so
    // the comparison below is not between two bare backgrounds.
    EXPECT_LT((blended[9 * 96 + 6] >> 16) & 0xFFu, 60u) << "the picture's dark corner over a red stripe";
    platform::render::blend_unless_covering(texture, true, 255);
    // Starts as the mode that is not expected, so a query that fails cannot pass the check.
    SDL_BlendMode chosen = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &chosen);
    EXPECT_EQ(chosen, SDL_BLENDMODE_NONE);
    EXPECT_EQ(test_support::largest_difference(draw(chosen), blended), 0);
    SDL_DestroyTexture(texture);
}

TEST(Textures, TextComesInThePreferredFormatAndInItsColour) {
    OffscreenSdl sdl(200, 60);
    ASSERT_NE(sdl.renderer, nullptr);
    const Uint32 preferred = platform::render::preferred_texture_format(sdl.renderer);
    platform::render::Fonts fonts;
    platform::render::TextCache text(sdl.renderer, fonts, preferred);
    const platform::render::TextTexture& label = text.get(nullptr, 0, "Round 1", {.pixel_size = 40, .bold = true, .rgb = 0xF0C040});
    ASSERT_NE(label.texture, nullptr);
    EXPECT_EQ(format_of(label.texture), preferred);
    // Black matters here: blending a colour with black can only lower each channel, which is what
    // the count of other pixels relies on. Pixels outside the label stay black and fall in neither
    // count.
    sdl.clear(0, 0, 0);
    const SDL_Rect at{0, 0, label.width, label.height};
    SDL_RenderCopy(sdl.renderer, label.texture, nullptr, &at);
    int gold = 0;
    int other = 0;
    for (const std::uint32_t p : sdl.pixels()) {
        const std::uint32_t rgb = p & 0xFFFFFFu;
        if (rgb == 0xF0C040u) ++gold;
        // Edges blend the colour into the black: never brighter than it in any channel.
        if (((rgb >> 16) & 0xFF) > 0xF0 || ((rgb >> 8) & 0xFF) > 0xC0 || (rgb & 0xFF) > 0x40) ++other;
    }
    EXPECT_GT(gold, 200) << "the letters' insides";
    EXPECT_EQ(other, 0);
}
