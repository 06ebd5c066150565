#include "platform/ui/focus_navigation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/controls.hpp"

namespace platform::ui {

using engine::Object;
using engine::Vec2;

namespace {

bool accepts_presses(const Object& o) {
    if (const auto* button = o.get<Button>()) return button->interactable;
    if (const auto* list = o.get<Dropdown>()) return list->interactable;
    if (const auto* field = o.get<TextInput>()) return field->interactable;
    return false;
}

bool is_press(const input::KeyPress& key) { return key.name == "Return" || key.name == "Space" || key.name == "Keypad Enter"; }

/// The arrows are the keeper's while an object that takes them is active and the game runs.
bool arrows_taken(const engine::Engine& engine, const std::vector<Object*>& live) {
    if (engine.time_scale() <= 0.0f) return false;
    return std::any_of(live.begin(), live.end(), [](const Object* o) { return o->get<TakesArrows>() != nullptr; });
}

Vec2 arrow_direction(const std::string& name) {
    if (name == "Up") return {0.0f, -1.0f};
    if (name == "Down") return {0.0f, 1.0f};
    if (name == "Left") return {-1.0f, 0.0f};
    if (name == "Right") return {1.0f, 0.0f};
    return {};
}

}  // namespace

std::vector<FocusNavigation::Target> FocusNavigation::targets(engine::Engine& engine) {
    std::vector<Target> elements;  // everything that stops the pointer, in drawing order
    walk_canvas(engine, [&](Object& o, const Rect& rect) {
        if (takes_pointer(o)) elements.push_back({&o, rect});
    });
    std::vector<Target> found;
    for (const Target& element : elements) {
        if (!is_control(*element.object) || !accepts_presses(*element.object)) continue;
        const Vec2 centre = element.rect.center();
        // The topmost element at the control's centre must lead to the control itself.
        auto top = std::find_if(elements.rbegin(), elements.rend(), [&](const Target& t) { return t.rect.contains(centre); });
        if (top != elements.rend() && control_of(top->object) == element.object) found.push_back(element);
    }
    // Reading order: rows by their top edge (a few pixels apart still count as one row), then left to right.
    std::stable_sort(found.begin(), found.end(), [](const Target& a, const Target& b) {
        const Vec2 ca = a.rect.center();
        const Vec2 cb = b.rect.center();
        if (std::abs(ca.y - cb.y) > 8.0f) return ca.y < cb.y;
        return ca.x < cb.x;
    });
    return found;
}

int FocusNavigation::toward(const std::vector<Target>& targets, int from, Vec2 direction) {
    const Vec2 origin = targets[static_cast<std::size_t>(from)].rect.center();
    int best = -1;
    float best_score = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const Vec2 d = targets[static_cast<std::size_t>(i)].rect.center() - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (i == from || along <= 1.0f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = along + 2.0f * across;
        if (score < best_score) {
            best_score = score;
            best = i;
        }
    }
    return best;
}

Object* FocusNavigation::on_keys(engine::Engine& engine, const input::Input& input, const std::vector<Object*>& live) {
    Object* typing = nullptr;
    for (const input::KeyPress& key : input.keys()) {
        const Vec2 arrow = arrow_direction(key.name);
        const bool moves = key.name == "Tab" || arrow.x != 0.0f || arrow.y != 0.0f;
        if (!moves && !is_press(key)) continue;
        if (key.name != "Tab" && !is_press(key) && arrows_taken(engine, live)) continue;

        const std::vector<Target> all = targets(engine);
        if (all.empty()) continue;
        Object* focused = current(engine, live);
        const auto at = std::find_if(all.begin(), all.end(), [focused](const Target& t) { return t.object == focused; });
        if (at == all.end()) {
            set(engine, all.front().object);  // the first key only shows where the focus starts
            continue;
        }
        const int index = static_cast<int>(at - all.begin());
        const int count = static_cast<int>(all.size());
        if (key.name == "Tab") {
            set(engine, all[static_cast<std::size_t>((index + (key.shift ? count - 1 : 1)) % count)].object);
        } else if (moves) {
            if (const int next = toward(all, index, arrow); next >= 0) set(engine, all[static_cast<std::size_t>(next)].object);
        } else if (auto* button = focused->get<Button>()) {
            button->press();
        } else if (auto* list = focused->get<Dropdown>()) {
            list->open();
        } else if (focused->get<TextInput>()) {
            typing = focused;
        }
    }
    return typing;
}

void FocusNavigation::drop(engine::Engine& engine) { set(engine, nullptr); }

void FocusNavigation::refresh(engine::Engine& engine, const std::vector<Object*>& live) {
    engine.service<KeyboardFocus>().object = current(engine, live);
}

Object* FocusNavigation::current(engine::Engine& engine, const std::vector<Object*>& live) const {
    if (!object_ || screen_ != engine.screen() || std::find(live.begin(), live.end(), object_) == live.end() ||
        object_->name() != name_) {
        return nullptr;
    }
    return object_;
}

void FocusNavigation::set(engine::Engine& engine, Object* object) {
    object_ = object;
    name_ = object ? object->name() : std::string{};
    screen_ = engine.screen();
    engine.service<KeyboardFocus>().object = object;
}

}  // namespace platform::ui
