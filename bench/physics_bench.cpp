// The physics of a busy match next to the same Box2D world driven directly, in the same run:
//   BM_MatchFrameOverBox2dAlone   counter "ratio": one engine frame holding one physics step over
//                                 one bare Box2D step of the same match, run in turns (aim: <= 1.3x)
//   BM_MatchFrame, BM_MatchBox2dAlone_Baseline: the two on their own
//
// The match: three balls shot at the goal one after another, each pushed sideways (turning
// round every 30 steps) and spun by a behaviour every step; two coins; a keeper moved by
// placement (kinematic, with a trigger area); the goal's trigger area between two solid posts;
// four stopping areas round the pitch. The goal and the stopping areas take what enters them out
// of play, and a spawner shoots it again 25 steps later, so the pitch stays busy for any number
// of iterations. The baseline does the same with bare Box2D calls: the same bodies, forces and
// keeper motion, and the same take-out and re-shooting from the contacts it records.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/world.hpp"
#include "platform/store/store.hpp"

namespace {

using platform::engine::Behaviour;
using platform::engine::Object;
using platform::engine::Screen;
using platform::engine::Time;
using platform::engine::Vec2;
using platform::physics::Body;
using platform::physics::BodySettings;
using platform::physics::BodyType;
using platform::physics::BoxCollider;
using platform::physics::CircleCollider;
using platform::physics::ColliderSettings;
using platform::physics::World;

constexpr float dt = Time::fixed_step;

// --- the match, shared by both versions ---------------------------------------------------

enum class Role { ball, coin, keeper, taker, post };

struct Piece {
    const char* name;
    Role role;
    Vec2 position;     ///< where it is shot from, for balls and coins
    Vec2 box{};        ///< full size; zero for a circle
    float radius = 0.0f;
    Vec2 velocity{};   ///< of the shot
};

constexpr float bounciness = 0.6f;
constexpr float swerve = 3.0f;  ///< N, sideways, turning round every `swerve_steps`
constexpr int swerve_steps = 30;
constexpr float spin = 0.05f;   ///< N m
constexpr int respawn_steps = 25;
constexpr float keeper_reach = 3.0f;
constexpr float keeper_y = -4.5f;
constexpr std::int64_t iterations = 100000;

const std::vector<Piece>& pieces() {
    static const std::vector<Piece> all = {
        {"qvk_ball_1", Role::ball, {-2.0f, 6.0f}, {}, 0.25f, {1.0f, -6.0f}},
        {"qvk_ball_2", Role::ball, {0.5f, 6.0f}, {}, 0.25f, {-0.5f, -8.0f}},
        {"qvk_ball_3", Role::ball, {3.0f, 6.0f}, {}, 0.25f, {-1.5f, -5.0f}},
        {"qvk_coin_1", Role::coin, {-1.0f, 6.0f}, {}, 0.2f, {0.5f, -3.0f}},
        {"qvk_coin_2", Role::coin, {1.5f, 6.0f}, {}, 0.2f, {-0.5f, -4.0f}},
        {"keeper", Role::keeper, {0.0f, keeper_y}, {1.2f, 0.4f}},
        {"qvk_goal", Role::taker, {0.0f, -6.0f}, {4.0f, 1.2f}},
        {"post_left", Role::post, {-2.2f, -5.6f}, {}, 0.15f},
        {"post_right", Role::post, {2.2f, -5.6f}, {}, 0.15f},
        {"stop_left", Role::taker, {-5.5f, 0.0f}, {1.0f, 16.0f}},
        {"stop_right", Role::taker, {5.5f, 0.0f}, {1.0f, 16.0f}},
        {"stop_behind", Role::taker, {0.0f, -7.5f}, {10.0f, 1.0f}},
        {"stop_far", Role::taker, {0.0f, 8.5f}, {10.0f, 1.0f}},
    };
    return all;
}

bool in_play(Role role) { return role == Role::ball || role == Role::coin; }
BodyType body_type(Role role) {
    return in_play(role) ? BodyType::dynamic : role == Role::keeper ? BodyType::kinematic : BodyType::static_body;
}
bool is_trigger(Role role) { return role == Role::keeper || role == Role::taker; }

/// The sideways push of a ball's n-th step in play: one way, then the other.
float swerve_force(std::int64_t step) { return (step / swerve_steps) % 2 == 0 ? swerve : -swerve; }
float keeper_x(std::int64_t step) { return keeper_reach * std::sin(static_cast<float>(step) * dt * 1.3f); }

// --- with our engine ----------------------------------------------------------------------

struct Swerve final : Behaviour {
    Body* body = nullptr;
    std::int64_t steps = 0;
    void on_start() override { body = object().get<Body>(); }
    void on_physics_step() override {
        body->add_force({swerve_force(steps++), 0.0f});
        body->add_torque(spin);
    }
};

struct KeeperMove final : Behaviour {
    std::int64_t step = 0;
    void on_physics_step() override { object().placement.position.x = keeper_x(++step); }
};

/// The goal and the stopping areas: a ball or coin that enters is out of play.
struct TakeOutOfPlay final : Behaviour {
    explicit TakeOutOfPlay(std::int64_t* taken_) : taken(taken_) {}
    std::int64_t* taken;
    void on_trigger_enter(Object& other) override {
        if (other.name().find("qvk_") == std::string::npos) return;
        other.set_active(false);
        ++*taken;
    }
};

/// Shoots again whatever has been out of play for `respawn_steps`.
struct Spawner final : Behaviour {
    struct Slot {
        Object* object;
        const Piece* piece;
        int waited = 0;
    };
    std::vector<Slot> slots;
    void on_physics_step() override {
        for (Slot& slot : slots) {
            if (slot.object->active_self() || ++slot.waited < respawn_steps) continue;
            slot.waited = 0;
            slot.object->placement.position = {slot.piece->position.x, slot.piece->position.y, 0.0f};
            slot.object->placement.rotation = 0.0f;
            slot.object->set_active(true);
        }
    }
};

void build_match(Screen& screen, std::int64_t* taken) {
    std::vector<Spawner::Slot> slots;
    for (const Piece& p : pieces()) {
        Object& o = screen.add(p.name);
        o.placement.position = {p.position.x, p.position.y, 0.0f};
        if (body_type(p.role) != BodyType::static_body) {
            o.add<Body>(BodySettings{.type = body_type(p.role), .initial_velocity = p.velocity});
        }
        const ColliderSettings settings{.is_trigger = is_trigger(p.role), .bounciness = bounciness};
        if (p.radius > 0.0f) {
            o.add<CircleCollider>(p.radius, settings);
        } else {
            o.add<BoxCollider>(p.box, settings);
        }
        if (p.role == Role::ball) o.add<Swerve>();
        if (p.role == Role::keeper) o.add<KeeperMove>();
        if (p.role == Role::taker) o.add<TakeOutOfPlay>(taken);
        if (in_play(p.role)) slots.push_back({&o, &p});
    }
    screen.add("spawner").add<Spawner>().slots = std::move(slots);
}

/// The match on our engine; one frame holds exactly one physics step.
class EngineMatch {
public:
    EngineMatch() : store_(std::make_unique<platform::store::MemoryBackend>()), engine_(store_, 1) {
        engine_.register_screen("match", [this](Screen& s) { build_match(s, &taken_); });
        engine_.load_screen("match");
        engine_.apply_pending_loads();
    }
    void frame() { engine_.frame(dt); }
    std::int64_t taken() const { return taken_; }

private:
    std::int64_t taken_ = 0;
    platform::store::Store store_;
    platform::engine::Engine engine_;
};

// --- Box2D alone --------------------------------------------------------------------------

/// Records the contacts that begin during a step, to act on after it.
struct Recorder final : b2ContactListener {
    std::vector<std::pair<b2Fixture*, b2Fixture*>> begun;
    void BeginContact(b2Contact* contact) override { begun.emplace_back(contact->GetFixtureA(), contact->GetFixtureB()); }
};

/// The same match with bare Box2D calls.
class Box2dMatch {
public:
    Box2dMatch() : world_(b2Vec2(0.0f, -9.81f)) {
        world_.SetContactListener(&recorder_);
        for (const Piece& p : pieces()) {
            b2BodyDef def;
            const BodyType type = body_type(p.role);
            def.type = type == BodyType::dynamic ? b2_dynamicBody : type == BodyType::kinematic ? b2_kinematicBody : b2_staticBody;
            def.position.Set(p.position.x, p.position.y);
            def.linearVelocity.Set(p.velocity.x, p.velocity.y);
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = p.radius;
            b2PolygonShape box;
            box.SetAsBox(p.box.x / 2.0f, p.box.y / 2.0f);
            b2FixtureDef fixture;
            fixture.shape = p.radius > 0.0f ? static_cast<b2Shape*>(&circle) : &box;
            fixture.isSensor = is_trigger(p.role);
            fixture.density = 1.0f;
            fixture.restitution = bounciness;
            body->CreateFixture(&fixture);
            if (type == BodyType::dynamic) {  // 1 kg, as our bodies are by default
                b2MassData mass;
                body->GetMassData(&mass);
                mass.I *= 1.0f / mass.mass;
                mass.mass = 1.0f;
                body->SetMassData(&mass);
            }
            if (in_play(p.role)) shots_.push_back({body, &p});
            if (p.role == Role::taker) takers_.push_back(body);
            if (p.role == Role::keeper) keeper_ = body;
        }
    }
    Box2dMatch(const Box2dMatch&) = delete;
    Box2dMatch& operator=(const Box2dMatch&) = delete;

    void step() {
        for (Shot& shot : shots_) {
            if (shot.piece->role != Role::ball || !shot.body->IsEnabled()) continue;
            shot.body->ApplyForceToCenter({swerve_force(shot.steps++), 0.0f}, true);
            shot.body->ApplyTorque(spin, true);
        }
        const b2Vec2 target(keeper_x(++step_), keeper_y);
        keeper_->SetLinearVelocity((1.0f / dt) * (target - keeper_->GetPosition()));
        for (Shot& shot : shots_) {
            if (shot.body->IsEnabled() || ++shot.waited < respawn_steps) continue;
            shot.waited = 0;
            shot.body->SetTransform({shot.piece->position.x, shot.piece->position.y}, 0.0f);
            shot.body->SetEnabled(true);
            shot.body->SetLinearVelocity({shot.piece->velocity.x, shot.piece->velocity.y});
            shot.body->SetAngularVelocity(0.0f);
            shot.body->SetAwake(true);
        }
        world_.Step(dt, World::velocity_iterations, World::position_iterations);
        for (const auto& [a, b] : recorder_.begun) take_out(a->GetBody(), b->GetBody());
        recorder_.begun.clear();
    }
    std::int64_t taken() const { return taken_; }

private:
    struct Shot {
        b2Body* body;
        const Piece* piece;
        std::int64_t steps = 0;
        int waited = 0;
    };
    void take_out(b2Body* a, b2Body* b) {
        for (auto [area, other] : {std::pair{a, b}, std::pair{b, a}}) {
            if (std::ranges::find(takers_, area) == takers_.end() || !other->IsEnabled() ||
                other->GetType() != b2_dynamicBody) {
                continue;
            }
            other->SetEnabled(false);
            ++taken_;
        }
    }

    b2World world_;
    Recorder recorder_;
    std::vector<Shot> shots_;
    std::vector<b2Body*> takers_;
    b2Body* keeper_ = nullptr;
    std::int64_t step_ = 0;
    std::int64_t taken_ = 0;
};

void BM_MatchFrame(benchmark::State& state) {
    EngineMatch match;
    for (auto _ : state) match.frame();
    state.counters["taken_out"] = static_cast<double>(match.taken());
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(iterations);

void BM_MatchBox2dAlone_Baseline(benchmark::State& state) {
    Box2dMatch match;
    for (auto _ : state) match.step();
    state.counters["taken_out"] = static_cast<double>(match.taken());
}
BENCHMARK(BM_MatchBox2dAlone_Baseline)->Unit(benchmark::kMicrosecond)->Iterations(iterations);


/// Both in turn, in blocks of steps, so that both see the same machine however busy it is:
/// the time of our frames over the time of the bare steps.
void BM_MatchFrameOverBox2dAlone(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int block = 50;
    EngineMatch ours;
    Box2dMatch bare;
    Clock::duration ours_time{};
    Clock::duration bare_time{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < block; ++i) ours.frame();
        const auto middle = Clock::now();
        for (int i = 0; i < block; ++i) bare.step();
        ours_time += middle - start;
        bare_time += Clock::now() - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours_time) / std::chrono::duration<double>(bare_time);
    state.counters["same_play"] = ours.taken() == bare.taken() ? 1.0 : 0.0;
}
BENCHMARK(BM_MatchFrameOverBox2dAlone)->Unit(benchmark::kMillisecond)->Iterations(iterations / 50);

}  // namespace
