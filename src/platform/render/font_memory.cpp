/*
 * Caches the answer of a font lookup in a small text file. A recalled answer must pass the checks
 * in recalled_fonts; otherwise the lookup runs and its result overwrites the file. Failing to read
 * or write the file does not fail the call.
 */
#include "platform/render/font_memory.hpp"

#include <optional>
#include <string>
#include <system_error>

#include "platform/files/own_files.hpp"
#include "platform/log/log.hpp"

namespace platform::render {
namespace {

namespace fs = std::filesystem;

bool is_font_file(const fs::path& file) {
    std::error_code error;
    return file.is_absolute() && fs::is_regular_file(file, error);
}

/// The two files the memory names, when it holds two lines naming fonts that are still there.
std::optional<FontFiles> recalled_fonts(const fs::path& memory) {
    std::string problem;
    const std::optional<std::string> text = files::read_file(memory, problem);
    if (!text) return std::nullopt;
    const std::size_t first_end = text->find('\n');
    if (first_end == std::string::npos || text->back() != '\n') return std::nullopt;
    // The length leaves out both line breaks: "a\nb\n" has size 4 and first_end 1, so one
    // character is taken. With a single line the second path comes out empty and fails the
    // absolute-path check below.
    FontFiles files{text->substr(0, first_end), text->substr(first_end + 1, text->size() - first_end - 2)};
    if (!is_font_file(files.regular) || !is_font_file(files.bold)) return std::nullopt;
    return files;
}

}  // namespace

FontFiles remembered_font_files(const fs::path& memory, const std::function<FontFiles()>& find) {
    if (memory.empty()) return find();
    if (std::optional<FontFiles> recalled = recalled_fonts(memory)) return *recalled;
    FontFiles found = find();
    // A failed lookup is not stored, so the next start searches again.
    if (found.regular.empty()) return found;
    std::error_code error;
    fs::create_directories(memory.parent_path(), error);
    std::string problem;
    if (!files::replace_file(memory, found.regular.string() + '\n' + found.bold.string() + '\n', problem)) {
        log::debug("The font files are looked up again next time: {}", problem);
    }
    return found;
}

}  // namespace platform::render
