#include "platform/render/font_files.hpp"

namespace platform::render {

// The page's data file holds DejaVu Sans at these paths (cmake/web.cmake packs them).
FontFiles find_font_files() { return {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"}; }

}  // namespace platform::render
