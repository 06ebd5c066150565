// The shots and coin bursts of the match: pools built once, instances placed on the spawn line
// and activated; whatever stops them deactivates them, which frees them again.
#include "match/mission_one.hpp"

#include <algorithm>

#include "match/mover.hpp"
#include "match/screen_reach.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/world.hpp"

namespace netstop {

using platform::engine::Object;
using platform::engine::Vec2;
using platform::engine::wait_seconds;
using platform::physics::Body;

void MissionOne::initObjectArray() {
    objectGamePool.clear();
    ballFigures_.clear();
    for (const Template* ball : objectGame) {
        Object& copy = engine().instantiate(*ball);
        copy.set_active(false);
        objectGamePool.push_back(&copy);
        BallFigures figures;
        if (const auto* body = copy.get<Body>()) figures.velocity = body->settings().initial_velocity;
        if (const auto* mover = copy.get<Mover>()) {
            figures.startWait = mover->startWait;
            figures.ballCurveTime = mover->ballCurveTime;
            figures.ballCurveWait = mover->ballCurveWait;
            figures.startForce = mover->startForce;
            figures.endForce = mover->endForce;
        }
        ballFigures_.push_back(figures);
    }
    if (!coin) return;
    coinPool.clear();
    for (int i = 0; i < spawnNCoins; ++i) {
        Object& copy = engine().instantiate(*coin);
        // A fresh copy is drawn as the template is, before any animation changes its scale.
        coinHalfWidth_ = drawn_half_width(copy);
        copy.set_active(false);
        coinPool.push_back(&copy);
    }
}

namespace {
Object* first_free(const std::vector<Object*>& pool) {
    for (Object* object : pool) {
        if (!object->active()) return object;
    }
    return nullptr;
}
}  // namespace

Object* MissionOne::activateObject(int index) {
    if (index >= 0 && index < static_cast<int>(objectGamePool.size())) {
        Object* drawn = objectGamePool[static_cast<std::size_t>(index)];
        if (!drawn->active()) return drawn;
    }
    return first_free(objectGamePool);
}

Object* MissionOne::activateCoin() { return first_free(coinPool); }

float MissionOne::pickTarget(const ShotAim& at) {
    auto& random = engine().random();
    const float side = random.range(0, 2) == 0 ? -1.0f : 1.0f;
    if (random.range(0.0f, 1.0f) < at.feintShare) return side * random.range(at.wide.x, at.wide.y);
    // On target, out of the keeper's reach: the goal mouth less the stretch the keeper covers
    // where it stands now, drawn evenly over what is left.
    const float keeper = player ? std::clamp(player->position().x, -at.mouth, at.mouth) : 0.0f;
    const float left = std::max(0.0f, keeper - at.keeperReach + at.mouth);   // [−mouth, keeper − reach]
    const float right = std::max(0.0f, at.mouth - keeper - at.keeperReach);  // [keeper + reach, mouth]
    if (left + right <= 0.0f) return side * at.mouth;
    const float drawn = random.range(0.0f, left + right);
    return drawn < left ? -at.mouth + drawn : keeper + at.keeperReach + (drawn - left);
}

std::optional<Vec2> MissionOne::prepareShot(Object& ball, const BallFigures& figures, float x) {
    auto* mover = ball.get<Mover>();
    const ShotPace* now = pace();
    if (!mover || (!now && !aim)) return std::nullopt;
    auto& random = engine().random();
    // Faster by k: every wait of the swerve shorter by k and its force k² stronger, so the
    // swerve bends the same path, then sized by the pace's swerve factor.
    const float k = now ? now->speed : 1.0f;
    const float bend = now ? now->swerve : 1.0f;
    ShotFlight flight{.start = {x, object().world_position().y},
                      .speed = -figures.velocity.y * k,
                      .wait = random.range(figures.startWait.x, figures.startWait.y) / k,
                      .push = random.range(figures.ballCurveTime.x, figures.ballCurveTime.y) / k,
                      .pushBack = random.range(figures.ballCurveWait.x, figures.ballCurveWait.y) / k,
                      .force = random.range(figures.startForce, figures.endForce) * bend * k * k};
    Vec2 velocity{figures.velocity.x * k, figures.velocity.y * k};
    if (aim) {
        const auto* body = ball.get<Body>();
        if (body) {
            flight.mass = body->mass();
            flight.drag = body->settings().linear_drag;
            flight.fall = -platform::physics::World::of(engine()).gravity().y * body->settings().gravity_scale;
        }
        const float target = pickTarget(*aim);
        auto sideways = aim_sideways(flight, target, aim->goalLine, maxWidth);
        if (!sideways) {
            // No swerve takes it there on screen: the shot flies straight.
            flight.force = 0.0f;
            sideways = aim_sideways(flight, target, aim->goalLine, maxWidth);
        }
        if (sideways) velocity.x = *sideways;
    }
    // The ball's swerve plays exactly the figures drawn here.
    mover->startWait = {flight.wait, flight.wait};
    mover->ballCurveTime = {flight.push, flight.push};
    mover->ballCurveWait = {flight.pushBack, flight.pushBack};
    mover->startForce = flight.force;
    mover->endForce = flight.force;
    return velocity;
}

void MissionOne::shoot(Object& instance, float x) {
    instance.set_world_position({x, object().world_position().y, 0.0f});
    instance.placement.rotation = 0.0f;
    instance.set_active(true);  // a ball's swerve starts with its activation
}

platform::engine::Routine MissionOne::Spawn() {
    auto& random = engine().random();
    co_await wait_seconds(firstShotWait);
    while (!gameOver) {
        const int drawn = random.range(0, static_cast<int>(objectGamePool.size()));
        if (Object* ball = activateObject(drawn)) {
            maxWidth = screen_reach(cam, drawn_half_width(*ball));
            const float x = random.range(-maxWidth, maxWidth);
            const auto slot = static_cast<std::size_t>(std::find(objectGamePool.begin(), objectGamePool.end(), ball) - objectGamePool.begin());
            const std::optional<Vec2> velocity = prepareShot(*ball, ballFigures_[slot], x);
            shoot(*ball, x);
            if (auto* body = ball->get<Body>(); body && velocity) body->set_velocity(*velocity);
        }
        // Taken even when every ball was in play: a busy pool skips the shot.
        co_await wait_seconds(random.range(timeRange.x, timeRange.y));
    }
}

platform::engine::Routine MissionOne::spawnCoins() {
    // One burst runs to its end, even past the end of the match.
    auto& random = engine().random();
    co_await wait_seconds(0.5);
    for (int i = 0; i < spawnNCoins; ++i) {
        if (Object* c = activateCoin()) {
            const float reach = screen_reach(cam, coinHalfWidth_);
            shoot(*c, random.range(-reach, reach));
        }
        co_await wait_seconds(random.range(0.5f, 0.75f));
    }
}

}  // namespace netstop
