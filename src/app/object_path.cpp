/*
 * Resolves a slash-separated path to an object: the engine looks up the first name, then each
 * further name is sought among the children of the object found so far.
 */
#include "app/object_path.hpp"

#include "platform/engine/engine.hpp"

namespace app {

platform::engine::Object* find_object(const platform::engine::Engine& engine, std::string_view path, bool active_only) {
    const std::size_t first_end = path.find('/');
    const std::string_view first = path.substr(0, first_end);
    platform::engine::Object* object = active_only ? engine.find(first) : engine.find_any(first);
    std::size_t at = first_end;
    // For "Product2/ProductName", at starts at 8, the child sought is "ProductName", and at
    // becomes npos, ending the loop.
    while (object && at != std::string_view::npos) {
        const std::size_t end = path.find('/', at + 1);
        object = object->child(path.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
        if (object && active_only && !object->active()) object = nullptr;
        at = end;
    }
    return object;
}

}  // namespace app
