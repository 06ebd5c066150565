#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/time.hpp"
#include "support/harness.hpp"

namespace physics_test {

/// Runs frames of exactly one physics step each.
inline void steps(test_support::Harness& h, int count = 1) {
    for (int i = 0; i < count; ++i) h.engine.frame(platform::engine::Time::fixed_step);
}

/// One contact hook as an object received it.
struct Contact {
    std::string line;  ///< "<receiver> <hook> <other>", e.g. "area enter ball"
    platform::engine::Vec3 other_position;  ///< where the other object was when the hook ran
};

/// Writes every contact hook its object receives into a shared journal.
struct ContactJournal final : platform::engine::Behaviour {
    explicit ContactJournal(std::vector<Contact>* journal_) : journal(journal_) {}
    std::vector<Contact>* journal;

    void note(const char* hook, platform::engine::Object& other) {
        journal->push_back({object().name() + " " + hook + " " + other.name(), other.world_position()});
    }
    void on_trigger_enter(platform::engine::Object& other) override { note("enter", other); }
    void on_trigger_exit(platform::engine::Object& other) override { note("exit", other); }
    void on_collision_enter(platform::engine::Object& other) override { note("collision", other); }
};

/// The lines of a journal.
inline std::vector<std::string> lines(const std::vector<Contact>& journal) {
    std::vector<std::string> out;
    for (const Contact& c : journal) out.push_back(c.line);
    return out;
}

}  // namespace physics_test
