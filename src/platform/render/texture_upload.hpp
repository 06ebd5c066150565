#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::render {

struct PixelImage;

/// The pixel format the renderer's textures are made in: one with alpha that the renderer
/// lists, laid out as the window's pixels are when it lists such a one (a copy onto the window
/// then blends without converting each pixel), else the first it lists with alpha.
std::uint32_t preferred_texture_format(SDL_Renderer* renderer);

/// A blended texture of the surface's pixels in `format`, converted here once; null (SDL's
/// error set) when it cannot be made.
SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* surface, std::uint32_t format);
/// The same for painted pixels.
SDL_Texture* texture_from_pixels(SDL_Renderer* renderer, const PixelImage& pixels, std::uint32_t format);

/// Whether no pixel of the picture lets what lies under it show through.
bool every_pixel_opaque(const PixelImage& pixels);
/// Sets how the picture's `texture` is drawn next at `alpha`: an opaque picture at full alpha
/// covers what lies under it, so it is written without blending (the same pixels, several times
/// faster with SDL's software renderer); anything else blends.
void blend_unless_covering(SDL_Texture* texture, bool opaque, std::uint8_t alpha);

}  // namespace platform::render
