/*
 * Picks the pixel format for the renderer's textures and uploads surfaces or painted pixels in it.
 * The format comes first, since both upload functions take it as an argument. Painted pixels are
 * wrapped in a surface and go through the surface path, so conversion and cleanup after a failure
 * happen in one place. The opacity test answers the question that the blend setting takes as
 * `opaque`.
 */
#include "platform/render/texture_upload.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/render/art.hpp"

namespace platform::render {
namespace {

/// Whether two formats keep red, green and blue in the same bits of a pixel of the same size.
bool same_colour_layout(Uint32 a, Uint32 b) {
    int bits = 0;
    Uint32 ar = 0, ag = 0, ab = 0, aa = 0, br = 0, bg = 0, bb = 0, ba = 0;
    if (!SDL_PixelFormatEnumToMasks(a, &bits, &ar, &ag, &ab, &aa) || !SDL_PixelFormatEnumToMasks(b, &bits, &br, &bg, &bb, &ba)) return false;
    // The alpha masks are not compared, so ARGB8888 and XRGB8888 match: four bytes each, with red
    // in 0x00FF0000, green in 0x0000FF00 and blue in 0x000000FF.
    return SDL_BYTESPERPIXEL(a) == SDL_BYTESPERPIXEL(b) && ar == br && ag == bg && ab == bb;
}

}  // namespace

std::uint32_t preferred_texture_format(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // Windows usually have no alpha (XRGB): the texture format with alpha in the spare byte matches.
    const Uint32 window_format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    Uint32 first_with_alpha = SDL_PIXELFORMAT_UNKNOWN;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (SDL_ISPIXELFORMAT_FOURCC(format) || !SDL_ISPIXELFORMAT_ALPHA(format)) continue;
        // Without a window the unknown format has no masks, so nothing matches here and the first
        // format with alpha wins.
        if (same_colour_layout(format, window_format)) return format;
        if (first_with_alpha == SDL_PIXELFORMAT_UNKNOWN) first_with_alpha = format;
    }
    return first_with_alpha != SDL_PIXELFORMAT_UNKNOWN ? first_with_alpha : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t format) {
    SDL_Surface* converted = surface->format->format == format ? nullptr : SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_Surface* source = surface->format->format == format ? surface : converted;
    if (!source) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, source->w, source->h);
    if (texture) {
        // SDL requires the lock before the pixels of some surfaces, such as RLE ones, may be read.
        SDL_LockSurface(source);
        const bool copied = SDL_UpdateTexture(texture, nullptr, source->pixels, source->pitch) == 0;
        SDL_UnlockSurface(source);
        if (copied) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    // Only the converted copy is freed; the surface passed in stays the caller's.
    if (converted) SDL_FreeSurface(converted);
    return texture;
}

SDL_Texture* texture_from_pixels(SDL_Renderer* renderer, const PixelImage& pixels, std::uint32_t format) {
    // The surface only borrows the pixels for the conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.rgba.data()), pixels.width, pixels.height,
                                                              32, pixels.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) return nullptr;
    SDL_Texture* texture = texture_from_surface(renderer, surface, format);
    SDL_FreeSurface(surface);
    return texture;
}

bool every_pixel_opaque(const PixelImage& pixels) {
    // Alpha is the low byte, as in RGBA8888: 0x112233FF passes, 0x11223380 does not, and a picture
    // without pixels counts as opaque.
    return std::all_of(pixels.rgba.begin(), pixels.rgba.end(), [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; });
}

void blend_unless_covering(SDL_Texture* texture, bool opaque, std::uint8_t alpha) {
    SDL_SetTextureBlendMode(texture, opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace platform::render
