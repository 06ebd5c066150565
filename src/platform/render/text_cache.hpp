#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

class Fonts;

/// What a piece of text looks like once rendered (its alpha is applied when it is drawn: text
/// in its own colour copies faster than white text tinted at each copy).
struct TextLook {
    int pixel_size = 16;
    bool bold = false;
    bool wrap = false;  ///< lines broken to the width; otherwise one line
    int width = 0;      ///< pixels the text may take; 0: unbounded
    int height = 0;     ///< pixels wrapped lines may take; 0: unbounded
    ui::HorizontalAlign align = ui::HorizontalAlign::left;
    std::uint32_t rgb = 0xFFFFFF;  ///< the colour, 0xRRGGBB
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

/// The look of text `font_size` canvas pixels high drawn into `area` (drawable pixels) at
/// `scale` drawable pixels per canvas pixel: how the renderer sizes every label, so a check of
/// what fits at some window size measures what is drawn there.
TextLook drawn_look(float font_size, float scale, const ui::Rect& area, bool bold, bool wrap, ui::HorizontalAlign align,
                    std::uint32_t rgb = 0xFFFFFF);

struct TextTexture {
    SDL_Texture* texture = nullptr;  ///< the text in its look's colour; null for empty text
    int width = 0;
    int height = 0;
};

/// Rendered text kept from frame to frame: each drawer (a label, a list row …) owns a slot,
/// re-rendered only when its text or look changes. Slots nobody drew for a while are freed.
/// Rendering makes the text printable and fits it to the look's box (see text_fit.hpp), so the
/// texture never reaches past the box, whatever the text.
class TextCache {
public:
    /// Textures are made in `texture_format` (the renderer's preferred one).
    TextCache(SDL_Renderer* renderer, Fonts& fonts, std::uint32_t texture_format)
        : renderer_(renderer), fonts_(fonts), format_(texture_format) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of `text` for the slot of (`owner`, `part`).
    const TextTexture& get(const void* owner, int part, std::string_view text, const TextLook& look);
    /// Frees the slots not used in the last frames; call once a frame.
    void end_frame();
    /// The text the slot of (`owner`, `part`) last drew, as fitted (empty when it drew none).
    std::string_view shown(const void* owner, int part) const;
    void clear();

private:
    struct Slot {
        std::string text;
        TextLook look;
        std::string shown;  ///< the text as fitted and drawn
        TextTexture rendered;
        std::uint64_t used = 0;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<const void*, int>& key) const noexcept {
            return std::hash<const void*>{}(key.first) ^ (static_cast<std::size_t>(key.second) * 0x9E3779B97F4A7C15ull);
        }
    };
    void render(Slot& slot);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::uint32_t format_;
    std::unordered_map<std::pair<const void*, int>, Slot, KeyHash> slots_;
    std::uint64_t frame_ = 1;
};

}  // namespace platform::render
