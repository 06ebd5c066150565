#pragma once

#include <filesystem>

namespace platform::render {

/// The files of DejaVu Sans the game draws its text with.
struct FontFiles {
    std::filesystem::path regular;  ///< empty when none is found
    std::filesystem::path bold;     ///< the regular one when there is no bold
};

/// Where DejaVu Sans is: on the desktop what fontconfig picks, in the page the files packed with it.
/// Throws std::runtime_error when the lookup itself cannot start.
FontFiles find_font_files();

}  // namespace platform::render
