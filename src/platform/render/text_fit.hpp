#pragma once

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

/// The text as a label can draw it: valid UTF-8, with each invalid byte shown as U+FFFD and the
/// control characters dropped; a line break stays only where the text wraps (`keep_line_breaks`).
std::string printable_text(std::string_view text, bool keep_line_breaks);

/// What of printable text fits `width` × `height` pixels in this font: one line, or lines
/// broken at spaces (and inside words too long for a line) when `wrap`. Text that does not fit
/// is cut at a whole character and ends in "…". A size of 0 leaves that direction unbounded;
/// a one-line label ignores its height.
std::string fit_text(TTF_Font* font, std::string_view printable, int width, int height, bool wrap);

}  // namespace platform::render
