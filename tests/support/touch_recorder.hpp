#pragma once

#include <vector>

#include "framework/touch_behaviour.hpp"

namespace test_support {

/// A touch target that notes where each touch began.
struct TouchRecorder final : game_core::TouchBehaviour {
    std::vector<platform::engine::Vec3> began;
    void OnTouchBegan(platform::engine::Vec3 p) override { began.push_back(p); }
};

}  // namespace test_support
