#pragma once

#include <memory>

#include "platform/store/store.hpp"

namespace platform::store {

/// The page's save: another backend (the SQLite file, in a folder the page keeps in the
/// browser's IndexedDB) whose every successful write is copied to IndexedDB at once, so a tab
/// closed after a save loses nothing of it. The page's script mounts the folder and fills it
/// from IndexedDB before the game starts.
class IndexedDbBackend final : public Backend {
public:
    explicit IndexedDbBackend(std::unique_ptr<Backend> file) : file_(std::move(file)) {}

    std::vector<std::pair<std::string, Value>> load() override { return file_->load(); }
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override;
    Access access() const override { return file_->access(); }

private:
    std::unique_ptr<Backend> file_;
};

/// Copies the page's kept folder to IndexedDB (a copy already on its way is followed by one more).
void copy_to_indexeddb();

}  // namespace platform::store
