/*
 * Turns one frame's pointer and key input into hover, click, drag and typing calls. on_input first
 * collects the live objects and works out what lies under the pointer, and the routing methods
 * then act on that snapshot. A press goes to an open list if there is one, otherwise to the
 * interface and the scene. Keys are routed after the pointer, so a field clicked this frame
 * already gets this frame's typing. Objects remembered between frames are looked up among the live
 * ones before use, as they may have gone since.
 */
#include "platform/ui/interface.hpp"
#include "platform/ui/relayout.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/pointer_elements.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/world_pointer_targets.hpp"

namespace platform::ui {

using engine::Behaviour;
using engine::Object;
using engine::PointerEvent;

namespace {

// A null object is skipped, so callers can pass the result of a lookup straight in.
template <typename Hook>
void call_pointer_hook(Object* object, Hook hook, const PointerEvent& event) {
    if (!object) return;
    const auto behaviours = object->behaviours();  // a hook may add or remove behaviours
    for (Behaviour* b : behaviours) (b->*hook)(event);
}

void set_hovered(Object* control, bool hovered) {
    if (auto* button = control ? control->get<Button>() : nullptr) button->hovered = hovered;
}

}  // namespace

void Interface::on_input(engine::Engine& engine) {
    // A window turned between tall and wide: the screen is laid out for the new canvas first.
    follow_orientation(engine);
    const auto& input = engine.service<input::Input>();
    engine.collect_objects(live_);
    // Forgotten without blur(), because the field may have gone along with its object.
    if (!focused_object_.get(live_)) focused_ = nullptr;

    // The topmost element under the pointer: the last in layout order, and the last open list
    // in hierarchy order.
    Object* element = topmost_at(pointer_elements(engine), input.pointer());
    open_list_ = nullptr;
    for (Dropdown* list : engine.active_components<Dropdown>()) {
        if (list->expanded()) open_list_ = &list->object();
    }
    event_.screen = input.pointer();
    event_.world = {};
    if (const auto* camera = render::Camera::main(engine)) event_.world = camera->screen_to_world(input.pointer());

    // An open list lies over everything: its rows keep the pointer from what is under them.
    if (open_list_ && open_list_row(*open_list_, input.pointer()) >= 0) element = open_list_;

    if (input.primary_pressed()) keyboard_.drop(engine);
    // This press skips both routes and records no pressed control, so its release clicks nothing
    // and a press on the caption does not open the list again.
    if (input.primary_pressed() && open_list_) {
        pick_from_open_list(*open_list_, input.pointer());
    } else {
        route_interface(engine, element);
        // With an element in the way the scene gets null, which sends the exit hook to whatever
        // was hovered there.
        route_world(engine, element ? nullptr : engine.service<WorldPointerTargets>().hit({event_.world.x, event_.world.y}));
    }
    route_keys(engine);
    keyboard_.refresh(engine, live_);
    engine.service<input::Input>().wants_text = focused_ != nullptr;
}

void Interface::on_render(engine::Engine& engine) { engine.service<Gui>().clear(); }

int Interface::open_list_row(const Object& owner, engine::Vec2 point) {
    const auto* list = owner.get<Dropdown>();
    if (!list || !list->expanded()) return -1;
    const Rect caption = canvas_rect(owner);
    for (int i = 0; i < static_cast<int>(list->options.size()); ++i) {
        // For a caption at y 100 with height 60 and rows of 56, row 0 starts at 160 and row 1 at
        // 216, so a point at y 230 gives 1.
        if (list->item_rect(caption, i).contains(point)) return i;
    }
    return -1;
}

void Interface::pick_from_open_list(Object& owner, engine::Vec2 point) {
    auto& list = *owner.get<Dropdown>();
    const int picked = open_list_row(owner, point);
    // A press anywhere else closes the list without reaching what lies under it.
    if (picked >= 0) {
        list.pick(picked);
    } else {
        list.close();
    }
}

void Interface::route_interface(engine::Engine& engine, Object* element) {
    const auto& input = engine.service<input::Input>();
    Object* control = control_of(element);

    Object* hovered = hovered_.get(live_);
    if (hovered != control) {
        set_hovered(hovered, false);
        set_hovered(control, true);
        hovered_.set(control);
    }

    if (input.primary_pressed()) {
        pressed_.set(control);
        if (auto* button = control ? control->get<Button>() : nullptr) button->held = true;
        // A press on anything but a text field passes null, which ends typing.
        focus(control ? control->get<TextInput>() : nullptr);
    }
    // Tested apart from the press, so a press and release within one frame still click.
    if (!input.primary_released()) return;
    Object* pressed = pressed_.get(live_);
    pressed_.set(nullptr);
    if (!pressed) return;
    // Cleared before the comparison below, so a button released elsewhere does not stay held.
    if (auto* button = pressed->get<Button>()) button->held = false;
    if (pressed != control) return;  // released somewhere else: no click
    if (auto* button = pressed->get<Button>()) button->press();
    if (auto* list = pressed->get<Dropdown>()) list->open();
}

void Interface::route_world(engine::Engine& engine, Object* under) {
    const auto& input = engine.service<input::Input>();
    Object* hovered = world_hovered_.get(live_);
    if (hovered != under) {
        // The old object hears its exit before the new one hears its enter, and on_pointer_over
        // follows in the same frame.
        call_pointer_hook(hovered, &Behaviour::on_pointer_exit, event_);
        call_pointer_hook(under, &Behaviour::on_pointer_enter, event_);
        world_hovered_.set(under);
    }
    call_pointer_hook(under, &Behaviour::on_pointer_over, event_);

    if (input.primary_pressed()) {
        world_pressed_.set(under);
        call_pointer_hook(under, &Behaviour::on_pointer_down, event_);
    } else if (input.primary_held()) {
        // Drags go to the object the press began on, even after the pointer has left it or moved
        // over an interface element.
        call_pointer_hook(world_pressed_.get(live_), &Behaviour::on_pointer_drag, event_);
    }
    if (input.primary_released()) {
        Object* pressed = world_pressed_.get(live_);
        world_pressed_.set(nullptr);
        if (pressed && pressed == under) call_pointer_hook(pressed, &Behaviour::on_pointer_up_as_button, event_);
    }
}

void Interface::route_keys(engine::Engine& engine) {
    const auto& input = engine.service<input::Input>();
    // Keys have one taker at a time: the text field, then the open list, then the focus navigation
    // and the back control. The early returns keep an Escape that ends typing from also pressing a
    // back button.
    if (focused_) {
        focused_->type(input.text());
        for (const auto& key : input.keys()) {
            if (key.name == "Escape") {
                focus(nullptr);
                return;
            }
            focused_->key(key);
            // A key can make the field give up its own focus; the frame's remaining keys are then
            // dropped.
            if (!focused_->focused()) {
                focus(nullptr);
                return;
            }
        }
        return;
    }
    if (open_list_) {
        route_open_list_keys(*open_list_->get<Dropdown>(), input);
        return;
    }
    // The field takes focus only after this frame's text has been passed over, so a Space that
    // chose it is not typed into it.
    if (Object* field = keyboard_.on_keys(engine, input, live_)) focus(field->get<TextInput>());
    if (!input.key_pressed("Escape")) return;
    // The last in hierarchy order is drawn on top: a dialog's answer comes before the screen's own.
    for (auto it = live_.rbegin(); it != live_.rend(); ++it) {
        if (!(*it)->get<BackControl>()) continue;
        if (auto* button = (*it)->get<Button>()) button->press();
        // The search ends at the first back control found, so Escape does not fall through to one
        // beneath it.
        return;
    }
}

void Interface::route_open_list_keys(Dropdown& list, const input::Input& input) {
    for (const auto& key : input.keys()) {
        if (key.name == "Up" || key.name == "Down") {
            const int last = static_cast<int>(list.options.size()) - 1;
            // Each step tells the listeners while the list stays open. With 3 options and value 2,
            // Down gives 3, clamped to 2, and set_value returns without a call.
            list.set_value(std::clamp(list.value() + (key.name == "Up" ? -1 : 1), 0, last));
        } else if (key.name == "Return" || key.name == "Space" || key.name == "Keypad Enter" || key.name == "Escape") {
            // The value set by the arrows stays, with Escape as well as with Return.
            list.close();
            return;
        }
    }
}

void Interface::focus(TextInput* field) {
    if (field == focused_) return;
    if (focused_) focused_->blur();
    // A field that is not interactable counts as none, so the previous one still loses the focus.
    focused_ = field && field->interactable ? field : nullptr;
    // Held beside the raw pointer so that the next frame can check the object is still live before
    // using the field.
    focused_object_.set(focused_ ? &focused_->object() : nullptr);
    if (focused_) focused_->focus();
}

}  // namespace platform::ui
