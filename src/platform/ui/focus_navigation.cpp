#include "platform/ui/focus_navigation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/pointer_elements.hpp"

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

/// A control the focus may take: one that accepts presses from the keys, and the topmost
/// element at its centre leads to it.
bool focusable(const std::vector<FocusNavigation::Target>& elements, const FocusNavigation::Target& element) {
    if (!is_control(*element.object) || !accepts_presses(*element.object) || element.object->get<PointerOnly>()) return false;
    return control_of(topmost_at(elements, element.rect.center())) == element.object;
}

}  // namespace

std::vector<FocusNavigation::Target> FocusNavigation::targets(engine::Engine& engine) {
    const std::vector<Target> elements = pointer_elements(engine);
    std::vector<Target> found;
    for (const Target& element : elements) {
        if (focusable(elements, element)) found.push_back(element);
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

bool FocusNavigation::reachable(engine::Engine& engine, const Object& object) {
    const std::vector<Target> elements = pointer_elements(engine);
    const auto at = std::find_if(elements.begin(), elements.end(), [&](const Target& t) { return t.object == &object; });
    return at != elements.end() && focusable(elements, *at);
}

int FocusNavigation::start(const std::vector<Target>& targets) {
    if (targets.empty()) return -1;
    const auto first = [&](auto&& wanted) {
        const auto at = std::find_if(targets.begin(), targets.end(), wanted);
        return at == targets.end() ? -1 : static_cast<int>(at - targets.begin());
    };
    if (const int marked = first([](const Target& t) { return t.object->get<FirstFocus>() != nullptr; }); marked >= 0) return marked;
    if (const int other = first([](const Target& t) { return t.object->get<BackControl>() == nullptr; }); other >= 0) return other;
    return 0;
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

        // The keys are in use on this screen: the focus shows from now on, when a control can take it.
        shown_ = true;
        screen_ = engine.screen();
        const std::vector<Target> all = targets(engine);
        if (all.empty()) continue;
        Object* focused = current(engine, live);
        const auto at = std::find_if(all.begin(), all.end(), [focused](const Target& t) { return t.object == focused; });
        int index = static_cast<int>(at - all.begin());
        if (at == all.end()) {
            index = start(all);
            set(engine, all[static_cast<std::size_t>(index)].object);
            if (!moves) continue;  // a press only shows where the focus is; a move goes on from there
        }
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

void FocusNavigation::drop(engine::Engine& engine) {
    shown_ = false;
    covered_.clear();
    set(engine, nullptr);
}

void FocusNavigation::refresh(engine::Engine& engine, const std::vector<Object*>& live) {
    if (screen_ != engine.screen()) {
        shown_ = false;
        covered_.clear();
    }
    Object* focused = current(engine, live);
    if (shown_ && !(focused && reachable(engine, *focused))) {
        // The latest covered control that is uncovered again takes the focus back, and whatever
        // was covered after it is forgotten with the covers that have gone.
        Object* back = nullptr;
        for (auto at = covered_.rbegin(); at != covered_.rend() && !back; ++at) {
            Object* candidate = at->get(live);
            if (candidate && reachable(engine, *candidate)) {
                back = candidate;
                covered_.erase(std::prev(at.base()), covered_.end());
            }
        }
        if (back) {
            focused = back;
        } else {
            // Covered, gone or refusing presses: the focus goes to where it starts on what lies on top.
            if (focused) covered_.push_back(Held{focused, focused->name()});
            const std::vector<Target> all = targets(engine);
            const int at = start(all);
            focused = at >= 0 ? all[static_cast<std::size_t>(at)].object : nullptr;
        }
        set(engine, focused);
    }
    engine.service<KeyboardFocus>().object = focused;
}

Object* FocusNavigation::current(engine::Engine& engine, const std::vector<Object*>& live) const {
    return screen_ == engine.screen() ? focused_.get(live) : nullptr;
}

void FocusNavigation::set(engine::Engine& engine, Object* object) {
    focused_.set(object);
    screen_ = engine.screen();
    engine.service<KeyboardFocus>().object = object;
}

}  // namespace platform::ui
