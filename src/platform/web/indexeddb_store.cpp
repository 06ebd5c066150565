#include "platform/web/indexeddb_store.hpp"

#include <emscripten.h>

namespace platform::store {

// The page's script (shell/pre.js) defines the copy: one at a time, the last asked for always made.
// clang-format off
EM_JS(void, copy_kept_folder, (), { Module.paradorKeep(); });
// clang-format on

void copy_to_indexeddb() { copy_kept_folder(); }

bool IndexedDbBackend::write(const std::vector<std::pair<std::string_view, const Value*>>& changes) {
    const bool written = file_->write(changes);
    if (written) copy_to_indexeddb();
    return written;
}

}  // namespace platform::store
