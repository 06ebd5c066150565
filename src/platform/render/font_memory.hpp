#pragma once

#include <filesystem>
#include <functional>

#include "platform/render/font_files.hpp"

namespace platform::render {

/// The font files `find` answers, remembered in the file `memory` (two lines: the regular file,
/// the bold one) so that later starts skip the lookup: fontconfig reads its whole configuration
/// and every font cache to answer. The remembered answer holds while both files are still
/// regular files; otherwise `find` answers again and that is remembered. An empty `memory`
/// always asks `find`. A memory that cannot be written only costs the next start the lookup.
FontFiles remembered_font_files(const std::filesystem::path& memory, const std::function<FontFiles()>& find);

}  // namespace platform::render
