#include "platform/render/fonts.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log/log.hpp"

namespace platform::render {
namespace {

/// The file fontconfig picks for a pattern such as "DejaVu Sans:bold".
std::filesystem::path find_font(const char* pattern_text) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    if (!FcInit()) {
        TTF_Quit();
        throw std::runtime_error("cannot start fontconfig");
    }
    regular_ = find_font("DejaVu Sans:style=Book");
    bold_ = find_font("DejaVu Sans:style=Bold");
    if (regular_.empty()) {
        FcFini();
        TTF_Quit();
        throw std::runtime_error("no font found for DejaVu Sans (install fonts-dejavu-core)");
    }
    if (regular_.filename().string().find("DejaVuSans") == std::string::npos) {
        log::warning("DejaVu Sans is not installed; drawing text with {}", regular_.string());
    }
    if (bold_.empty()) bold_ = regular_;
}

Fonts::~Fonts() {
    close_all();
    TTF_Quit();
    FcFini();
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
    open_[key] = font;
    return font;
}

}  // namespace platform::render
