/*
 * Turns painted pictures, text and rounded panels into textures, and draws lists of them with
 * SDL's software renderer. The three texture makers share one map: each builds a string key,
 * returns the stored texture on a hit, and otherwise makes and stores it. The caller places the
 * returned pointers in a Picture, which draw and read_back both render through draw_unpresented.
 * The map keeps ownership of the textures, so the pointers are valid only as long as the BareSdl
 * object lives.
 */
#include "bare_sdl.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/engine/canvas.hpp"
#include "platform/ui/layout_rect.hpp"

namespace bench {
namespace {

/// The window's pixel layout with room for alpha, so that textures blend straight into it.
Uint32 with_alpha(Uint32 format) {
    // A format that has alpha passes unchanged. The others gain an alpha byte: BGR888 keeps its
    // blue-first order as ABGR8888, and anything else becomes ARGB8888.
    if (SDL_ISPIXELFORMAT_ALPHA(format)) return format;
    return format == SDL_PIXELFORMAT_BGR888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

int ttf_align(platform::ui::HorizontalAlign align) {
    switch (align) {
        case platform::ui::HorizontalAlign::left: return TTF_WRAPPED_ALIGN_LEFT;
        case platform::ui::HorizontalAlign::center: return TTF_WRAPPED_ALIGN_CENTER;
        case platform::ui::HorizontalAlign::right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Only the low byte of `channel` counts, so callers shift the wanted channel down first. The
// division truncates: 200 by 128 gives 25600 / 255 = 100, while 255 leaves a channel unchanged.
Uint8 modulate(Uint32 channel, Uint8 by) { return static_cast<Uint8>((channel & 0xFFu) * by / 255u); }

// The wrap width enters the key only for wrapped text: bold 32-pixel text wrapped at 200 starts
// "text:32bw200:". The text comes last, so colons inside it cannot be mistaken for separators.
std::string text_key(const TextLook& look) {
    return "text:" + std::to_string(look.pixel_size) + (look.bold ? "b" : "r") + (look.wrap ? "w" + std::to_string(look.wrap_width) : "") +
           ":" + std::to_string(static_cast<int>(look.align)) + ":" + colour_key(look.color) + ":" + look.text;
}

}  // namespace

BareSdl::BareSdl() {
    // The hints must be set before video starts and the renderer is created, since the drivers are
    // chosen then. Override priority makes them win over environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("bare", 0, 0, static_cast<int>(platform::engine::canvas_size(platform::engine::Orientation::portrait).x), static_cast<int>(platform::engine::canvas_size(platform::engine::Orientation::portrait).y),
                               SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // A failed window also ends here, as renderer_ is then still null. The destructor does not run
    // when a constructor throws, so the window and video are released by hand, after copying the
    // error text that later SDL calls could overwrite.
    if (!renderer_) {
        const std::string problem = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(problem);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    format_ = with_alpha(SDL_GetWindowPixelFormat(window_));
    fonts_ = std::make_unique<platform::render::Fonts>();
}

// Textures go before the renderer that made them, the renderer before its window, and video last.
BareSdl::~BareSdl() {
    fonts_.reset();
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Takes ownership of `surface` and frees it on every path. Null in gives null out, so callers can
// pass on a failed render unchecked.
SDL_Texture* BareSdl::upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format_, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(converted);
    return texture;
}

SDL_Texture* BareSdl::art(std::string_view name, const platform::render::Art::Painter& painter, SDL_Color tint) {
    const std::string key = "art:" + colour_key(tint) + ":" + std::string(name);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    platform::render::PixelImage pixels = painter();
    // Each word holds red in its top byte and alpha in its lowest. With a tint of (128, 255, 255,
    // 255), 0xFF804020 becomes 0x80804020.
    for (std::uint32_t& p : pixels.rgba) {
        p = static_cast<std::uint32_t>(modulate(p >> 24, tint.r)) << 24 | static_cast<std::uint32_t>(modulate(p >> 16, tint.g)) << 16 |
            static_cast<std::uint32_t>(modulate(p >> 8, tint.b)) << 8 | modulate(p, tint.a);
    }
    // The surface borrows the pixel buffer instead of copying it, so `pixels` must stay alive
    // until upload has converted it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    SDL_Texture* texture = upload(surface);
    // A picture without a see-through pixel covers what lies under it: no need to blend.
    const bool opaque = std::all_of(pixels.rgba.begin(), pixels.rgba.end(), [](std::uint32_t p) { return (p & 0xFFu) == 0xFFu; });
    // Opacity is judged after tinting, so a tint with alpha below 255 keeps blending on.
    if (texture && opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // A null texture is stored too, so a picture that failed is not painted again on the next
    // call.
    textures_.emplace(key, texture);
    return texture;
}

SDL_Texture* BareSdl::text(const TextLook& look, int& width, int& height) {
    const std::string key = text_key(look);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        TTF_Font* font = fonts_->get(look.pixel_size, look.bold);
        SDL_Surface* surface = nullptr;
        if (font && look.wrap) {
            // Alignment is a setting of the font itself, so it is set again before each wrapped
            // render.
            TTF_SetFontWrappedAlign(font, ttf_align(look.align));
            // A negative width would turn into a huge unsigned one. At 0, SDL_ttf breaks lines
            // only at newlines.
            const auto width = static_cast<Uint32>(std::max(0, look.wrap_width));
            surface = TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), look.color, width);
        } else if (font) {
            surface = TTF_RenderUTF8_Blended(font, look.text.c_str(), look.color);
        }
        found = textures_.emplace(key, upload(surface)).first;
    }
    // The map holds only the pointer, so the size is queried on each call, and stays 0 by 0 for a
    // null texture.
    width = height = 0;
    if (found->second) SDL_QueryTexture(found->second, nullptr, nullptr, &width, &height);
    return found->second;
}

// On a hit `shape` is ignored, so the key must change whenever the area, the triangles or their
// colours do.
SDL_Texture* BareSdl::panel(const std::string& key, const PanelShape& shape) {
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!scratch_) scratch_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Texture* texture = scratch_ ? SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, shape.area.w, shape.area.h) : nullptr;
    if (texture) {
        // The panel's own pixels, colour and alpha as they are: it blends when copied.
        SDL_SetRenderTarget(renderer_, scratch_);
        // Transparent black wipes the previous panel off the shared target and leaves the pixels
        // outside the rounded corners with zero alpha.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Blending here would multiply the colour by its alpha, and copying the panel would do so
        // again: red 255 at alpha 128 would be stored as about 128.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, nullptr, shape.triangles.data(), static_cast<int>(shape.triangles.size()), nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> pixels(static_cast<std::size_t>(shape.area.w) * static_cast<std::size_t>(shape.area.h));
        // Reads from the current target, so it must come before the window is made the target
        // again.
        SDL_RenderReadPixels(renderer_, &shape.area, format_, pixels.data(), shape.area.w * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), shape.area.w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures_.emplace(key, texture);
    return texture;
}

void BareSdl::draw_unpresented(const Picture& picture) {
    SDL_SetRenderDrawColor(renderer_, picture.clear.r, picture.clear.g, picture.clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // particles fade out
    for (const Shape& shape : picture.world) {
        // Without indices SDL takes the vertices in order, three to a triangle.
        SDL_RenderGeometry(renderer_, shape.texture, shape.vertices.data(), static_cast<int>(shape.vertices.size()),
                           shape.indices.empty() ? nullptr : shape.indices.data(), static_cast<int>(shape.indices.size()));
    }
    for (const Piece& piece : picture.canvas) {
        if (piece.texture) {
            SDL_RenderCopyF(renderer_, piece.texture, nullptr, &piece.at);
        } else {
            // An opaque fill covers what lies under it: no need to blend.
            SDL_SetRenderDrawBlendMode(renderer_, piece.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, piece.fill.r, piece.fill.g, piece.fill.b, piece.fill.a);
            SDL_RenderFillRectF(renderer_, &piece.at);
        }
    }
}

void BareSdl::draw(const Picture& picture) {
    draw_unpresented(picture);
    SDL_RenderPresent(renderer_);
}

platform::render::RgbImage BareSdl::read_back(const Picture& picture) {
    draw_unpresented(picture);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    platform::render::RgbImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    // Read before presenting, since the back buffer's content is not guaranteed afterwards. A
    // failed read returns an empty image.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), w * 3) != 0) image = {};
    SDL_RenderPresent(renderer_);
    return image;
}

// The commas keep neighbouring numbers apart: 1,23 and 12,3 give different keys.
std::string colour_key(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

int max_channel_difference(const platform::render::RgbImage& a, const platform::render::RgbImage& b) {
    // 255 is the largest difference a channel can have, so a size mismatch counts as the worst
    // result. Two empty pictures give 0.
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) return 255;
    int most = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) most = std::max(most, std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i])));
    return most;
}

}  // namespace bench
