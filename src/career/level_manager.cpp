/*
 * Changes screens in two chained routines on one manager object: `LoadingScene` brings up
 * "loading", then starts `LoadTargetScene` for the screen asked for. The manager and that name
 * live in an engine service, shared by the static methods. `Load` keeps the object across loads
 * before starting the first routine, because the routine has to outlive the screen it began on.
 */
#include "career/level_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"

using platform::engine::Engine;
using platform::engine::next_frame;

LevelManager::Statics& LevelManager::statics() { return Engine::current().service<Statics>(); }

LevelManager* LevelManager::Instance() {
    auto& s = statics();
    if (!s.instance) {
        Engine& engine = Engine::current();
        const platform::engine::Template maker{"LevelManager", {}, [](platform::engine::Object& object) { object.add<LevelManager>(); }};
        auto& made = engine.instantiate(maker);
        made.set_name("LevelManager");
        s.instance = made.get<LevelManager>();
        if (!s.instance) platform::log::error("An instance of is needed in the scene, but there is none.");
    }
    return s.instance;
}

const std::string& LevelManager::loadingLevel() { return statics().levelName; }
void LevelManager::loadingLevel(std::string name) { statics().levelName = std::move(name); }

void LevelManager::Load(std::string name) {
    LevelManager* manager = Instance();
    if (!manager) return;
    manager->object().keep_across_loads();
    loadingLevel(std::move(name));
    manager->start_routine(manager->LoadingScene());
}

// The comparison keeps a manager that is not the registered one from clearing the pointer.
void LevelManager::on_destroy() {
    // Asked for before any `Load`, it lived on its screen and ends with it: the next caller gets a new one.
    if (statics().instance == this) statics().instance = nullptr;
}

platform::engine::Routine LevelManager::LoadingScene() {
    const auto loading = engine().load_screen_async("loading");
    if (!loading) co_return;
    while (!loading->done()) co_await next_frame();
    // The name is read only now, so a `Load` made while "loading" was coming up decides the target
    // here.
    start_routine(LoadTargetScene(loadingLevel()));
}

platform::engine::Routine LevelManager::LoadTargetScene(std::string name) {
    const auto target = engine().load_screen_async(name);
    if (!target) co_return;
    // Held back from the start, so "loading" stays up while the target is being built.
    target->allow_activation = false;
    while (!target->done()) {
        // Activation is allowed from 0.9 on, not at completion; at 0.85 the loop just waits
        // another frame.
        if (target->progress() >= 0.9f) target->allow_activation = true;
        co_await next_frame();
    }
}
