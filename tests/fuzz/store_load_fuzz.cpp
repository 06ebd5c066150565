// Puts arbitrary bytes where the save lives and opens the store on it, as the game does at
// start: the file is loaded or moved aside, and a save afterwards either lands or fails cleanly.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/log/log.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"

namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, on a memory file system when there is one: the store syncs
/// every save, which on a disk would cost more than the run itself.
const fs::path& work_folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("parador-store-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void empty_folder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::log::Log quiet({.to_stderr = false});
    const fs::path& folder = work_folder();
    empty_folder(folder);
    const fs::path file = folder / platform::store::SqliteBackend::file_name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::store::Store store(std::make_unique<platform::store::SqliteBackend>(file));
        (void)store.get_string("Equipa_selecionada_nome");
        store.set_int("TimesLaunched", 1);
        (void)store.save();
    }
    empty_folder(folder);
    return 0;
}
