#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.hpp"

namespace platform::engine {
class Object;
struct Placement;
}  // namespace platform::engine

namespace netstop {

class goalController;
class PlayerController;

/// The placement and world position of a wrapped object: null and the origin without one.
const platform::engine::Placement* placement_of(const platform::engine::Object* object);
platform::engine::Vec3 position_of(const platform::engine::Object* object);

/// The goal's counter for the match: goals conceded, 0 without the object or its
/// `goalController`.
class GoalModel {
public:
    /// Finds the active object of that name ("goal" for the empty name) and its behaviour;
    /// logs a warning when there is no object.
    explicit GoalModel(std::string_view name);

    platform::engine::Object* object() const { return _object; }
    const platform::engine::Placement* placement() const { return placement_of(_object); }
    platform::engine::Vec3 position() const { return position_of(_object); }

    int goals() const;
    goalController* ComponentBehaviour() const { return _goal; }

private:
    std::string _name = "goal";
    platform::engine::Object* _object = nullptr;
    goalController* _goal = nullptr;  ///< looked up once: the match reads it every frame
};

/// The keeper's counters for the match: every read is 0, and a write does nothing, without
/// the object or its `PlayerController`.
class PlayerModel {
public:
    /// Looks up the keeper's controller; logs a warning when `go` is null.
    explicit PlayerModel(platform::engine::Object* go);

    platform::engine::Object* object() const { return _object; }
    const platform::engine::Placement* placement() const { return placement_of(_object); }
    platform::engine::Vec3 position() const { return position_of(_object); }

    int savedGoals() const;      ///< every ball touched this match
    int coins() const;           ///< coins touched this match
    int collectedBalls() const;  ///< balls touched since the last level-up
    void collectedBalls(int value);
    PlayerController* ComponentBehaviour() const { return _keeper; }

private:
    platform::engine::Object* _object = nullptr;
    PlayerController* _keeper = nullptr;  ///< looked up once: the match reads it every frame
};

}  // namespace netstop
