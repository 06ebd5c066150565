#include "platform/render/shape_cache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log/log.hpp"

namespace platform::render {

using engine::Vec2;

namespace {

/// A closed convex ring as triangles in bands from top to bottom: each triangle joins the
/// two chains' current points with the next one down, so it spans only the rows between them.
/// SDL's software renderer walks every pixel of a triangle's bounding box; a fan from the
/// centre would have each corner's slivers reach across a quarter of the shape.
template <typename Emit>
void ring_in_bands(const std::vector<Vec2>& ring, Emit emit) {
    const std::size_t n = ring.size();
    const auto higher = [](Vec2 a, Vec2 b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    const std::size_t top = static_cast<std::size_t>(std::min_element(ring.begin(), ring.end(), higher) - ring.begin());
    const auto next = [n](std::size_t i) { return (i + 1) % n; };
    const auto previous = [n](std::size_t i) { return (i + n - 1) % n; };
    std::size_t forward = next(top);
    std::size_t backward = previous(top);
    emit(ring[top], ring[forward], ring[backward]);
    for (std::size_t made = 1; made + 2 < n; ++made) {
        const std::size_t ahead = next(forward);
        const std::size_t behind = previous(backward);
        const bool step_forward = !higher(ring[behind], ring[ahead]);
        emit(ring[forward], ring[backward], ring[step_forward ? ahead : behind]);
        (step_forward ? forward : backward) = step_forward ? ahead : behind;
    }
}

}  // namespace

void draw_fan(SDL_Renderer* renderer, const Fan& fan, SDL_Texture* texture, const ui::Rect& uv_rect, SDL_Color colour,
              std::vector<SDL_Vertex>& scratch, Vec2 offset) {
    if (fan.ring.size() < 2) return;
    auto vertex = [&](Vec2 p) {
        return SDL_Vertex{{p.x - offset.x, p.y - offset.y}, colour, {(p.x - uv_rect.x) / uv_rect.width, (p.y - uv_rect.y) / uv_rect.height}};
    };
    const auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
        scratch.push_back(vertex(a));
        scratch.push_back(vertex(b));
        scratch.push_back(vertex(c));
    };
    scratch.clear();
    if (fan.closed && fan.ring.size() >= 3 && !texture) {
        ring_in_bands(fan.ring, triangle);
    } else {
        // About the centre: a pie slice past half a turn is not convex, and a picture's texels
        // follow each triangle's own interpolation, so other triangles would move some of them.
        const std::size_t edges = fan.closed ? fan.ring.size() : fan.ring.size() - 1;
        for (std::size_t i = 0; i < edges; ++i) triangle(fan.centre, fan.ring[i], fan.ring[(i + 1) % fan.ring.size()]);
    }
    SDL_RenderGeometry(renderer, texture, scratch.data(), static_cast<int>(scratch.size()), nullptr, 0);
}

std::size_t ShapeCache::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t h = std::hash<SDL_Texture*>{}(key.texture);
    h = (h ^ key.colour) * 0x9E3779B97F4A7C15ull;
    for (const int part : {key.x, key.y, key.width, key.height}) h = (h ^ static_cast<std::size_t>(part)) * 0x9E3779B97F4A7C15ull;
    return h ^ std::hash<float>{}(key.radius);
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, std::uint32_t texture_format)
    : renderer_(renderer), format_(texture_format), targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

ShapeCache::~ShapeCache() {
    for (auto& [key, shape] : shapes_) release(key, shape);
}

void ShapeCache::draw(const ui::Rect& area, float radius, float fill_amount, ui::FillDirection direction, SDL_Texture* texture,
                      SDL_Color colour) {
    const SDL_Rect place{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)), static_cast<int>(std::lround(area.width)),
                         static_cast<int>(std::lround(area.height))};
    if (place.w <= 0 || place.h <= 0) return;
    if (fill_amount >= 1.0f && targets_) {
        const std::uint32_t rgba = (std::uint32_t{colour.r} << 24) | (std::uint32_t{colour.g} << 16) | (std::uint32_t{colour.b} << 8) | colour.a;
        if (const Shape* shape = painted({place.x, place.y, place.w, place.h, radius, texture, rgba}, colour)) {
            copy(*shape, place);
            return;
        }
    }
    rounded_outline(area, radius, outline_);
    fill_fan(outline_, area, fill_amount, direction, fan_);
    draw_fan(renderer_, fan_, texture, area, colour, vertices_);
}

const ShapeCache::Shape* ShapeCache::painted(const Key& key, SDL_Color colour) {
    auto [it, fresh] = shapes_.try_emplace(key);
    Shape& shape = it->second;
    shape.used = frame_;
    // Something moving or growing is a new shape each frame: it is only painted once it stays.
    if (fresh || shape.tried) return shape.texture ? &shape : nullptr;
    shape.tried = true;
    shape.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!shape.texture) {
        log::warning("Cannot keep a {}x{} shape, drawing it each frame: {}", key.width, key.height, SDL_GetError());
        return nullptr;
    }
    pixels_kept_ += static_cast<std::uint64_t>(key.width) * static_cast<std::uint64_t>(key.height);
    paint(key, colour, shape);
    return &shape;
}

void ShapeCache::copy(const Shape& shape, const SDL_Rect& place) {
    // Bands of rows: blended above and below, copied as they are in the opaque middle.
    const int edges[4] = {0, shape.opaque_top, shape.opaque_end, place.h};
    for (int band = 0; band < 3; ++band) {
        const int top = edges[band];
        const int height = edges[band + 1] - top;
        if (height <= 0) continue;
        SDL_SetTextureBlendMode(shape.texture, band == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect from{0, top, place.w, height};
        const SDL_Rect to{place.x, place.y + top, place.w, height};
        SDL_RenderCopy(renderer_, shape.texture, &from, &to);
    }
}

void ShapeCache::paint(const Key& key, SDL_Color colour, Shape& shape) {
    // The very fan the shape is drawn with in its place, moved by whole pixels onto the target
    // (exactly, in floats): the same pixels are covered. Unblended, so the target holds the
    // colours and alpha the fan would blend (blending onto the clear target would multiply them
    // by alpha, and the copy would blend twice).
    SDL_Texture* previous_target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode draw_mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &draw_mode);
    SDL_SetRenderTarget(renderer_, shape.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);

    SDL_BlendMode texture_mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    if (key.texture) {
        SDL_GetTextureBlendMode(key.texture, &texture_mode);
        SDL_GetTextureColorMod(key.texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(key.texture, &a);
        SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(key.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(key.texture, 255);
    }
    const ui::Rect area{static_cast<float>(key.x), static_cast<float>(key.y), static_cast<float>(key.width), static_cast<float>(key.height)};
    rounded_outline(area, key.radius, outline_);
    fill_fan(outline_, area, 1.0f, ui::FillDirection::horizontal, fan_);
    draw_fan(renderer_, fan_, key.texture, area, colour, vertices_, {area.x, area.y});
    if (key.texture) {
        SDL_SetTextureBlendMode(key.texture, texture_mode);
        SDL_SetTextureColorMod(key.texture, r, g, b);
        SDL_SetTextureAlphaMod(key.texture, a);
    }
    find_opaque_rows(shape, key.width, key.height);

    SDL_SetRenderTarget(renderer_, previous_target);
    SDL_SetRenderDrawBlendMode(renderer_, draw_mode);
}

void ShapeCache::find_opaque_rows(Shape& shape, int width, int height) {
    // Read back once, while the shape is the target: the rows whose every pixel is opaque.
    shape.opaque_top = shape.opaque_end = 0;
    read_back_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read_back_.data(), width * 4) != 0) return;
    auto opaque = [&](int row) {
        const std::uint32_t* pixel = read_back_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        return std::all_of(pixel, pixel + width, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    };
    int top = 0;
    while (top < height && !opaque(top)) ++top;
    int end = top;
    while (end < height && opaque(end)) ++end;
    shape.opaque_top = top;
    shape.opaque_end = end;
}

void ShapeCache::end_frame() {
    ++frame_;
    if (pixels_kept_ > most_pixels_kept) {
        free_unused(1);
    } else if (frame_ % frames_kept_unused == 0) {
        free_unused(frames_kept_unused);
    }
}

void ShapeCache::free_unused(std::uint64_t frames) {
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (frame_ - it->second.used > frames) {
            release(it->first, it->second);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
}

void ShapeCache::release(const Key& key, Shape& shape) {
    if (!shape.texture) return;
    SDL_DestroyTexture(shape.texture);
    shape.texture = nullptr;
    pixels_kept_ -= static_cast<std::uint64_t>(key.width) * static_cast<std::uint64_t>(key.height);
}

}  // namespace platform::render
