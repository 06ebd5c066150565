#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/render/fill_shape.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform::render {

/// Draws the fan's triangles, `texture` (null: plain) mapped over `uv_rect`, in `colour`,
/// moved back by `offset`. `scratch` keeps its vertices from call to call.
void draw_fan(SDL_Renderer* renderer, const Fan& fan, SDL_Texture* texture, const ui::Rect& uv_rect, SDL_Color colour,
              std::vector<SDL_Vertex>& scratch, engine::Vec2 offset = {});

/// Images with rounded corners, drawn cheaply. A full one that stays put comes from a texture
/// of its shape, painted once for its place, size, radius, picture and colour by the very fan
/// it would be drawn with, then copied as it is each frame (SDL's software renderer blends a
/// copy without colour changes several times faster than one with them; opaque middle rows are
/// copied without blending). One seen for the first time, moving, growing or partly filled (a
/// bar, a radial clock) changes, so it is drawn as its fan of triangles. Shapes nobody drew for
/// a while are freed. Without render targets every shape is a fan.
class ShapeCache {
public:
    /// Shapes not drawn for this many frames are freed.
    static constexpr std::uint64_t frames_kept_unused = 120;
    /// Past this many pixels kept (a window being resized paints every panel anew at each size
    /// it stops at), the shapes not drawn in the last frame are freed at once.
    static constexpr std::uint64_t most_pixels_kept = 16u << 20;

    ShapeCache(SDL_Renderer* renderer, std::uint32_t texture_format);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    /// Draws the part `fill_amount` reveals of the rectangle `area` (whole pixels) with corners
    /// of `radius` pixels, `texture` (null: plain) stretched over it, in `colour`.
    void draw(const ui::Rect& area, float radius, float fill_amount, ui::FillDirection direction, SDL_Texture* texture, SDL_Color colour);
    /// Frees the shapes not drawn lately; call once a frame.
    void end_frame();
    /// The pixels of the painted shapes kept.
    std::uint64_t pixels_kept() const { return pixels_kept_; }

private:
    struct Key {
        int x;
        int y;
        int width;
        int height;
        float radius;
        SDL_Texture* texture;
        std::uint32_t colour;  ///< 0xRRGGBBAA
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Shape {
        SDL_Texture* texture = nullptr;  ///< null until painted, or when it could not be: drawn as a fan
        bool tried = false;              ///< painting was tried (the second time it was drawn)
        int opaque_top = 0;              ///< rows [opaque_top, opaque_end) are opaque from edge to edge
        int opaque_end = 0;
        std::uint64_t used = 0;
    };

    /// The shape, painted now when it is drawn again; null the first time.
    const Shape* painted(const Key& key, SDL_Color colour);
    void paint(const Key& key, SDL_Color colour, Shape& shape);
    void find_opaque_rows(Shape& shape, int width, int height);
    /// Copies the shape onto `place`, blending only the rows that need it.
    void copy(const Shape& shape, const SDL_Rect& place);
    /// Frees the shapes last drawn more than `frames` frames ago.
    void free_unused(std::uint64_t frames);
    void release(const Key& key, Shape& shape);

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    bool targets_;
    std::unordered_map<Key, Shape, KeyHash> shapes_;
    std::uint64_t pixels_kept_ = 0;
    std::uint64_t frame_ = 1;
    std::vector<engine::Vec2> outline_;
    Fan fan_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<std::uint32_t> read_back_;
};

}  // namespace platform::render
