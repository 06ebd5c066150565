// The shots and coin bursts of the match: pools built once, instances placed on the spawn line
// and activated; whatever stops them deactivates them, which frees them again.
#include "match/mission_one.hpp"

#include "match/screen_reach.hpp"
#include "platform/engine/engine.hpp"

namespace netstop {

using platform::engine::Object;
using platform::engine::wait_seconds;

void MissionOne::initObjectArray() {
    objectGamePool.clear();
    for (const Template* ball : objectGame) {
        Object& copy = engine().instantiate(*ball);
        copy.set_active(false);
        objectGamePool.push_back(&copy);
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

void MissionOne::shoot(Object& instance, float x) {
    instance.set_world_position({x, object().world_position().y, 0.0f});
    instance.placement.rotation = 0.0f;
    instance.set_active(true);  // a ball's swerve starts with its activation
}

platform::engine::Routine MissionOne::Spawn() {
    auto& random = engine().random();
    co_await wait_seconds(2.0);
    while (!gameOver) {
        const int drawn = random.range(0, static_cast<int>(objectGamePool.size()));
        if (Object* ball = activateObject(drawn)) {
            maxWidth = screen_reach(cam, drawn_half_width(*ball));
            shoot(*ball, random.range(-maxWidth, maxWidth));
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
