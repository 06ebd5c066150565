#include "platform/ui/pointer_elements.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/ui/controls.hpp"

namespace platform::ui {

std::vector<PointerElement> pointer_elements(engine::Engine& engine) {
    // Only an object holding a control or an image can stop the pointer, and the engine keeps
    // those listed: they are looked at, not the whole tree (the pitch, the balls, every label).
    // Hierarchy order is the canvas's drawing order, the screen's objects before the overlays'.
    std::vector<engine::Object*> holders;
    const auto add = [&holders](const auto& components) {
        for (const auto* component : components) holders.push_back(&component->object());
    };
    add(engine.active_components<Button>());
    add(engine.active_components<Dropdown>());
    add(engine.active_components<TextInput>());
    add(engine.active_components<Image>());
    std::sort(holders.begin(), holders.end(), [](const engine::Object* a, const engine::Object* b) { return a->hierarchy_rank() < b->hierarchy_rank(); });
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());  // a button's own image

    std::vector<PointerElement> elements;
    for (engine::Object* o : holders) {
        if (takes_pointer(*o)) elements.push_back({o, canvas_rect(*o)});
    }
    return elements;
}

engine::Object* topmost_at(const std::vector<PointerElement>& elements, engine::Vec2 point) {
    const auto top = std::find_if(elements.rbegin(), elements.rend(), [&](const PointerElement& e) { return e.rect.contains(point); });
    return top == elements.rend() ? nullptr : top->object;
}

bool seen_on_top(engine::Engine& engine, const engine::Object& object) {
    if (!object.active()) return false;
    for (const engine::Object* o = topmost_at(pointer_elements(engine), canvas_rect(object).center()); o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

}  // namespace platform::ui
