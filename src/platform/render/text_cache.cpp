/*
 * Keeps one texture per pair of owner and part, and compares the stored text and look at each
 * request to decide whether it still serves. When it does not, the text is made printable, fitted
 * to its box, drawn by SDL_ttf and uploaded. Each request stamps its slot with the frame number
 * that end_frame advances, and a periodic sweep frees slots by the age of that stamp.
 */
#include "platform/render/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/text_fit.hpp"
#include "platform/render/texture_upload.hpp"

namespace platform::render {
namespace {
constexpr std::uint64_t frames_kept_unused = 120;

int ttf_align(ui::HorizontalAlign align) {
    switch (align) {
        case ui::HorizontalAlign::left: return TTF_WRAPPED_ALIGN_LEFT;
        case ui::HorizontalAlign::center: return TTF_WRAPPED_ALIGN_CENTER;
        case ui::HorizontalAlign::right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

TextLook drawn_look(float font_size, float scale, const ui::Rect& area, bool bold, bool wrap, ui::HorizontalAlign align,
                    std::uint32_t rgb) {
    // The font size is rounded but the box is cut down to whole pixels: 15 at scale 1.5 gives 23,
    // a width of 100.9 gives 100. At least 1, because 0 would mean unbounded.
    return {.pixel_size = static_cast<int>(std::lround(font_size * scale)),
            .bold = bold,
            .wrap = wrap,
            .width = std::max(1, static_cast<int>(area.width)),
            .height = std::max(1, static_cast<int>(area.height)),
            .align = align,
            .rgb = rgb};
}

TextCache::~TextCache() { clear(); }

const TextTexture& TextCache::get(const void* owner, int part, std::string_view text, const TextLook& look) {
    // The owner's address serves only as an identity. Two texts requested under the same owner and
    // part would replace each other at every call.
    auto [it, fresh] = slots_.try_emplace({owner, part});
    Slot& slot = it->second;
    slot.used = frame_;
    if (fresh || slot.look != look || slot.text != text) {
        // Stored before rendering, so a text that fails is not tried and logged again each frame,
        // only after a change.
        slot.text.assign(text);
        slot.look = look;
        render(slot);
    }
    // The reference survives other slots being added, but not this slot being swept or cleared.
    return slot.rendered;
}

void TextCache::render(Slot& slot) {
    // The old texture goes first, so every early return below leaves an empty result rather than
    // the previous text.
    if (slot.rendered.texture) SDL_DestroyTexture(slot.rendered.texture);
    slot.rendered = {};
    slot.shown.clear();
    if (slot.text.empty()) return;
    TTF_Font* font = fonts_.get(slot.look.pixel_size, slot.look.bold);
    if (!font) return;
    slot.shown = fit_text(font, printable_text(slot.text, slot.look.wrap), slot.look.width, slot.look.height, slot.look.wrap);
    if (slot.shown.empty()) return;
    const SDL_Color colour{static_cast<Uint8>(slot.look.rgb >> 16), static_cast<Uint8>(slot.look.rgb >> 8), static_cast<Uint8>(slot.look.rgb), 255};
    SDL_Surface* surface = nullptr;
    if (slot.look.wrap) {
        // Alignment is a setting of the font, not an argument of the render call, so it is set
        // before each wrapped render.
        TTF_SetFontWrappedAlign(font, ttf_align(slot.look.align));
        // The lines are already broken to the width: 0 breaks them at their line breaks only, so
        // SDL_ttf, which measures a line otherwise, never breaks one of them again.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, slot.shown.c_str(), colour, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, slot.shown.c_str(), colour);
    }
    if (!surface) {
        log::error("Cannot draw the text \"{}\": {}", slot.shown, TTF_GetError());
        return;
    }
    // SDL_ttf's blended text is ARGB8888, the usual preferred format: then nothing is converted.
    slot.rendered.texture = texture_from_surface(renderer_, surface, format_);
    slot.rendered.width = surface->w;
    slot.rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (!slot.rendered.texture) log::error("Cannot make the text \"{}\": {}", slot.shown, SDL_GetError());
}

// The view points into the slot and lasts until that is rendered again or freed. Asking does not
// count as use.
std::string_view TextCache::shown(const void* owner, int part) const {
    const auto found = slots_.find({owner, part});
    return found == slots_.end() ? std::string_view{} : std::string_view(found->second.shown);
}

void TextCache::end_frame() {
    ++frame_;
    if (frame_ % frames_kept_unused != 0) return;
    for (auto it = slots_.begin(); it != slots_.end();) {
        // Sweeps come every 120 frames: a slot last used in frame 1 is 119 old at frame 120 and
        // stays, then goes at frame 240.
        if (frame_ - it->second.used > frames_kept_unused) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::clear() {
    for (auto& [key, slot] : slots_) {
        if (slot.rendered.texture) SDL_DestroyTexture(slot.rendered.texture);
    }
    slots_.clear();
}

}  // namespace platform::render
