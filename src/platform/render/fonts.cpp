/*
 * Owns the SDL_ttf session and a cache of open fonts keyed by pixel size and weight. The
 * constructor settles the two file paths, get opens fonts on demand, and the destructor closes
 * them before TTF_Quit.
 */
#include "platform/render/fonts.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log/log.hpp"
#include "platform/render/font_memory.hpp"

namespace platform::render {

Fonts::Fonts(const std::filesystem::path& memory) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    FontFiles files;
    try {
        files = remembered_font_files(memory, find_font_files);
    } catch (...) {
        // The destructor does not run when a constructor throws, so SDL_ttf is shut down by hand
        // here and below.
        TTF_Quit();
        throw;
    }
    if (files.regular.empty()) {
        TTF_Quit();
        throw std::runtime_error("no font found for DejaVu Sans (install fonts-dejavu-core)");
    }
    regular_ = std::move(files.regular);
    bold_ = std::move(files.bold);
}

Fonts::~Fonts() {
    close_all();
    TTF_Quit();
}

void Fonts::close_all() {
    for (auto& [key, font] : open_) {
        if (font) TTF_CloseFont(font);
    }
    open_.clear();
}

TTF_Font* Fonts::get(int pixel_size, bool bold) {
    pixel_size = std::max(1, pixel_size);
    const auto key = std::make_pair(pixel_size, bold);
    if (auto found = open_.find(key); found != open_.end()) return found->second;
    // Resizing the window asks for ever new sizes; each open font holds its file open.
    if (open_.size() >= max_open_fonts) close_all();
    TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixel_size);
    if (!font) log::error("Cannot open the font {}: {}", (bold ? bold_ : regular_).string(), TTF_GetError());
    // A null is stored too, so a failed open is not retried or logged again until the cache is
    // emptied.
    open_[key] = font;
    return font;
}

}  // namespace platform::render
