/*
 * Keeps typed values in a map in memory and writes the changed ones to a backend in batches. The
 * constructor fills the map from the backend, getters read the map alone, and setters update it
 * and record the key as pending. Saving hands the pending keys to the backend together and forgets
 * them only once the write succeeds, so a failed batch is offered again later.
 */
#include "platform/store/store.hpp"

#include <exception>

#include "platform/log/log.hpp"

namespace platform::store {

Store::Store(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    if (!backend_) return;
    try {
        // If the backend returns a key twice, the later entry wins. Loaded keys are not marked
        // pending, since the backend already holds them.
        for (auto& [key, value] : backend_->load()) values_.insert_or_assign(std::move(key), std::move(value));
    } catch (const std::exception& e) {
        log::error("saved state: cannot load the saved values ({}); starting empty", e.what());
    }
}

Store::~Store() {
    // A normal shutdown: flush what is pending. save() logs its own failures; nothing may
    // escape a destructor.
    try {
        if (!dirty_.empty()) save();
    } catch (...) {
    }
}

const Value* Store::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t Store::get_int(std::string_view key, std::int32_t fallback) const {
    const auto* v = find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float Store::get_float(std::string_view key, float fallback) const {
    const auto* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string Store::get_string(std::string_view key, std::string_view fallback) const {
    const auto* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void Store::set_int(std::string_view key, std::int32_t value) { set(key, Value(value)); }
void Store::set_float(std::string_view key, float value) { set(key, Value(value)); }
void Store::set_string(std::string_view key, std::string_view value) { set(key, Value(std::string(value))); }

// With 5 saved, setting 5 does nothing and setting 7 makes the key pending. Setting 5 again before
// a save leaves it pending, because the comparison is with the 7 in memory, so 5 is written once
// more.
void Store::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Writing back the value the key already holds changes nothing on disk: a key that is
        // not pending already matches the backend, so it need not become pending.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool Store::save() {
    if (dirty_.empty()) return true;
    if (!backend_) {
        log::error("saved state: no backend; {} changed keys kept in memory only", dirty_.size());
        return false;
    }
    // `Access::none` is not stopped here: such a backend still gets the write, and its failure is
    // logged below.
    if (backend_->access() == Access::read_only) return false;

    // The entries point into `dirty_` and `values_` without copying, so neither may change until
    // the write returns.
    std::vector<std::pair<std::string_view, const Value*>> changes;
    changes.reserve(dirty_.size());
    for (const auto& key : dirty_) {
        // Every pending key was written through set(), so it is in the map.
        changes.emplace_back(key, find(key));
    }

    bool ok = false;
    try {
        ok = backend_->write(changes);
    } catch (const std::exception& e) {
        log::error("saved state: the backend threw while saving: {}", e.what());
    } catch (...) {
        log::error("saved state: the backend threw while saving");
    }
    if (!ok) {
        log::error("saved state: save failed; {} changed keys kept and retried on the next save", dirty_.size());
        return false;
    }
    dirty_.clear();
    return true;
}

bool MemoryBackend::write(const std::vector<std::pair<std::string_view, const Value*>>& /*changes*/) {
    // A refused write leaves the `writes` counter untouched.
    if (fail_writes || read_only) return false;
    ++writes;
    return true;
}

}  // namespace platform::store
