/*
 * Builds a screen's object tree and templates, looks both up by name, and brackets its running
 * time between waking the tree and running the destroy hooks.
 */
#include "platform/engine/screen.hpp"

#include <functional>

#include "platform/engine/engine.hpp"

namespace platform::engine {

Screen::Screen(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(&engine), root_(std::make_unique<Object>(std::string{}, *this)) {}

Screen::~Screen() = default;

const Template& Screen::add_template(std::string name, Placement placement, std::function<void(Object&)> build) {
    // Each template has its own allocation, so the returned reference stays good when the vector
    // grows.
    templates_.push_back(std::make_unique<Template>(Template{std::move(name), placement, std::move(build)}));
    return *templates_.back();
}

const Template* Screen::find_template(std::string_view name) const {
    for (const auto& t : templates_) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

namespace {
// Depth first, an object before its children; the starting node itself is not tested. With
// active_only, an inactive object hides its whole subtree.
Object* search(const Object& node, std::string_view name, bool active_only) {
    for (const auto& child : node.children()) {
        if (active_only && !child->active()) continue;
        if (child->name() == name) return child.get();
        if (Object* found = search(*child, name, active_only)) return found;
    }
    return nullptr;
}
}  // namespace

Object* Screen::find(std::string_view name) const { return search(*root_, name, true); }
Object* Screen::find_any(std::string_view name) const { return search(*root_, name, false); }

void Screen::go_live() {
    live_ = true;
    root_->wake();
}

void Screen::shut_down() {
    // The hooks run while live() is still true; go_live likewise sets the flag before waking.
    root_->run_destroy_hooks();
    live_ = false;
}

}  // namespace platform::engine
