/*
 * Asks fontconfig for the regular and bold font files, with both lookups made between FcInit and
 * FcFini. A missing bold falls back to the regular file, and a missing regular leaves its path
 * empty for the caller to handle.
 */
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

#include "platform/log/log.hpp"
#include "platform/render/font_files.hpp"

namespace platform::render {
namespace {

/// The file fontconfig picks for a pattern such as "DejaVu Sans:bold".
std::filesystem::path find_font(const char* pattern_text) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    // The string belongs to the matched pattern, so it is copied into the path before that pattern
    // is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

FontFiles find_font_files() {
    if (!FcInit()) throw std::runtime_error("cannot start fontconfig");
    FontFiles files{find_font("DejaVu Sans:style=Book"), find_font("DejaVu Sans:style=Bold")};
    FcFini();
    // Fontconfig answers with its closest match, so a found file may be another font; it is still
    // used, with a warning.
    if (!files.regular.empty() && files.regular.filename().string().find("DejaVuSans") == std::string::npos) {
        log::warning("DejaVu Sans is not installed; drawing text with {}", files.regular.string());
    }
    if (files.bold.empty()) files.bold = files.regular;
    return files;
}

}  // namespace platform::render
