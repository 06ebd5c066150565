#include "app/data_folder.hpp"

#include <SDL.h>

#include <system_error>

namespace app {

std::optional<std::filesystem::path> prepare_data_folder(const std::filesystem::path& requested, std::string& problem) {
    std::filesystem::path folder = requested;
    if (folder.empty()) {
        char* pref = SDL_GetPrefPath("", "parador");
        if (!pref) {
            problem = std::string("cannot find the data folder: ") + SDL_GetError();
            return std::nullopt;
        }
        folder = pref;
        SDL_free(pref);
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        problem = "cannot create the data folder " + folder.string() + (error ? ": " + error.message() : "");
        return std::nullopt;
    }
    return folder;
}

}  // namespace app
