#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}

namespace achievement_system {

/// The condition of an achievement.
class Filter {
public:
    virtual ~Filter() = default;
    virtual bool test() const = 0;

protected:
    Filter() = default;
    Filter(const Filter&) = default;
    Filter& operator=(const Filter&) = default;
};

/// Holds once the clock it is given has passed the limit (strictly).
class timeOutFilter final : public Filter {
public:
    float time() const { return _time; }
    void time(float value) { _time = value; }
    bool test() const override { return _time > timeLimit; }

private:
    float _time = 0.0f;

public:
    float timeLimit = 0.0f;
};

/// Holds while its flag is set.
class missionAccomplishedFilter final : public Filter {
public:
    bool missionFlag = false;
    bool test() const override { return missionFlag; }
};

/// Holds once the amount it is given has reached the target.
class amountReachedFilter final : public Filter {
public:
    float value() const { return _value; }
    void value(float amount) { _value = amount; }
    bool test() const override { return _value >= target; }

private:
    float _value = 0.0f;

public:
    float target = 0.0f;
};

/// An achievement of a mission: its weight in points, its condition (given by the mission),
/// and its marker, the child "action", shown while the condition holds when it is followed
/// continuously.
class achievement final : public platform::engine::Behaviour {
public:
    float weight = 1000.0f;
    bool checkEveryFrame = false;

    Filter* filter() const { return _filter; }
    void filter(Filter* value) { _filter = value; }
    /// The condition holds; false without one.
    bool isAccomplished() const { return _filter && _filter->test(); }

    /// Marker set-up: finds the marker and hides it.
    void on_create() override;
    /// Marker update.
    void on_physics_step() override;

private:
    Filter* _filter = nullptr;
    platform::engine::Object* _action = nullptr;
};

/// Announces in the log each time its object (an achievement's marker) is shown.
class actionBehaviour final : public platform::engine::Behaviour {
public:
    void on_activate() override;
};

}  // namespace achievement_system
