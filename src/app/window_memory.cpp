/*
 * Turns the window's place and full-screen flag into short key=value text and back, and carries
 * that text to and from a file. Reading passes the file's text to the parser, which gives back
 * either a complete memory or nothing, so a caller has one case to handle for a missing,
 * unreadable or damaged file. Writing builds the text first and hands it over whole. The writer
 * and the parser share the five key names and the words true and false, so a change to one needs
 * the same change in the other.
 */
#include "app/window_memory.hpp"

#include <charconv>
#include <map>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/files/own_files.hpp"
#include "platform/log/log.hpp"

namespace app {
namespace {

/// Coordinates beyond any desktop are taken for damage.
constexpr int coordinate_limit = 1'000'000;

std::optional<int> setting_number(const std::map<std::string, std::string>& values, const std::string& key, int low) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that is no digit, so the end is compared too:
    // "800px" would otherwise pass as 800. A number too big for an int comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > coordinate_limit) return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path window_memory_file(const std::filesystem::path& config_folder) { return config_folder / "window.conf"; }

std::string window_memory_text(const WindowMemory& memory) {
    const auto& p = memory.place;
    return fmt::format("# PARADOR's window as it was last closed (deleting this file is harmless)\n"
                       "x={}\ny={}\nwidth={}\nheight={}\nfullscreen={}\n",
                       p.x, p.y, p.width, p.height, memory.fullscreen ? "true" : "false");
}

std::optional<WindowMemory> parse_window_memory(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        // A repeated key keeps its last value, and an unknown key is stored but never looked up.
        // Spaces round the '=' stay in the key or value, so "x = 5" does not count as x.
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    const auto x = setting_number(values, "x", -coordinate_limit);
    const auto y = setting_number(values, "y", -coordinate_limit);
    const auto width = setting_number(values, "width", 1);
    const auto height = setting_number(values, "height", 1);
    const auto fullscreen = values.find("fullscreen");
    // All five settings or none: a width without its height gives nothing rather than a
    // half-filled place.
    if (!x || !y || !width || !height || fullscreen == values.end() ||
        (fullscreen->second != "true" && fullscreen->second != "false")) {
        return std::nullopt;
    }
    return WindowMemory{{*x, *y, *width, *height}, fullscreen->second == "true"};
}

std::optional<WindowMemory> read_window_memory(const std::filesystem::path& file) {
    std::string problem;
    const auto text = platform::files::read_file(file, problem);
    if (!problem.empty()) {
        platform::log::warning("The window settings in {} cannot be read ({}); the window opens at its first size (they are rewritten on exit)",
                               file.string(), problem);
    }
    // Without a text there is nothing to parse; when no problem was reported either, this return
    // is silent.
    if (!text) return std::nullopt;
    auto memory = parse_window_memory(*text);
    if (!memory) {
        platform::log::warning("The window settings in {} are damaged; the window opens at its first size (they are rewritten on exit)",
                               file.string());
    }
    return memory;
}

bool write_window_memory(const std::filesystem::path& file, const WindowMemory& memory) {
    std::error_code error;
    // The error code keeps this call from throwing on a file system error; its value is not read,
    // and the result rests on the replacement below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::string problem;
    if (!platform::files::replace_file(file, window_memory_text(memory), problem)) {
        platform::log::warning("Cannot keep the window's place in {} ({}); it opens at its first size next time (check that folder can be written)",
                               file.string(), problem);
        return false;
    }
    return true;
}

}  // namespace app
