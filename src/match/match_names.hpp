#pragma once

#include "platform/engine/object.hpp"

namespace netstop {

/// Balls and coins are told apart by a part of their object name, so the copies of their
/// templates ("qvk_ball_1(Clone)") still match.
inline bool is_ball(const platform::engine::Object& object) { return object.name().find("qvk_ball") != std::string::npos; }
inline bool is_coin(const platform::engine::Object& object) { return object.name().find("qvk_coin") != std::string::npos; }

}  // namespace netstop
