#pragma once

#include <filesystem>
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

/// DejaVu Sans, regular and bold (`find_font_files`, remembered in the file `memory` when one is
/// given), opened at each pixel size asked for (a few dozen sizes are kept open; rendered text
/// does not need its font).
class Fonts {
public:
    /// Throws std::runtime_error when SDL_ttf or the font is unavailable.
    explicit Fonts(const std::filesystem::path& memory = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The font at this pixel size (at least 1); null when it cannot be opened.
    TTF_Font* get(int pixel_size, bool bold);

private:
    static constexpr std::size_t max_open_fonts = 24;
    void close_all();

    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace platform::render
