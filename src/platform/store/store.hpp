#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace platform::store {

/// A stored value: a 32-bit int, a 32-bit float or a UTF-8 string.
using Value = std::variant<std::int32_t, float, std::string>;

/// What a backend can do with its values.
enum class Access { read_write, read_only, none };

/// Where the values live between runs. `load` is called once, when the store opens;
/// `write` gets every key changed since the last successful write and must apply all of
/// them or none (it returns false on failure and the store keeps them pending).
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::vector<std::pair<std::string, Value>> load() = 0;
    virtual bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) = 0;
    /// `read_only`: the values load but cannot be written (the backend warned once);
    /// `none`: nothing could be opened.
    virtual Access access() const { return Access::read_write; }
};

/// The saved-state store: typed values by exact key. Reads come from memory only; a read of
/// a missing key, or of a key holding another type, returns the default. There is no delete
/// and no existence test. `save()` flushes the changed keys to the backend in one go.
class Store {
public:
    explicit Store(std::unique_ptr<Backend> backend);
    ~Store();  ///< flushes pending changes (a normal shutdown)
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;

    void set_int(std::string_view key, std::int32_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);

    /// Writes every changed key; on failure logs an error, keeps the changes and returns false
    /// (the next save tries them again). A read-only backend keeps them and returns false
    /// without a word: it warned when it opened.
    bool save();

    Access access() const { return backend_ ? backend_->access() : Access::none; }

    /// Number of keys changed since the last successful save.
    std::size_t pending() const { return dirty_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::unique_ptr<Backend> backend_;
    Map values_;
    std::unordered_set<std::string, Hash, std::equal_to<>> dirty_;
};

/// Keeps nothing between runs; for tests. `fail_writes` makes every write fail until cleared.
class MemoryBackend final : public Backend {
public:
    std::vector<std::pair<std::string, Value>> load() override { return {}; }
    bool write(const std::vector<std::pair<std::string_view, const Value*>>& changes) override;
    Access access() const override { return read_only ? Access::read_only : Access::read_write; }

    bool fail_writes = false;
    bool read_only = false;  ///< writes fail as a read-only file's do
    std::size_t writes = 0;  ///< successful writes so far
};

}  // namespace platform::store
