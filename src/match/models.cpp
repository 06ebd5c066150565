/*
 * Lets the match read the goal's and keeper's counters without null checks of its own. Each
 * constructor looks its behaviour up once and keeps a plain pointer; the getters read the live
 * counter through it, or give 0 without one. Nothing is looked up again, so the wrapped objects
 * must outlive their models.
 */
#include "match/models.hpp"

#include "match/goal_controller.hpp"
#include "match/player_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"

namespace netstop {

using platform::engine::Engine;
using platform::engine::Object;

const platform::engine::Placement* placement_of(const Object* object) { return object ? &object->placement : nullptr; }

platform::engine::Vec3 position_of(const Object* object) { return object ? object->world_position() : platform::engine::Vec3{}; }

GoalModel::GoalModel(std::string_view name) {
    // An empty name keeps the member's default, "goal", for the search below.
    if (!name.empty()) _name = name;
    _object = Engine::current().find(_name);
    if (!_object) {
        platform::log::warning("Cannot find object template {}", _name);
        return;
    }
    // Null when the object has no `goalController`: `goals()` then reads 0, with no warning
    // logged.
    _goal = _object->get<goalController>();
}

int GoalModel::goals() const {
    const goalController* goal = ComponentBehaviour();
    return goal ? goal->goals : 0;
}

PlayerModel::PlayerModel(Object* go) : _object(go) {
    if (!_object) {
        platform::log::warning("Cannot initialize object ");
        return;
    }
    _keeper = _object->get<PlayerController>();
}

// The running total, untouched by writes to `collectedBalls`: after 7 balls and a reset to 0, this
// still gives 7.
int PlayerModel::savedGoals() const {
    const PlayerController* keeper = ComponentBehaviour();
    return keeper ? keeper->totalCollectedObjects : 0;
}

int PlayerModel::coins() const {
    const PlayerController* keeper = ComponentBehaviour();
    return keeper ? keeper->coins : 0;
}

int PlayerModel::collectedBalls() const {
    const PlayerController* keeper = ComponentBehaviour();
    return keeper ? keeper->collectedObjects : 0;
}

void PlayerModel::collectedBalls(int value) {
    if (PlayerController* keeper = ComponentBehaviour()) keeper->collectedObjects = value;
}

}  // namespace netstop
