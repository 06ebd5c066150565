#pragma once

#include <any>
#include <string_view>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace game_core {

/// The base of receivers of the touch systems' messages: each handler gets the world point
/// touched, and does nothing in the base.
class TouchBehaviour : public platform::engine::Behaviour {
public:
    virtual void OnTouchBegan(platform::engine::Vec3) {}
    virtual void OnTouchCanceled(platform::engine::Vec3) {}
    virtual void OnTouchEnded(platform::engine::Vec3) {}
    virtual void OnTouchMoved(platform::engine::Vec3) {}
    virtual void OnTouchStay(platform::engine::Vec3) {}
    virtual void action() {}

    void on_message(std::string_view message, const std::any& argument) override {
        const auto* point = std::any_cast<platform::engine::Vec3>(&argument);
        if (message == "OnTouchBegan" && point) OnTouchBegan(*point);
    }
};

}  // namespace game_core
