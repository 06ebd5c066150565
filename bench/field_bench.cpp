// The real match screen, kept busy, next to its own Box2D world stepped alone, in the same run:
//   BM_FieldFrameOverBox2dAlone   counter "ratio": one engine frame of "field" holding one physics
//                                 step, over one bare step of the same Box2D world (aim: <= 1.3x)
//   BM_FieldEffectsOnOverOff      counter "ratio": one frame of the busy "field", drawn on SDL's
//                                 offscreen driver, wearing its effects (shake, bursts, clock
//                                 notes), over the same frame of the plain match (aim: <= 1.15x)
//
// Both sides build the "field" screen as the game does (keeper, goal, posts, stopping areas, the
// ball and coin pools) and keep every ball and coin in play: whatever leaves play is shot again
// at once from the spawn line. Ours runs whole frames: the match controller, the swerves, the
// keeper following a moving pointer, contacts delivered to the goal, posts and stopping areas.
// The baseline is a bare b2World built from a second copy of the screen (every collider as a
// fixture, every body with its settings), stepped directly with comparable pushes and spin,
// the keeper swept the same way, and what leaves the pitch put back by hand.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "match/mission_one.hpp"
#include "match/mover.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/store.hpp"
#include "screens/field_screen.hpp"

namespace {

using platform::engine::Object;
using platform::engine::Time;
using platform::physics::Body;
using platform::physics::BodySettings;
using platform::physics::BodyType;
using platform::physics::BoxCollider;
using platform::physics::CircleCollider;
using platform::physics::Collider;
using platform::physics::World;

constexpr float dt = Time::fixed_step;
constexpr float swerve = 3.0f;  ///< N, the baseline's sideways push, turning round every `swerve_steps`
constexpr int swerve_steps = 30;
constexpr float spin = 0.05f;
constexpr std::int64_t block = 50;
constexpr std::int64_t iterations = 2000;

/// Where the keeper is steered at step n: from side to side.
float keeper_x(std::int64_t n) { return 3.0f * std::sin(static_cast<float>(n) * dt * 1.3f); }

/// Where the k-th ball or coin is shot from: spread along the spawn line.
float spawn_x(std::size_t k) { return -3.0f + 1.5f * static_cast<float>(k % 5); }

/// The "field" screen on an engine of its own, its clock long enough never to run out.
class Field {
public:
    explicit Field(platform::engine::Engine::ScreenBuilder build = screens::build_field, platform::render::Renderer* renderer = nullptr)
        : store_(std::make_unique<platform::store::MemoryBackend>()), engine_(store_, 1) {
        engine_.add_system(input_);
        if (renderer) engine_.add_system(*renderer);
        engine_.register_screen("field", std::move(build));
        engine_.load_screen("field");
        engine_.apply_pending_loads();
        match_ = engine_.find("MissionOne")->get<netstop::MissionOne>();
        match_->gameDuration = 1.0e9f;
        camera_ = platform::render::Camera::main(engine_);
        engine_.frame(dt);  // the match sets up: keeper, pools, pitch
        in_play_ = match_->objectGamePool;
        in_play_.insert(in_play_.end(), match_->coinPool.begin(), match_->coinPool.end());
        shoot_again();
        engine_.frame(dt);
    }

    /// One frame of ours: the pointer moves, the frame runs one physics step.
    void frame() {
        shoot_again();
        const float x = keeper_x(++frames_);
        engine_.service<platform::input::Input>().queue_pointer(camera_->world_to_screen({x, -5.2f, 0.0f}));
        engine_.frame(dt);
    }

    platform::engine::Engine& engine() { return engine_; }
    float spawn_y() const { return match_->object().world_position().y; }
    std::int64_t shots() const { return shots_; }

private:
    void shoot_again() {
        for (std::size_t k = 0; k < in_play_.size(); ++k) {
            Object& piece = *in_play_[k];
            if (piece.active_self()) continue;
            piece.set_world_position({spawn_x(k), spawn_y(), 0.0f});
            piece.set_active(true);
            ++shots_;
        }
    }

    platform::log::Log log_{{.to_stderr = false}};
    platform::store::Store store_;
    platform::engine::Engine engine_;
    platform::input::InputSystem input_;
    netstop::MissionOne* match_ = nullptr;
    const platform::render::Camera* camera_ = nullptr;  ///< the pointer is aimed through it
    std::vector<Object*> in_play_;
    std::int64_t frames_ = 0;
    std::int64_t shots_ = 0;
};

/// The same world with bare Box2D calls: a body and fixtures for every collider of the second
/// screen, as its objects stand once everything is in play; pushes and spin on the balls, the
/// keeper swept to the same line, and what leaves the pitch put back by hand.
class Box2dAlone {
public:
    explicit Box2dAlone(Field& field) : world_(b2Vec2(0.0f, -9.81f)), spawn_y_(field.spawn_y()) {
        std::vector<Object*> objects;
        field.engine().collect_objects(objects);
        for (const Object* object : objects) {
            const auto colliders = object->get_all<Collider>();
            if (colliders.empty()) continue;
            const auto* body = object->get<Body>();
            const BodySettings settings = body ? body->settings() : BodySettings{.type = BodyType::static_body};
            b2BodyDef def;
            def.type = settings.type == BodyType::dynamic ? b2_dynamicBody
                       : settings.type == BodyType::kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
            const auto at = object->world_position();
            def.position.Set(at.x, at.y);
            def.gravityScale = settings.gravity_scale;
            def.linearDamping = settings.linear_drag;
            def.angularDamping = settings.angular_drag;
            def.linearVelocity.Set(settings.initial_velocity.x, settings.initial_velocity.y);
            b2Body* b = world_.CreateBody(&def);
            for (const Collider* collider : colliders) add_fixture(*b, *collider);
            if (def.type == b2_dynamicBody) {
                b2MassData mass;
                b->GetMassData(&mass);
                mass.I *= settings.mass / mass.mass;
                mass.mass = settings.mass;
                b->SetMassData(&mass);
                moving_.push_back({b, def.linearVelocity, object->get<netstop::Mover>() != nullptr});
            }
            if (def.type == b2_kinematicBody) keeper_ = b;
        }
    }

    void step() {
        ++steps_;
        const float push = (steps_ / swerve_steps) % 2 == 0 ? swerve : -swerve;
        for (std::size_t k = 0; k < moving_.size(); ++k) {
            const Moving& m = moving_[k];
            if (m.ball) {
                m.body->ApplyForceToCenter({push, 0.0f}, true);
                m.body->ApplyTorque(spin, true);
            }
            const b2Vec2 p = m.body->GetPosition();
            if (std::abs(p.x) > 5.2f || p.y < -6.6f) {
                m.body->SetTransform({spawn_x(k), spawn_y_}, 0.0f);
                m.body->SetLinearVelocity(m.shot);
                m.body->SetAngularVelocity(0.0f);
            }
        }
        const b2Vec2 target(keeper_x(steps_), keeper_->GetPosition().y);
        keeper_->SetLinearVelocity((1.0f / dt) * (target - keeper_->GetPosition()));
        world_.Step(dt, World::velocity_iterations, World::position_iterations);
    }

private:
    struct Moving {
        b2Body* body;
        b2Vec2 shot;  ///< its velocity when shot
        bool ball;
    };

    static void add_fixture(b2Body& body, const Collider& collider) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef fixture;
        const auto& settings = collider.settings();
        if (const auto* round = dynamic_cast<const CircleCollider*>(&collider)) {
            circle.m_radius = round->radius();
            circle.m_p.Set(settings.offset.x, settings.offset.y);
            fixture.shape = &circle;
        } else {
            const auto size = static_cast<const BoxCollider&>(collider).size();
            box.SetAsBox(size.x / 2.0f, size.y / 2.0f, {settings.offset.x, settings.offset.y}, 0.0f);
            fixture.shape = &box;
        }
        fixture.isSensor = settings.is_trigger;
        fixture.density = settings.density;
        fixture.friction = settings.friction;
        fixture.restitution = settings.bounciness;
        body.CreateFixture(&fixture);
    }

    b2World world_;
    float spawn_y_;
    std::vector<Moving> moving_;
    b2Body* keeper_ = nullptr;
    std::int64_t steps_ = 0;
};

/// Both in turn, in blocks of steps, so that both see the same machine however busy it is.
void BM_FieldFrameOverBox2dAlone(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Field ours;
    Field copy;
    Box2dAlone bare(copy);
    Clock::duration ours_time{};
    Clock::duration bare_time{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) ours.frame();
        const auto middle = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) bare.step();
        ours_time += middle - start;
        bare_time += Clock::now() - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(ours_time) / std::chrono::duration<double>(bare_time);
    state.counters["shots"] = static_cast<double>(ours.shots());
}
BENCHMARK(BM_FieldFrameOverBox2dAlone)->Unit(benchmark::kMillisecond)->Iterations(iterations);

/// The match with and without its effects, each drawn by a renderer of its own, in turn.
void BM_FieldEffectsOnOverOff(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    platform::render::Renderer worn_drawing(platform::render::DisplayMode::offscreen);
    platform::render::Renderer plain_drawing(platform::render::DisplayMode::offscreen);
    Field worn(screens::build_field, &worn_drawing);
    Field plain(screens::build_field_without_effects, &plain_drawing);
    Clock::duration worn_time{};
    Clock::duration plain_time{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) worn.frame();
        const auto middle = Clock::now();
        for (std::int64_t i = 0; i < block; ++i) plain.frame();
        worn_time += middle - start;
        plain_time += Clock::now() - middle;
    }
    state.counters["ratio"] = std::chrono::duration<double>(worn_time) / std::chrono::duration<double>(plain_time);
}
BENCHMARK(BM_FieldEffectsOnOverOff)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
