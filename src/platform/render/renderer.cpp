/*
 * Turns the engine's state into pixels through SDL once a frame, in canvas units that the
 * letterbox maps to drawable pixels. The render step decides whether the frame is drawn, sets the
 * canvas and letterbox, and paints the world, then the interface; the present step relies on that
 * decision, adds the immediate-mode labels, serves screenshots and shows the result. Drawing
 * helpers share the renderer's blend state and the letterbox, so both must be set before they run.
 * Picture textures are made on first use and kept by name until the art reports a change. Text and
 * shapes go through caches that are told when a drawn frame ends.
 */
#include "platform/render/renderer.hpp"
#include "platform/render/window_mode.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/art.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/render/sdl_window_controls.hpp"
#include "platform/render/shape_cache.hpp"
#include "platform/render/particles.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture_upload.hpp"
#include "platform/render/window_place.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"

namespace platform::render {

using engine::Color;
using engine::Vec2;
using ui::Rect;

namespace {

constexpr const char* window_title = "PARADOR";
// Texts are cached by owner and part number. A dropdown's arrow takes part 1 and its rows start at
// 2, so they don't share an entry.
constexpr int arrow_part = 1;
constexpr const char* arrow = "\u25BE";

// Clamping comes before the conversion, so a value outside 0 to 1 saturates instead of wrapping
// round in eight bits. For example 0.5 gives 127.5, rounded to 128, and 1.7 gives 255.
Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
SDL_Color sdl_color(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// A first window that fits the primary display, standing or lying as asked or else as the
/// display does.
Vec2 initial_window_size(std::optional<engine::Orientation> orientation) {
    SDL_Rect usable{};
    // A failed query and an empty area are treated alike: half the canvas size, portrait unless an
    // orientation was asked for.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return engine::canvas_size(orientation.value_or(engine::Orientation::portrait)) * 0.5f;
    }
    const Vec2 area{static_cast<float>(usable.w), static_cast<float>(usable.h)};
    return first_window_size(area, orientation.value_or(engine::orientation_of(area)));
}

/// The usable area of each display, the primary one first.
std::vector<WindowPlace> usable_displays() {
    std::vector<WindowPlace> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        // Displays that can't be queried or have no area are left out, so the list may be empty
        // and a position in it need not be SDL's display index.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

/// The window's place at opening: the remembered one put onto a display, or centred.
WindowPlace opening_place(const WindowStart& start) {
    // A remembered place wins over the orientation asked for, which counts only for a first
    // window.
    if (start.place) return onto_displays(*start.place, usable_displays());
    const Vec2 size = initial_window_size(start.orientation);
    // The centred values are markers that SDL resolves when it creates the window, not coordinates
    // to do sums with.
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x), static_cast<int>(size.y)};
}

void set_icon(SDL_Window* window, const PixelImage& icon) {
    if (icon.rgba.empty()) return;
    // The surface borrows the icon's pixels without copying them; SDL's signature takes a
    // non-const pointer, hence the cast. The row length is in bytes, four to a pixel, and the
    // format puts red in the highest byte of each 32-bit value.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.rgba.data()), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once. Freeing it leaves the
    // borrowed pixels alone.
    SDL_FreeSurface(surface);
}

}  // namespace

Renderer::Renderer(DisplayMode mode, const WindowStart& start) : offscreen_(mode == DisplayMode::offscreen) {
    const bool offscreen = offscreen_;
    // Hints have to be in place before the video subsystem starts and the renderer is made.
    // Override priority makes them win over environment variables of the same names.
    if (offscreen) {
        // The same drawing without a display: SDL's offscreen driver and its software renderer,
        // on a plain memory framebuffer (no GL behind the window surface).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window there would be invisible.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        // The destructor doesn't run when the constructor throws, so the subsystem started above
        // is released here by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the game's window: no display found");
    }

    offscreen_orientation_ = start.orientation.value_or(engine::Orientation::portrait);
    const Vec2 offscreen_canvas = engine::canvas_size(offscreen_orientation_);
    // In a window this is a starting value: each drawn frame takes the engine's current canvas
    // instead. Offscreen, the window below gets the canvas's own size.
    canvas_ = offscreen ? offscreen_canvas : engine::canvas_size(engine::Orientation::portrait);
    const WindowPlace place =
        offscreen ? WindowPlace{0, 0, static_cast<int>(offscreen_canvas.x), static_cast<int>(offscreen_canvas.y)} : opening_place(start);
    // Opened as a window, then switched, so that leaving full screen finds a window to go back to.
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    window_ = SDL_CreateWindow(window_title, place.x, place.y, place.width, place.height, flags);
    // Without a window the renderer stays null, so the one check below catches both failures.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        // The message is copied before the cleanup, because further SDL calls may replace the
        // stored error.
        const std::string problem = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the game's window: " + problem);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Vsync is asked for above but may not be granted, so the answer is read back from the
    // renderer that was made.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Blending is the resting state for plain fills and untextured geometry. Code that switches it
    // off must put it back, as the opaque fill does.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The minimum holds for either orientation, so a landscape window can't be less than 320 units
    // high either.
    SDL_SetWindowMinimumSize(window_, 180, 320);
    set_icon(window_, start.icon);
    video_driver_ = driver;
    renderer_name_ = info.name ? info.name : "";
    try {
        fonts_ = std::make_unique<Fonts>(start.font_memory);
    } catch (...) {
        // Released in the reverse order of creation, the renderer before its window, then the
        // error goes on to the caller.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    texture_format_ = preferred_texture_format(renderer_);
    // The text cache works with the renderer, the fonts and the texture format, so all three have
    // to exist by now.
    text_ = std::make_unique<TextCache>(renderer_, *fonts_, texture_format_);
    shapes_ = std::make_unique<ShapeCache>(renderer_, texture_format_);
    window_controls_ = std::make_unique<SdlWindowControls>(window_);
    // Full-screen switching works through the window controls, so they are made first, and both
    // must exist before the switch below.
    full_screen_ = std::make_unique<FullScreen>(*window_controls_);
    if (mode == DisplayMode::fullscreen) set_fullscreen(true);
    refresh_letterbox();
    log::debug("Drawing with SDL's {} video driver and {} renderer{}", driver, info.name, vsync_ ? " (vsync)" : "");
}

Renderer::~Renderer() {
    // The caches go while the renderer they draw with is still alive, and the text cache goes
    // before the fonts it was given. The picture textures are raw pointers, so they are destroyed
    // by hand, also ahead of the renderer.
    shapes_.reset();
    text_.reset();
    fonts_.reset();
    for (auto& [name, art] : art_) SDL_DestroyTexture(art.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::refresh_letterbox() {
    // Window size is in desktop units and drawable size in pixels; on a hi-DPI screen a window of
    // 800 by 600 may have 1600 by 1200 pixels. The letterbox needs both, and the canvas must be up
    // to date before this is called.
    int window_w = 0, window_h = 0, drawable_w = 0, drawable_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    SDL_GetRendererOutputSize(renderer_, &drawable_w, &drawable_h);
    box_ = Letterbox::fit({static_cast<float>(window_w), static_cast<float>(window_h)},
                          {static_cast<float>(drawable_w), static_cast<float>(drawable_h)}, canvas_);
}

engine::Orientation Renderer::orientation() const {
    // Offscreen the answer is fixed at construction. In a window it follows the current size, so
    // resizing can change it from one frame to the next.
    if (offscreen_) return offscreen_orientation_;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return engine::orientation_of({static_cast<float>(width), static_cast<float>(height)});
}

bool Renderer::fullscreen() const { return full_screen_->on(); }

void Renderer::set_fullscreen(bool fullscreen) {
    full_screen_->set(fullscreen);
    // The switch can change the window's size, so the letterbox is fitted again at once rather
    // than at the next drawn frame.
    refresh_letterbox();
}

void Renderer::on_input(engine::Engine& engine) {
    // Offscreen there is no screen to fill: the canvas keeps its size.
    if (!offscreen_ && engine.service<input::Input>().key_pressed("F11")) set_fullscreen(!fullscreen());
    auto& mode = engine.service<WindowMode>();
    // A request from the game is handled after F11, so it has the last word when both come in the
    // same frame.
    if (mode.requested && !offscreen_) set_fullscreen(*mode.requested);
    // Cleared offscreen too, where the request has no effect; otherwise it would be applied again
    // on the following frames.
    mode.requested.reset();
    // The state is reported back after the switch and read from the window's side, not copied from
    // the request.
    mode.full_screen = fullscreen();
    mode.can_switch = !offscreen_;
    // The window's shape picks the canvas; the interface lays the screen out for it.
    if (!offscreen_) engine.set_orientation(orientation());
}

// The size comes from the rounded edges and is not rounded by itself. At a scale of 0.5 without
// offset, a rectangle from 0 to 5 ends at 2.5, rounded to 3, and its neighbour from 5 to 10 starts
// at 3 and ends at 5. They are 3 and 2 pixels wide but meet exactly. A very thin rectangle can
// round to no width at all.
Rect Renderer::to_drawable(const Rect& canvas) const {
    // Edges snap to whole pixels, so neighbouring rectangles meet without seams at any scale.
    const Vec2 from = box_.canvas_to_drawable({canvas.x, canvas.y});
    const Vec2 to = box_.canvas_to_drawable({canvas.x + canvas.width, canvas.y + canvas.height});
    const float left = std::round(from.x);
    const float top = std::round(from.y);
    return {left, top, std::round(to.x) - left, std::round(to.y) - top};
}

// --- the frame ----------------------------------------------------------------------------

void Renderer::on_render(engine::Engine& engine) {
    // A frame nobody looks at runs the game without drawing.
    drawing_now_ = drawing_ == Drawing::every_frame || asked_ || engine.service<FrameCapture>().pending();
    // The request is used up here, so one call gives one frame. The decision itself stays in
    // `drawing_now_` for the present step.
    asked_ = false;
    // Leaving here also leaves the list of changed art untouched; it is dealt with in the next
    // drawn frame.
    if (!drawing_now_) return;
    // The order matters: the letterbox is fitted to this canvas, and everything below is placed
    // through the letterbox. Changed art is dropped before any picture is looked up.
    canvas_ = engine.canvas_size();
    refresh_letterbox();
    forget_changed_art(engine);
    const Camera* camera = Camera::main(engine);
    const Color background = camera ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f};
    // The bars are black; without bars one clear paints the background.
    const bool bars = box_.offset_x >= 0.5f || box_.offset_y >= 0.5f;
    const SDL_Color clear = sdl_color(bars ? Color{0.0f, 0.0f, 0.0f, 1.0f} : background);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    const Rect viewport = to_drawable(ui::canvas_area(canvas_));
    const SDL_Rect clip{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                        static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))};
    // Sprites and particles may reach past the canvas; the clip keeps them off the bars. It stays
    // set through the present step, so the immediate-mode labels are held inside as well.
    SDL_RenderSetClipRect(renderer_, &clip);
    if (bars) fill_rect(ui::canvas_area(canvas_), background);

    draw_world(engine);
    draw_canvas(engine);
}

void Renderer::on_present(engine::Engine& engine) {
    // Follows the choice made in the render step, so a skipped frame is neither presented nor
    // counted by the caches.
    if (!drawing_now_) return;
    draw_gui(engine);
    // Read after the labels, so that a screenshot includes them, and before presenting, after
    // which the back buffer's contents can't be relied on.
    capture(engine);
    SDL_RenderPresent(renderer_);
    text_->end_frame();
    shapes_->end_frame();
}

void Renderer::draw_world(engine::Engine& engine) {
    const Camera* camera = Camera::main(engine);
    // Without a main camera the world is left out, but the interface is still drawn, over black.
    if (!camera) return;
    // From the engine's kept lists of the active objects' sprites and emitters: no walk of the tree.
    world_items_.clear();
    const int sprite_layer = sorting_layer_rank("default");
    for (const Sprite* sprite : engine.active_components<Sprite>()) {
        // Items hold plain pointers into this frame's components. The list is cleared before it is
        // filled again, so they must not be used beyond this call.
        world_items_.push_back({&sprite->object(), sprite, nullptr, sprite_layer, sprite->order});
    }
    for (const ParticleEmitter* emitter : engine.active_components<ParticleEmitter>()) {
        if (emitter->particles().empty()) continue;
        world_items_.push_back({&emitter->object(), nullptr, emitter, sorting_layer_rank(emitter->sorting_layer), emitter->sorting_order});
    }
    // By layer, then order; equal ones in hierarchy order, an object's sprite (listed first) before its particles.
    std::stable_sort(world_items_.begin(), world_items_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.object->hierarchy_rank() < b.object->hierarchy_rank();
    });
    // Later items cover earlier ones. An object's z plays no part in the sort; layer and order
    // decide.
    for (const WorldItem& item : world_items_) {
        if (item.sprite) {
            draw_sprite(engine, *camera, *item.object, *item.sprite);
        } else {
            draw_particles(*camera, *item.emitter);
        }
    }
}

void Renderer::draw_sprite(engine::Engine& engine, const Camera& camera, const engine::Object& object, const Sprite& sprite) {
    const engine::Vec3 centre = object.world_position();
    const engine::Vec3 scale = object.world_scale();
    const float radians = object.world_rotation() * 3.14159265f / 180.0f;
    // A negative scale makes the half size negative, which swaps the corners while the texture
    // coordinates stay put: the picture comes out mirrored.
    const float half_w = sprite.size.x * scale.x / 2.0f;
    const float half_h = sprite.size.y * scale.y / 2.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Corners clockwise on screen from the top-left, turned counter-clockwise in the world.
    const Vec2 local[4] = {{-half_w, half_h}, {half_w, half_h}, {half_w, -half_h}, {-half_w, -half_h}};
    // World y grows upwards and texture v downwards, so the corner at plus half the height takes v
    // 0.
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color colour = sdl_color(sprite.color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        // Turn first, then move to the centre. At 90 degrees the corner (-1, 1) becomes (-1, -1):
        // the top-left goes to the bottom-left, which is counter-clockwise.
        const engine::Vec3 world{centre.x + local[i].x * c - local[i].y * s, centre.y + local[i].x * s + local[i].y * c, centre.z};
        const Vec2 p = box_.canvas_to_drawable(camera.drawn_to_screen(world));
        vertices[i] = {{p.x, p.y}, colour, {uv[i].x, uv[i].y}};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // With no art, or a name that has no picture, the texture is null and the sprite becomes a
    // plain quad in its colour. The tint travels in the vertices; the alpha is passed along so
    // that the texture's blending can be chosen.
    SDL_RenderGeometry(renderer_, sprite.art.empty() ? nullptr : art_texture(engine, sprite.art, colour.a), vertices, 4, indices, 6);
}

// Every particle of the emitter as a small square of its colour, in one call.
void Renderer::draw_particles(const Camera& camera, const ParticleEmitter& emitter) {
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : emitter.particles()) {
        const float half = emitter.size_of(particle) / 2.0f;
        const SDL_Color colour = sdl_color(emitter.color_of(particle));
        // Indices count from the particle's own first corner: the second particle starts at 4 and
        // adds 4, 5, 6, 4, 6, 7.
        const int first = static_cast<int>(vertices_.size());
        const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
        for (const Vec2& corner : corners) {
            // Particle positions are used as world coordinates as they stand; the emitter object's
            // own position, turn and scale are not applied here.
            const engine::Vec3 world{particle.position.x + corner.x, particle.position.y + corner.y, 0.0f};
            const Vec2 p = box_.canvas_to_drawable(camera.drawn_to_screen(world));
            vertices_.push_back({{p.x, p.y}, colour, {0.0f, 0.0f}});
        }
        for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Renderer::draw_canvas(engine::Engine& engine) {
    // The walk collects the expanded dropdowns and they are drawn after it, so an open list lies
    // over elements that come later in the layout.
    open_lists_.clear();
    const engine::Object* focused = engine.service<ui::KeyboardFocus>().object;
    std::optional<Rect> focus_rect;
    ui::walk_canvas(engine, [&](engine::Object& object, const Rect& rect) {
        draw_element(engine, object, rect);
        // The ring waits until the walk is over, so later elements can't cover it. A focused
        // object the walk doesn't reach gets no ring.
        if (&object == focused) focus_rect = rect;
    });
    if (focus_rect) draw_focus_ring(*focus_rect);
    for (const OpenList& open : open_lists_) draw_open_list(open);
}

void Renderer::draw_focus_ring(const Rect& rect) {
    // A bright frame just outside the control, over whatever lies beside it.
    constexpr float gap = 3.0f;
    constexpr float thickness = 5.0f;
    constexpr Color ring{1.0f, 0.86f, 0.3f, 1.0f};
    // The frame reaches 8 units out on each side: a control at (100, 100) of 200 by 50 gets an
    // outer rectangle at (92, 92) of 216 by 66.
    const Rect outer{rect.x - gap - thickness, rect.y - gap - thickness, rect.width + 2 * (gap + thickness),
                     rect.height + 2 * (gap + thickness)};
    fill_rect({outer.x, outer.y, outer.width, thickness}, ring);
    fill_rect({outer.x, outer.y + outer.height - thickness, outer.width, thickness}, ring);
    // The side strips stop short of the top and bottom ones, so the corners aren't painted twice.
    fill_rect({outer.x, outer.y + thickness, thickness, outer.height - 2 * thickness}, ring);
    fill_rect({outer.x + outer.width - thickness, outer.y + thickness, thickness, outer.height - 2 * thickness}, ring);
}

void Renderer::draw_element(engine::Engine& engine, const engine::Object& object, const Rect& rect) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;  // a part this canvas does without
    const auto* button = object.get<ui::Button>();
    // A button has no picture of its own here: its tint colours the image on the same object.
    if (const auto* image = object.get<ui::Image>()) draw_image(engine, *image, rect, button ? button->tint() : Color{});

    const auto* label = object.get<ui::TextLabel>();
    const auto* field = object.get<ui::TextInput>();
    const auto* list = object.get<ui::Dropdown>();
    // A field's or a list's caption keeps off its edges.
    const float inset = field ? field->text_inset : (list ? list->text_inset : 0.0f);
    const Rect text_rect{rect.x + inset, rect.y, rect.width - 2.0f * inset, rect.height};
    const double now = engine.time().real_time;
    // The marks are drawn in two passes around the text: the selection first, behind the letters,
    // and the caret afterwards, over them.
    if (field && label && field->focused()) draw_field_marks(*field, *label, text_rect, now, true);
    if (label) {
        // Part 0 is the one `shown_text` asks for, so the two must stay the same.
        draw_text(label, 0, label->text, text_rect, label->font_size, label->bold, label->wrap, label->align, label->vertical_align,
                  label->color);
    }
    if (field && label && field->focused()) draw_field_marks(*field, *label, text_rect, now, false);

    if (list) {
        // The arrow matches the caption's colour and size where there is a label, and otherwise
        // uses the list's own item style.
        const Color arrow_color = label ? label->color : list->item_text_color;
        draw_text(list, arrow_part, arrow, text_rect, label ? label->font_size : list->item_font_size, false, false,
                  ui::HorizontalAlign::right, ui::VerticalAlign::middle, arrow_color);
        // The closed control's rectangle is kept, because the rows are placed from it later.
        if (list->expanded()) open_lists_.push_back({list, rect});
    }
}

void Renderer::draw_image(engine::Engine& engine, const ui::Image& image, const Rect& rect, Color tint) {
    Color colour = times(image.color, tint);
    // The fade multiplies the alpha left after tinting: 0.8 with a fade of 0.5 gives 0.4. At zero
    // the image is skipped before its texture is looked up.
    colour.a *= image.fade_alpha();
    if (colour.a <= 0.0f || image.fill_amount <= 0.0f) return;
    const SDL_Color c = sdl_color(colour);
    SDL_Texture* texture = image.sprite.empty() ? nullptr : art_texture(engine, image.sprite, c.a);
    const Rect area = to_drawable(rect);

    // Whole, square-cornered images take the direct route. Rounded or partly filled ones go
    // through the shape cache below.
    if (image.corner_radius <= 0.0f && image.fill_amount >= 1.0f) {
        if (!texture) {
            fill_rect(rect, colour);
            return;
        }
        // The texture is shared by all users of the picture, so colour and alpha are set at every
        // copy; otherwise the previous image's tint would remain.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_FRect target{area.x, area.y, area.width, area.height};
        SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        return;
    }
    // The radius is turned from canvas units into pixels, as the area already was: 20 at a scale
    // of 0.5 is 10.
    shapes_->draw(area, image.corner_radius * box_.scale, image.fill_amount, image.fill_direction, texture, c);
}

void Renderer::fill_rect(const Rect& canvas_rect, Color color) {
    const Rect r = to_drawable(canvas_rect);
    const SDL_Color c = sdl_color(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect target{r.x, r.y, r.width, r.height};
    // An opaque fill covers what is below: written without blending, the same pixels come out
    // faster (the software renderer blends every pixel otherwise).
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &target);
    // Put back because the selection, the caret and the particles count on blending being on.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

namespace {
/// Where text of this size starts inside a rectangle, by its alignment.
Vec2 text_origin(const Rect& area, float width, float height, ui::HorizontalAlign align, ui::VerticalAlign vertical_align) {
    float x = area.x;
    // Left and top alignment need no branch: the area's own corner is the starting value.
    if (align == ui::HorizontalAlign::center) x += (area.width - width) / 2.0f;
    if (align == ui::HorizontalAlign::right) x += area.width - width;
    float y = area.y;
    if (vertical_align == ui::VerticalAlign::middle) y += (area.height - height) / 2.0f;
    if (vertical_align == ui::VerticalAlign::bottom) y += area.height - height;
    // Whole pixels keep the unscaled text sharp. Text 40 wide centred in an area at 10 of width
    // 101 starts at 40.5, rounded to 41.
    return {std::round(x), std::round(y)};
}
}  // namespace

void Renderer::draw_text(const void* owner, int part, std::string_view text, const Rect& rect, float font_size, bool bold, bool wrap,
                         ui::HorizontalAlign align, ui::VerticalAlign vertical_align, Color color) {
    if (text.empty() || color.a <= 0.0f) return;
    const Rect area = to_drawable(rect);
    const SDL_Color c = sdl_color(color);
    // The text is fitted to its rectangle when rendered: cut with an ellipsis, never past it.
    const TextLook look = drawn_look(font_size, box_.scale, area, bold, wrap, align, (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    const TextTexture& rendered = text_->get(owner, part, text, look);
    if (!rendered.texture) return;
    // Alpha is left out of the look and applied to the finished texture, so a fading text asks the
    // cache for the same look in each frame.
    SDL_SetTextureAlphaMod(rendered.texture, c.a);
    const float w = static_cast<float>(rendered.width);
    const float h = static_cast<float>(rendered.height);
    const Vec2 at = text_origin(area, w, h, align, vertical_align);
    // The copy keeps the texture's own size, since the look was already worked out in drawable
    // pixels.
    const SDL_FRect target{at.x, at.y, w, h};
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &target);
}

void Renderer::draw_field_marks(const ui::TextInput& field, const ui::TextLabel& label, const Rect& rect, double real_time,
                                bool selection) {
    // Measuring is done in drawable pixels with a font scaled like the text: size 24 at a scale of
    // 0.5 asks for 12.
    TTF_Font* font = fonts_->get(static_cast<int>(std::lround(label.font_size * box_.scale)), label.bold);
    if (!font) return;
    auto width_of = [&](std::size_t bytes) {
        int w = 0;
        // Caret and anchor are byte offsets into UTF-8 text, so they must lie between characters;
        // an é takes two bytes. Nothing is measured for offset 0, which is simply width 0.
        if (bytes > 0) TTF_SizeUTF8(font, field.text().substr(0, bytes).c_str(), &w, nullptr);
        return static_cast<float>(w);
    };
    const float full = width_of(field.text().size());
    const float height = static_cast<float>(TTF_FontHeight(font));
    // The same origin rule as for the text itself, with the full text's width, so the marks also
    // follow centred and right-aligned fields.
    const Vec2 at = text_origin(to_drawable(rect), full, height, label.align, label.vertical_align);
    const float caret_x = at.x + width_of(field.caret());
    SDL_FRect mark{};
    Color colour = field.caret_color;
    if (selection) {
        if (!field.has_selection()) return;
        const float anchor_x = at.x + width_of(field.anchor());
        // The anchor may lie on either side of the caret, depending on which way the selection was
        // made, so the left edge is the smaller of the two.
        mark = {std::min(caret_x, anchor_x), at.y, std::fabs(caret_x - anchor_x), height};
        colour = field.selection_color;
    } else {
        // Shown in the first half of each second: at 12.3 it is visible, at 12.7 it is not.
        if (std::fmod(real_time, 1.0) >= 0.5) return;  // the caret blinks
        // Two canvas units wide but at least one pixel, so that it doesn't vanish in a small
        // window: a scale of 0.3 gives 0.6, raised to 1.
        mark = {caret_x, at.y, std::max(1.0f, 2.0f * box_.scale), height};
    }
    const SDL_Color c = sdl_color(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &mark);
}

void Renderer::draw_open_list(const OpenList& open) {
    const ui::Dropdown& list = *open.list;
    for (int i = 0; i < static_cast<int>(list.options.size()); ++i) {
        const Rect row = list.item_rect(open.rect, i);
        fill_rect(row, i == list.value() ? list.chosen_color : list.list_color);
        const Rect text_area{row.x + list.text_inset, row.y, row.width - 2.0f * list.text_inset, row.height};
        // Row 0 has part 2, row 1 part 3 and so on, following the arrow's part.
        draw_text(&list, arrow_part + 1 + i, list.options[static_cast<std::size_t>(i)], text_area, list.item_font_size, false, false,
                  ui::HorizontalAlign::left, ui::VerticalAlign::middle, list.item_text_color);
    }
}

void Renderer::draw_gui(engine::Engine& engine) {
    const ui::Gui& gui = engine.service<ui::Gui>();
    int part = 0;
    for (const ui::GuiLabel& label : gui.labels()) {
        // The part is the label's position in the list, the index `shown_gui_text` takes. It
        // advances for empty labels too, so the numbers stay in step.
        draw_text(&gui, part++, label.text, label.rect, label.style.font_size, label.style.bold, label.style.wrap, label.style.align,
                  label.style.vertical_align, label.color);
    }
}

void Renderer::capture(engine::Engine& engine) {
    auto& captures = engine.service<FrameCapture>();
    if (!captures.pending()) return;
    // Only the canvas is read, so the black bars are not in the picture.
    const Rect viewport = to_drawable(ui::canvas_area(canvas_));
    const SDL_Rect area{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                        static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))};
    // Three bytes per pixel with no padding between rows, which the row length passed below has to
    // match: 100 by 50 pixels take 15000 bytes.
    RgbImage image{area.w, area.h, std::vector<std::uint8_t>(static_cast<std::size_t>(area.w) * area.h * 3)};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, image.rgb.data(), area.w * 3) != 0) {
        log::error("Cannot capture the screen: {}", SDL_GetError());
        image = {};
    }
    // The callbacks run after a failed read as well, with an empty image, so those waiting must be
    // ready for one.
    for (const auto& done : captures.take()) done(image);
}

void Renderer::forget_changed_art(engine::Engine& engine) {
    auto& art = engine.service<Art>();
    if (!art.has_changes()) return;
    for (const std::string& name : art.take_changed()) {
        const auto found = art_.find(name);
        // Art that changed before it was ever drawn has no texture to drop. For the rest, the next
        // lookup runs the painter again.
        if (found == art_.end()) continue;
        // The map entry holds a plain pointer, so the texture has to be destroyed before the entry
        // is erased.
        SDL_DestroyTexture(found->second.texture);
        art_.erase(found);
    }
}

SDL_Texture* Renderer::art_texture(engine::Engine& engine, std::string_view name, std::uint8_t alpha) {
    auto found = art_.find(name);
    if (found == art_.end()) {
        const Art::Painter* painter = engine.service<Art>().find(name);
        // Nothing is stored for an unknown name, so a picture added to the art later is found at
        // the next draw.
        if (!painter) return nullptr;
        const PixelImage pixels = (*painter)();
        SDL_Texture* texture = texture_from_pixels(renderer_, pixels, texture_format_);
        if (!texture) {
            log::error("Cannot make the picture \"{}\": {}", name, SDL_GetError());
            return nullptr;
        }
        // Pictures are scaled and turned (a spinning ball): sample them smoothly.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // Whether all pixels are opaque is worked out while they are still at hand; they are gone
        // once this block ends.
        found = art_.emplace(std::string(name), ArtTexture{texture, every_pixel_opaque(pixels)}).first;
    }
    // Set at every lookup and not just at creation, because one picture may be drawn solid in one
    // place and faded in another. The returned texture belongs to the map and lasts until its art
    // changes or the renderer goes.
    blend_unless_covering(found->second.texture, found->second.opaque, alpha);
    return found->second.texture;
}

}  // namespace platform::render
