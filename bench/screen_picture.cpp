/*
 * Turns one drawn screen of the engine into a flat list of shapes and textures that a plain SDL
 * program can draw, so that both can be timed on the same picture. The copy runs in drawing order:
 * clear colour, then world shapes sorted by layer, then interface elements as the canvas walk
 * visits them. Positions are worked out here in drawable pixels through the renderer's letterbox,
 * while textures are requested from the bare program by look or key. Screen features the copy has
 * no counterpart for end it with an exception instead of being left out.
 */
#include "screen_picture.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/art.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/fill_shape.hpp"
#include "platform/render/particles.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"

namespace bench {

// Either both pointers are set or neither is: if the second constructor throws, the fresh struct
// returned carries only the message, and a renderer already opened is destroyed with the local
// one.
BothDrawers open_both_drawers() {
    BothDrawers both;
    try {
        both.ours = std::make_unique<platform::render::Renderer>(platform::render::DisplayMode::offscreen);
        both.bare = std::make_unique<BareSdl>();
    } catch (const std::exception& e) {
        return {.problem = e.what()};
    }
    return both;
}
namespace {

using platform::engine::Color;
using platform::engine::Engine;
using platform::engine::Object;
using platform::engine::Vec2;
using platform::render::Letterbox;
using platform::ui::Rect;

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
SDL_Color sdl_color(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

/// A canvas rectangle in drawable pixels, its edges on whole pixels.
Rect on_pixels(const Letterbox& box, const Rect& canvas) {
    // Edges are rounded, not the width, so neighbours sharing an edge neither gap nor overlap:
    // from 10.4 to 20.6 gives 10 to 21, a width of 11, though 10.2 alone would round to 10.
    const Vec2 from = box.canvas_to_drawable({canvas.x, canvas.y});
    const Vec2 to = box.canvas_to_drawable({canvas.x + canvas.width, canvas.y + canvas.height});
    return {std::round(from.x), std::round(from.y), std::round(to.x) - std::round(from.x), std::round(to.y) - std::round(from.y)};
}

SDL_FRect frect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

/// The world's sprites and particle batches, back to front, at their places this frame.
void copy_world(Engine& engine, const Letterbox& box, BareSdl& bare, Picture& picture) {
    using platform::render::ParticleEmitter;
    using platform::render::sorting_layer_rank;
    using platform::render::Sprite;
    const auto* camera = platform::render::Camera::main(engine);
    // Without a camera there is no mapping from world to screen, so the world list stays empty;
    // the canvas is still copied.
    if (!camera) return;
    struct Item {
        const Object* object;
        const Sprite* sprite;
        const ParticleEmitter* emitter;
        int layer;
        int order;
    };
    std::vector<Object*> objects;
    engine.collect_objects(objects);
    std::vector<Item> items;
    for (const Object* object : objects) {
        // An object with both a sprite and an emitter gives two items, each sorted on its own.
        if (const auto* sprite = object->get<Sprite>()) items.push_back({object, sprite, nullptr, sorting_layer_rank("default"), sprite->order});
        if (const auto* emitter = object->get<ParticleEmitter>(); emitter && !emitter->particles().empty()) {
            items.push_back({object, nullptr, emitter, sorting_layer_rank(emitter->sorting_layer), emitter->sorting_order});
        }
    }
    // Layer decides first, then order within the layer. The sort must be stable so that items
    // equal in both keep the order the engine collected them in.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; });

    const auto& art = engine.service<platform::render::Art>();
    auto at = [&](float x, float y, float z) { return box.canvas_to_drawable(camera->drawn_to_screen({x, y, z})); };
    for (const Item& item : items) {
        Shape shape;
        if (item.sprite) {
            const Sprite& sprite = *item.sprite;
            const auto centre = item.object->world_position();
            const auto scale = item.object->world_scale();
            const float radians = item.object->world_rotation() * 3.14159265f / 180.0f;
            const float half_w = sprite.size.x * scale.x / 2.0f;
            const float half_h = sprite.size.y * scale.y / 2.0f;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            // World y points up and texture v points down, so the corners start at the top left
            // with v 0 and go clockwise, in step with the uv list.
            const Vec2 corners[4] = {{-half_w, half_h}, {half_w, half_h}, {half_w, -half_h}, {-half_w, -half_h}};
            const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // A picture takes the sprite's colour baked in; without one the quad is in that colour.
            const auto* painter = sprite.art.empty() ? nullptr : art.find(sprite.art);
            if (painter) shape.texture = bare.art(sprite.art, *painter, sdl_color(sprite.color));
            // White vertices leave a texture unchanged, as its colour is already baked in; using
            // the sprite's colour here would apply it twice.
            const SDL_Color colour = shape.texture ? SDL_Color{255, 255, 255, 255} : sdl_color(sprite.color);
            for (int i = 0; i < 4; ++i) {
                // Turns the corner about the centre before projecting it: at 90 degrees c is 0 and
                // s is 1, so the top left corner (-half_w, half_h) lands at (-half_h, -half_w)
                // from the centre.
                const Vec2 p = at(centre.x + corners[i].x * c - corners[i].y * s, centre.y + corners[i].x * s + corners[i].y * c, centre.z);
                shape.vertices.push_back({{p.x, p.y}, colour, {uv[i].x, uv[i].y}});
            }
            shape.indices = {0, 1, 2, 0, 2, 3};
        } else {
            for (const auto& particle : item.emitter->particles()) {
                const float half = item.emitter->size_of(particle) / 2.0f;
                const SDL_Color colour = sdl_color(item.emitter->color_of(particle));
                // All particles of an emitter share one shape, so indices are offset by the
                // vertices already there: the second particle starts at 4 and uses 4, 5, 6 and 4,
                // 6, 7.
                const int first = static_cast<int>(shape.vertices.size());
                for (const Vec2 corner : {Vec2{-half, half}, Vec2{half, half}, Vec2{half, -half}, Vec2{-half, -half}}) {
                    const Vec2 p = at(particle.position.x + corner.x, particle.position.y + corner.y, 0.0f);
                    shape.vertices.push_back({{p.x, p.y}, colour, {0.0f, 0.0f}});
                }
                for (const int k : {0, 1, 2, 0, 2, 3}) shape.indices.push_back(first + k);
            }
        }
        picture.world.push_back(std::move(shape));
    }
}

/// A rounded or partly filled panel as one texture of its size, filled once.
SDL_Texture* panel_texture(const platform::ui::Image& image, const Rect& area, float scale, SDL_Color colour, BareSdl& bare) {
    std::vector<Vec2> outline;
    platform::render::Fan fan;
    // The area is already in drawable pixels, so the radius, given in canvas units, is scaled to
    // match.
    platform::render::rounded_outline(area, image.corner_radius * scale, outline);
    platform::render::fill_fan(outline, area, image.fill_amount, image.fill_direction, fan);
    PanelShape shape{{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height)}, {}};
    auto vertex = [&](Vec2 p) { return SDL_Vertex{{p.x, p.y}, colour, {0.0f, 0.0f}}; };
    // A closed ring of 8 points makes 8 triangles, an open one 7, since its ends are not joined.
    // Rings under two points make none, which also keeps size() - 1 from wrapping round on an
    // empty ring.
    const std::size_t edges = fan.ring.size() < 2 ? 0 : (fan.closed ? fan.ring.size() : fan.ring.size() - 1);
    for (std::size_t i = 0; i < edges; ++i) {
        shape.triangles.push_back(vertex(fan.centre));
        shape.triangles.push_back(vertex(fan.ring[i]));
        shape.triangles.push_back(vertex(fan.ring[(i + 1) % fan.ring.size()]));
    }
    const SDL_Rect& a = shape.area;
    // The vertices hold absolute positions, so the key includes the place as well as the size, and
    // equal panels in two places have different keys.
    const std::string key = "panel:" + std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(a.w) + "x" + std::to_string(a.h) +
                            ":" + std::to_string(image.corner_radius) + ":" + std::to_string(image.fill_amount) + ":" +
                            std::to_string(static_cast<int>(image.fill_direction)) + ":" + colour_key(colour);
    return bare.panel(key, shape);
}

void copy_image(Engine& engine, const platform::ui::Image& image, Color tint, const Rect& rect, float scale, const Letterbox& box,
                BareSdl& bare, Picture& picture) {
    Color colour{image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b, image.color.a * tint.a * image.fade_alpha()};
    // Fully transparent or unfilled images add nothing, so no texture is made for them.
    if (colour.a <= 0.0f || image.fill_amount <= 0.0f) return;
    const Rect area = on_pixels(box, rect);
    const SDL_Color c = sdl_color(colour);
    if (image.corner_radius > 0.0f || image.fill_amount < 1.0f) {
        if (!image.sprite.empty()) throw std::runtime_error("the bare program draws no rounded pictures");
        // The panel's colour is already in its vertices, so the entry's own colour is left at its
        // default.
        picture.canvas.push_back({panel_texture(image, area, scale, c, bare), frect(area), {}});
        return;
    }
    const auto* painter = image.sprite.empty() ? nullptr : engine.service<platform::render::Art>().find(image.sprite);
    SDL_Texture* texture = painter ? bare.art(image.sprite, *painter, c) : nullptr;
    picture.canvas.push_back({texture, frect(area), c});
}

/// Where text of this size starts inside a rectangle, by its alignment, on whole pixels.
Vec2 text_origin(const Rect& area, float width, float height, const platform::ui::TextLabel& label) {
    using platform::ui::HorizontalAlign;
    using platform::ui::VerticalAlign;
    // Left and top need no shift. Centred text 51 wide in an area at 100 of width 200 starts at
    // 174.5, rounded to 175; text wider than the area sticks out equally on both sides.
    float x = area.x;
    if (label.align == HorizontalAlign::center) x += (area.width - width) / 2.0f;
    if (label.align == HorizontalAlign::right) x += area.width - width;
    float y = area.y;
    if (label.vertical_align == VerticalAlign::middle) y += (area.height - height) / 2.0f;
    if (label.vertical_align == VerticalAlign::bottom) y += area.height - height;
    return {std::round(x), std::round(y)};
}

void copy_text(const platform::ui::TextLabel& label, std::string_view shown, const Rect& rect, const Letterbox& box, BareSdl& bare,
               Picture& picture) {
    if (label.text.empty() || label.color.a <= 0.0f || shown.empty()) return;
    const Rect area = on_pixels(box, rect);
    // The font size is scaled to drawable pixels before rounding, so 20 at a scale of 1.5 asks for
    // 30. The wrap width is kept at 1 or more even for an area with no width.
    const TextLook look{.text = std::string(shown),
                        .pixel_size = static_cast<int>(std::lround(label.font_size * box.scale)),
                        .bold = label.bold,
                        .wrap = label.wrap,
                        .wrap_width = std::max(1, static_cast<int>(area.width)),
                        .align = label.align,
                        .color = sdl_color(label.color)};
    int w = 0, h = 0;
    SDL_Texture* texture = bare.text(look, w, h);
    if (!texture) return;
    const Vec2 at = text_origin(area, static_cast<float>(w), static_cast<float>(h), label);
    picture.canvas.push_back({texture, {at.x, at.y, static_cast<float>(w), static_cast<float>(h)}, {}});
}

}  // namespace

Picture copy_picture(Engine& engine, const platform::render::Renderer& renderer, BareSdl& bare) {
    const Letterbox& box = renderer.letterbox();
    // An offset under half a pixel is accepted, since it does not amount to a visible bar.
    if (box.offset_x >= 0.5f || box.offset_y >= 0.5f) throw std::runtime_error("the bare program draws no bars beside the canvas");
    if (!engine.service<platform::ui::Gui>().labels().empty()) throw std::runtime_error("the bare program draws no immediate-mode labels");
    Picture picture;
    if (const auto* camera = platform::render::Camera::main(engine)) picture.clear = sdl_color(camera->background);
    // The background is made opaque whatever alpha the camera's colour has.
    picture.clear.a = 255;
    copy_world(engine, box, bare, picture);
    const Object* focused = engine.service<platform::ui::KeyboardFocus>().object;
    platform::ui::walk_canvas(engine, [&](Object& object, const Rect& rect) {
        // With nothing focused the pointer is null and matches no object, so the walk goes on.
        if (&object == focused) throw std::runtime_error("the bare program draws no focus ring");
        if (object.get<platform::ui::TextInput>() || object.get<platform::ui::Dropdown>()) {
            throw std::runtime_error("the bare program draws no text fields or lists");
        }
        // The image goes in before the label, so an object's text lies over its own panel.
        if (const auto* image = object.get<platform::ui::Image>()) {
            const auto* button = object.get<platform::ui::Button>();
            copy_image(engine, *image, button ? button->tint() : Color{}, rect, box.scale, box, bare, picture);
        }
        if (const auto* label = object.get<platform::ui::TextLabel>()) {
            copy_text(*label, renderer.shown_text(*label), rect, box, bare, picture);
        }
    });
    return picture;
}

void read_back_next_frame(Engine& engine, platform::render::RgbImage& image) {
    // The request only stores the callback: `image` keeps its old contents until the frame is
    // drawn, then receives a copy.
    engine.service<platform::render::FrameCapture>().request([&image](const platform::render::RgbImage& drawn) { image = drawn; });
}

}  // namespace bench
