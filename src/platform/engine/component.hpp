#pragma once

namespace platform::engine {

class Engine;
class Object;

/// A part of a scene object: engine components (camera, sprite, body, label …) and game
/// behaviours alike. The object owns its components; a component never outlives it.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Engine& engine() const;

    /// Lifecycle hooks, called by the engine on the object's live components.
    virtual void on_create() {}      ///< once, the first time its object is live and active
    virtual void on_activate() {}    ///< each time its object becomes active (after on_create)
    virtual void on_deactivate() {}  ///< each time its object stops being active, and before destroy
    virtual void on_destroy() {}     ///< once, when its object is destroyed (if it was created)

protected:
    Component() = default;

private:
    friend class Object;
    Object* object_ = nullptr;
    bool created_ = false;
};

}  // namespace platform::engine
