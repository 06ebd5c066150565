#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

/// DejaVu Sans, regular and bold, found through fontconfig and opened at each pixel size
/// asked for (kept open for the renderer's life).
class Fonts {
public:
    Fonts();  ///< throws std::runtime_error when SDL_ttf or the font is unavailable
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The font at this pixel size (at least 1); null when it cannot be opened.
    TTF_Font* get(int pixel_size, bool bold);

private:
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace platform::render
