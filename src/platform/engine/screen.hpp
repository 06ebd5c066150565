#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/canvas.hpp"
#include "platform/engine/object.hpp"

namespace platform::engine {

/// A named factory for copies of an object: the screen data that builds one (components,
/// children, fields) and the placement a copy takes by default.
struct Template {
    std::string name;
    Placement placement;
    std::function<void(Object&)> build;
};

/// One loaded screen: a tree of scene objects under an unnamed root, plus the templates its
/// behaviours copy from. The screen owns all of them.
class Screen {
public:
    Screen(std::string name, Engine& engine);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    /// Adds a top-level object.
    Object& add(std::string name) { return root_->add_child(std::move(name)); }
    Object& root() { return *root_; }
    const Object& root() const { return *root_; }

    const Template& add_template(std::string name, Placement placement, std::function<void(Object&)> build);
    const Template* find_template(std::string_view name) const;

    /// The canvas its rectangles are laid out for: set when it is built, changed by a re-layout.
    Orientation orientation() const { return orientation_; }
    void set_orientation(Orientation orientation) { orientation_ = orientation; }
    /// The canvases its builder lays it out on (set when it is built).
    Layouts layouts() const { return layouts_; }

    /// True while the screen runs: its objects' hooks are called.
    bool live() const { return live_; }

    /// The first active object of that name in hierarchy order.
    Object* find(std::string_view name) const;
    /// The first object of that name, active or not.
    Object* find_any(std::string_view name) const;

private:
    friend class Engine;
    void go_live();
    void shut_down();

    std::string name_;
    Engine* engine_;
    std::unique_ptr<Object> root_;
    std::vector<std::unique_ptr<Template>> templates_;
    bool live_ = false;
    Orientation orientation_ = Orientation::portrait;
    Layouts layouts_ = Layouts::portrait;
};

}  // namespace platform::engine
