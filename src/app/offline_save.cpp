/*
 * Opens the SQLite save of a folder, stores one integer in it and reports whether saving worked.
 */
#include "app/offline_save.hpp"

#include <memory>

#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace app {

bool skip_connection_check(const std::filesystem::path& data_folder) {
    // Comes first: SQLite creates a missing file, but not its folder.
    std::filesystem::create_directories(data_folder);
    platform::store::Store save(
        std::make_unique<platform::store::SqliteBackend>(data_folder / platform::store::SqliteBackend::file_name));
    save.set_int(state::keys::ads, 1);
    return save.save();
}

}  // namespace app
