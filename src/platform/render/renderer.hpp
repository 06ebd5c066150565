#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/system.hpp"
#include "platform/render/art.hpp"
#include "platform/render/full_screen.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/ui/layout_rect.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace platform::ui {
class Dropdown;
class Gui;
class Image;
class TextInput;
class TextLabel;
}  // namespace platform::ui

namespace platform::render {

class Camera;
class Fonts;
class ParticleEmitter;
class ShapeCache;
class Sprite;

/// How the game is shown: a resizable window, the whole screen, or SDL's `offscreen` video
/// driver (nothing shown; the same drawing, so screenshots are real).
enum class DisplayMode { windowed, fullscreen, offscreen };

/// Which frames are drawn: all of them, or (where nobody looks, headless) only those whose
/// pixels are asked for: a screenshot's frame and one asked for with `draw_next_frame`.
enum class Drawing { every_frame, when_asked };

/// How the window opens: where (clamped onto the displays there are; none: centred at a size
/// that fits the desktop) and with which icon (none: the system's own).
struct WindowStart {
    std::optional<WindowPlace> place;
    PixelImage icon;
    /// Offscreen, the canvas drawn; in a window, the shape of a first window (none: the
    /// display's own, so a wide display opens a landscape window).
    std::optional<engine::Orientation> orientation;
    /// The file that remembers where the fonts are (none: looked up at each start).
    std::filesystem::path font_memory;
};

/// The SDL renderer, an engine system. Each frame it clears to the main camera's background,
/// draws the sprites in world space through that camera, then the interface in layout order
/// on the current screen's canvas (letterboxed into the window at the drawable's full resolution, so
/// text stays sharp on hi-DPI screens), then the immediate-mode labels; it serves screenshot
/// requests and presents. F11 switches between window and full screen (not offscreen).
class Renderer final : public engine::System {
public:
    /// Throws std::runtime_error when SDL video fails.
    explicit Renderer(DisplayMode mode, const WindowStart& start = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void on_input(engine::Engine& engine) override;
    void on_render(engine::Engine& engine) override;
    void on_present(engine::Engine& engine) override;

    /// Where the canvas sits in the window now.
    const Letterbox& letterbox() const { return box_; }
    /// The canvas the window asks for: its shape, or offscreen the one it was made for.
    engine::Orientation orientation() const;
    void refresh_letterbox();
    void set_fullscreen(bool fullscreen);
    bool fullscreen() const;
    /// The window's place as a window (in full screen: where it goes back to).
    WindowPlace windowed_place() const { return full_screen_->windowed_place(); }
    /// SDL's video driver and renderer, as they name themselves.
    const std::string& video_driver() const { return video_driver_; }
    const std::string& renderer_name() const { return renderer_name_; }
    /// True when presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    void set_drawing(Drawing drawing) { drawing_ = drawing; }
    /// Draws and presents the next frame whatever `set_drawing` says.
    void draw_next_frame() { asked_ = true; }
    /// What the label showed when last drawn: its text made printable and fitted to its rectangle.
    std::string_view shown_text(const ui::TextLabel& label) const { return text_->shown(&label, 0); }
    /// The same for the immediate-mode label drawn `index`-th in the last frame.
    std::string_view shown_gui_text(const ui::Gui& gui, int index) const { return text_->shown(&gui, index); }

private:
    struct OpenList {
        const ui::Dropdown* list;
        ui::Rect rect;
    };

    /// A picture's texture and whether it covers what lies under it, worked out once at upload.
    struct ArtTexture {
        SDL_Texture* texture;
        bool opaque;
    };

    /// Something drawn in the world: a sprite or an emitter's particles, in its layer and order.
    struct WorldItem {
        const engine::Object* object;
        const Sprite* sprite;
        const ParticleEmitter* emitter;
        int layer;
        int order;
    };

    void draw_world(engine::Engine& engine);
    void draw_sprite(engine::Engine& engine, const Camera& camera, const engine::Object& object, const Sprite& sprite);
    void draw_particles(const Camera& camera, const ParticleEmitter& emitter);
    void draw_canvas(engine::Engine& engine);
    void draw_element(engine::Engine& engine, const engine::Object& object, const ui::Rect& rect);
    /// The keyboard focus's frame around a control.
    void draw_focus_ring(const ui::Rect& rect);
    void draw_image(engine::Engine& engine, const ui::Image& image, const ui::Rect& rect, engine::Color tint);
    void draw_text(const void* owner, int part, std::string_view text, const ui::Rect& rect, float font_size, bool bold, bool wrap,
                   ui::HorizontalAlign align, ui::VerticalAlign vertical_align, engine::Color color);
    void draw_field_marks(const ui::TextInput& field, const ui::TextLabel& label, const ui::Rect& rect, double real_time, bool selection);
    void draw_open_list(const OpenList& open);
    void draw_gui(engine::Engine& engine);
    void capture(engine::Engine& engine);
    void fill_rect(const ui::Rect& canvas_rect, engine::Color color);
    /// Drops the textures of pictures replaced or removed in the art since the last frame.
    void forget_changed_art(engine::Engine& engine);
    /// The named picture's texture (made the first time), set to be drawn next at `alpha`; null
    /// for a name no art has.
    SDL_Texture* art_texture(engine::Engine& engine, std::string_view name, std::uint8_t alpha);
    ui::Rect to_drawable(const ui::Rect& canvas) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    std::uint32_t texture_format_ = 0;  ///< every texture's, the renderer's preferred
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<ShapeCache> shapes_;
    std::unique_ptr<WindowControls> window_controls_;
    std::unique_ptr<FullScreen> full_screen_;
    Letterbox box_;
    engine::Vec2 canvas_;  ///< the canvas drawn, the current screen's
    engine::Orientation offscreen_orientation_ = engine::Orientation::portrait;
    bool offscreen_;
    bool vsync_ = false;
    Drawing drawing_ = Drawing::every_frame;
    bool asked_ = false;        ///< the next frame is drawn, asked or not
    bool drawing_now_ = false;  ///< this frame is being drawn
    std::string video_driver_;
    std::string renderer_name_;
    std::map<std::string, ArtTexture, std::less<>> art_;
    std::vector<OpenList> open_lists_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<WorldItem> world_items_;
};

}  // namespace platform::render
