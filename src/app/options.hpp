#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

/// What the command line asked for.
struct Options {
    std::filesystem::path data_dir;  ///< empty: the player's data folder
    bool headless = false;
    bool fullscreen = false;         ///< start in full screen (--fullscreen)
    bool windowed = false;           ///< start in a window (--windowed); neither: as the window was left
    bool verbose = false;            ///< debug lines on the terminal too
    bool landscape = false;          ///< the landscape canvas headless; a first window opens wide
    std::optional<std::uint32_t> seed;
    std::filesystem::path script;    ///< empty: no script
    std::optional<int> autoplay;     ///< league rounds to play with the computer's keeper
    bool dev_server = false;         ///< start the loopback dev server in a headless run too (dev builds)
    bool exit_after_first_frame = false;  ///< present one frame, say so on stdout, exit (start-up timing)
};

/// The most league rounds one --autoplay may play.
inline constexpr int max_autoplay_rounds = 100000;

/// What --exit-after-first-frame prints on stdout once the first frame is presented.
inline constexpr const char* first_frame_line = "first frame presented";

/// Exit codes of the program.
inline constexpr int exit_ok = 0;
inline constexpr int exit_failed = 1;  ///< a script expectation failed, or autoplay could not go on
inline constexpr int exit_usage = 2;   ///< bad options, a bad script line, an unusable data folder

/// Parses the command line. Returns the options, or the exit code to leave with after
/// `--help`, `--version` or a usage error (already printed).
std::variant<Options, int> parse_command_line(int argc, char** argv);

/// The manual page (roff, section 6), written from the same option list as `--help`.
std::string manual_page();

}  // namespace app
