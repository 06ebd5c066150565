#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/full_screen.hpp"

namespace app {

/// The window as it was last closed: its place as a window, and whether it was full screen.
struct WindowMemory {
    platform::render::WindowPlace place;
    bool fullscreen = false;
    bool operator==(const WindowMemory&) const = default;
};

/// "window.conf" in that folder (the config folder of the run).
std::filesystem::path window_memory_file(const std::filesystem::path& config_folder);

/// The remembered window in `file`: nothing when there is no file (the first start), or it is
/// damaged or cannot be read, a link there being refused (a warning names the file; the window
/// then opens as on a first start).
std::optional<WindowMemory> read_window_memory(const std::filesystem::path& file);
/// Keeps the window for the next start, its folder made when missing: written aside and renamed
/// over the old file (`files::replace_file`, so a link there is replaced, never written through);
/// false (a warning says why) when it cannot be written.
bool write_window_memory(const std::filesystem::path& file, const WindowMemory& memory);

/// The text of a window memory file, and the memory in such a text (nothing if it is not one).
std::string window_memory_text(const WindowMemory& memory);
std::optional<WindowMemory> parse_window_memory(const std::string& text);

}  // namespace app
