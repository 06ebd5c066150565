#pragma once

#include <string_view>

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace app {

/// The object a script names: a name as the engine finds it ("Botão_Jogar"), or a path of
/// names down from it ("Product2/ProductName"), each part a direct child of the one before.
/// `active_only` keeps to active objects all the way, as the engine's look-up does.
platform::engine::Object* find_object(const platform::engine::Engine& engine, std::string_view path, bool active_only = true);

}  // namespace app
