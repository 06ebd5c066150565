/*
 * Exercises the framework's reusable scene behaviours on small screens made inside each test:
 * pooling and spawning, camera shake, marker-to-marker movement, clean-up triggers and particles.
 * A fixture places the components and sets their fields, then the harness steps frames or seconds
 * and the test reads positions, velocities or active flags. The spawner depends on the pool beside
 * it: it asks for a free copy, releases it and pushes it, and a copy is free again once something
 * deactivates it. Many waits stop just before or just after an expected moment, so changing a
 * duration means redoing its sums.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/boundary_areas.hpp"
#include "framework/object_fade.hpp"
#include "framework/object_pool.hpp"
#include "framework/particle_sorting_layer.hpp"
#include "framework/screen_shake_behaviour.hpp"
#include "framework/spawner_behaviour.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particles.hpp"
#include "platform/ui/layout_rect.hpp"
#include "support/harness.hpp"

using namespace game_core;
using platform::engine::Object;
using platform::engine::Screen;
using platform::engine::Vec3;
using platform::physics::Body;
using platform::physics::BodySettings;
using test_support::Harness;

namespace {

// Counts the copies in use. Null entries are skipped, and each active copy adds 1 through the
// bool.
int active_copies(const ObjectPool& pool) {
    int n = 0;
    for (const Object* o : pool.objectPool) n += o && o->active();
    return n;
}

// A spawner of pooled crates at (2, 3): no gravity, 2 kg, so a push shows in the velocity.
void spawner_screen(Screen& s, int copies, platform::engine::Vec2 interval) {
    // The pool keeps the address of this template, so crate has to stay a reference. A local copy
    // would be gone once the function returns.
    const auto& crate = s.add_template("Caixa", {}, [](Object& o) {
        o.add<Body>(BodySettings{.gravity_scale = 0.0f, .mass = 2.0f});
        o.add<platform::physics::CircleCollider>(0.2f);
    });
    Object& spawner = s.add("Spawner");
    spawner.placement.position = {2.0f, 3.0f, 0.0f};
    auto& pool = spawner.add<ObjectPool>();
    pool.numberOfObjects = copies;
    pool.pooledObject = &crate;
    auto& spawn = spawner.add<SpawnerBehaviour>();
    spawn.timeRange = interval;
    // The push points downwards, so a released crate shows a negative y velocity.
    spawn.force = {0.0f, -200.0f};
}

}  // namespace

TEST(ObjectPool, MakesItsCopiesOnceInactiveAndAnswersTheFirstFreeOrNothing) {
    Harness h;
    h.fixture([](Screen& s) {
        const auto& t = s.add_template("Peça", {}, [](Object&) {});
        auto& pool = s.add("Pool").add<ObjectPool>();
        pool.numberOfObjects = 3;
        pool.pooledObject = &t;
        auto& empty = s.add("Vazio").add<ObjectPool>();
        // The second pool gets a count but no template, so it must start without copies and answer
        // null.
        empty.numberOfObjects = 2;
    });
    auto& pool = *h.find("Pool")->get<ObjectPool>();
    ASSERT_EQ(pool.objectPool.size(), 3u);
    EXPECT_EQ(active_copies(pool), 0);
    EXPECT_EQ(pool.activateObject(), pool.objectPool[0]);
    // Two calls in a row answer the same copy, because the pool looks for the first inactive one
    // and leaves activating it to the caller.
    EXPECT_EQ(pool.activateObject(), pool.objectPool[0]) << "it does not activate what it answers";
    pool.objectPool[0]->set_active(true);
    // Activating copies 0 and 2 leaves a gap in the middle, which shows that the search finds a
    // free copy wherever it stands.
    pool.objectPool[2]->set_active(true);
    EXPECT_EQ(pool.activateObject(), pool.objectPool[1]);
    pool.objectPool[1]->set_active(true);
    EXPECT_EQ(pool.activateObject(), nullptr) << "every copy in use";
    EXPECT_EQ(h.find("Vazio")->get<ObjectPool>()->activateObject(), nullptr) << "no template, no copies";
}

TEST(SpawnerBehaviour, ReleasesAfterASecondThenEveryIntervalPushedOnceAndSkipsWhenThePoolIsBusy) {
    Harness h;
    h.fixture([](Screen& s) { spawner_screen(s, 3, {0.5f, 0.5f}); });
    auto& pool = *h.find("Spawner")->get<ObjectPool>();
    // The first wait is 1 s, so nothing is out at 0.95 s and one copy is out at 1.05 s.
    h.seconds(0.95);
    EXPECT_EQ(active_copies(pool), 0);
    h.seconds(0.1);
    ASSERT_EQ(active_copies(pool), 1);
    Object& first = *pool.objectPool[0];
    // Three frames are about 0.05 s, enough for a 0.02 s physics step to apply the force.
    h.frames(3);
    // 200 N on 2 kg for one 0.02 s step, then nothing: 2 m/s and no more.
    EXPECT_NEAR(first.get<Body>()->velocity().y, -2.0f, 0.05f);
    EXPECT_NEAR(first.world_position().x, 2.0f, 1e-4f);
    // About 1.6 s have now passed, so the releases at 1.0 s and 1.5 s are out and the one at 2.0 s
    // is still to come.
    h.seconds(0.5);
    EXPECT_NEAR(first.get<Body>()->velocity().y, -2.0f, 0.05f) << "a force once, not every step";
    EXPECT_EQ(active_copies(pool), 2);
    // Takes the clock to about 3.1 s, past the third release. That release uses up the pool of
    // three, so the following second must change nothing.
    h.seconds(1.5);
    EXPECT_EQ(active_copies(pool), 3);
    h.seconds(1.0);
    EXPECT_EQ(active_copies(pool), 3) << "a busy pool releases nothing";
    // Frees copy 0 while the others stay busy. The wait of 0.55 s is longer than the 0.5 s
    // interval, so at least one attempt falls inside it.
    first.set_active(false);
    h.seconds(0.55);
    EXPECT_TRUE(first.active()) << "a freed copy is released again";
}

TEST(SpawnerBehaviour, WaitsARandomTimeWithinItsRangeAndStartsOverWhenReactivated) {
    Harness h(5);
    // At the mean interval of 0.4 s, the 11 s left after the first wait hold about 27 releases.
    // With 40 copies the pool should not run out and stretch a gap.
    h.fixture([](Screen& s) { spawner_screen(s, 40, {0.2f, 0.6f}); });
    Object& spawner = *h.find("Spawner");
    auto& pool = *spawner.get<ObjectPool>();
    std::vector<double> releases;
    int seen = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        h.frames(1);
        // Nothing deactivates a copy in this loop, so the count can only grow, and a rise marks a
        // release. The time is read at the end of the frame that showed it.
        if (active_copies(pool) > seen) {
            seen = active_copies(pool);
            releases.push_back(h.engine.time().game_time);
        }
    }
    ASSERT_GE(releases.size(), 20u);
    double shortest = 1e9, longest = 0.0;
    for (std::size_t i = 1; i < releases.size(); ++i) {
        shortest = std::min(shortest, releases[i] - releases[i - 1]);
        longest = std::max(longest, releases[i] - releases[i - 1]);
    }
    // Releases are seen once per frame, so a measured gap can be off by up to one frame of 1/60 s
    // on either side of the 0.2 to 0.6 s range.
    EXPECT_GE(shortest, 0.2 - 1.0 / 60.0);
    EXPECT_LE(longest, 0.6 + 1.0 / 60.0);
    // The range is 0.4 s wide, and the measured gaps must cover more than half of it, which a
    // fixed interval could not do.
    EXPECT_GT(longest - shortest, 0.2) << "the interval varies";

    spawner.set_active(false);
    spawner.set_active(true);
    const int before = active_copies(pool);
    // The wait stays just under 1 s. A spawner that carried on with its old interval of at most
    // 0.6 s would have released a copy by now.
    h.seconds(0.95);
    EXPECT_EQ(active_copies(pool), before) << "from its 1-second wait again";
}

TEST(ScreenShake, ShakesTheMainCameraWithinItsAmountForItsTimeThenPutsItBack) {
    Harness h;
    h.fixture([](Screen& s) {
        Object& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.placement.position = {1.0f, 2.0f, -10.0f};
        camera.add<platform::render::Camera>();
        // No camTransform is given here, so the shake has to find the main camera by itself, and
        // it starts with the screen without a call to OnShake.
        auto& shake = s.add("Abanão").add<ScreenShakeBehaviour>();
        shake.shake = 0.5f;
    });
    const Vec3 home{1.0f, 2.0f, -10.0f};
    Object& camera = *h.find("Main Camera");
    float widest = 0.0f;
    int frames_moved = 0;
    // Forty frames are about 0.67 s, longer than the 0.5 s shake, so the loop also sees the camera
    // at rest again. The offset is read before each step, which makes the first sample the
    // untouched position.
    for (int frame = 0; frame < 40; ++frame) {
        const float off = (camera.placement.position - home).length();
        widest = std::max(widest, off);
        // Adds 1 for each frame in which the camera stood away from home; 0.5 s at 60 frames a
        // second gives about 30.
        frames_moved += off > 0.0f;
        h.frames(1);
    }
    EXPECT_LE(widest, 0.7f + 1e-4f);
    EXPECT_GT(widest, 0.1f);
    EXPECT_NEAR(frames_moved, 30, 2) << "about 0.5 s of frames";
    // Compared exactly, because the shake has to restore the saved position and not merely end up
    // near it.
    EXPECT_EQ(camera.placement.position, home);

    // A shake started on demand, of a placement given by the screen, from where it stands.
    auto& shake = *h.find("Abanão")->get<ScreenShakeBehaviour>();
    platform::engine::Placement view;
    view.position = {5.0f, 0.0f, 0.0f};
    // The behaviour keeps a pointer to this local, so no frame may run once view has gone out of
    // scope.
    shake.camTransform = &view;
    shake.OnShake();
    h.frames(5);
    EXPECT_NE(view.position, (Vec3{5.0f, 0.0f, 0.0f}));
    // With a placement given, the shake moves that one and leaves the main camera where it was.
    EXPECT_EQ(camera.placement.position, home);
    h.seconds(0.6);
    EXPECT_EQ(view.position, (Vec3{5.0f, 0.0f, 0.0f}));
}

TEST(ObjectFade, ArrivesExactlyAtTheEndMarkerHalfwayAtHalfTimeAndMovesInterfaceElementsOnTheCanvas) {
    Harness h;
    h.fixture([](Screen& s) {
        auto& mover = s.add("Mover").add<objectFade>();
        // The markers span a 6-8-10 triangle, so at 2 units a second the trip takes 5 s and the
        // halfway point lies 5 units out at 2.5 s.
        mover.startMarker = {0.0f, 0.0f, 0.0f};
        mover.endMarker = {6.0f, 8.0f, 0.0f};  // 10 units
        mover.speed = 2.0f;
        Object& panel = s.add("Painel");
        panel.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(0.0f, 0.0f, 100.0f, 100.0f));
        auto& slide = panel.add<objectFade>();
        slide.startMarker = {40.0f, 1280.0f, 0.0f};
        slide.endMarker = {40.0f, 300.0f, 0.0f};
        // The panel has 1280 - 300 = 980 units to cover at 980 a second, so it arrives after about
        // 1 s.
        slide.speed = 980.0f;
    });
    Object& mover = *h.find("Mover");
    h.frames(1);  // starts
    // Taken after the first frame, when the movement has started, so the loop measures from there.
    // The 1e-9 keeps rounding in the summed frame times from adding one more frame.
    const double start = h.engine.time().game_time;
    while (h.engine.time().game_time - start < 2.5 - 1e-9) h.frames(1);
    EXPECT_NEAR(mover.placement.position.length(), 5.0f, 0.05f) << "halfway by distance";
    // 2.5 s and 2.6 s make 5.1 s, just past the arrival. The position must now equal the marker
    // exactly, without overshoot.
    h.seconds(2.6);
    EXPECT_EQ(mover.placement.position, (Vec3{6.0f, 8.0f, 0.0f}));
    h.seconds(1.0);
    EXPECT_EQ(mover.placement.position, (Vec3{6.0f, 8.0f, 0.0f})) << "and stays";
    const auto& rect = *h.find("Painel")->get<platform::ui::LayoutRect>();
    EXPECT_EQ(rect.position, (platform::engine::Vec2{40.0f, 300.0f}));
    // An object with a LayoutRect is moved through the rect, so its placement has to stay at the
    // origin.
    EXPECT_EQ(h.find("Painel")->placement.position, Vec3{});
}

TEST(ObjectFade, EqualMarkersPutTheObjectAtTheEnd) {
    Harness h;
    h.fixture([](Screen& s) {
        auto& still = s.add("Parado").add<objectFade>();
        // The distance is 0 here, and dividing the way covered by it would give 0/0. A NaN in the
        // position would fail the comparison below.
        still.startMarker = still.endMarker = {1.0f, 1.0f, 0.0f};
    });
    h.frames(3);
    EXPECT_EQ(h.find("Parado")->placement.position, (Vec3{1.0f, 1.0f, 0.0f}));
}

TEST(CleanUpAreas, TakeAwayWhatLeavesOrEntersDestroyedOrOnlyDeactivated) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        Harness h;
        h.fixture([destroy](Screen& s) {
            Object& field = s.add("Campo");
            // Centred on the origin, the 4 by 4 field reaches from -2 to 2 on each axis.
            field.add<platform::physics::BoxCollider>(platform::engine::Vec2{4.0f, 4.0f},
                                                       platform::physics::ColliderSettings{.is_trigger = true});
            field.add<BoundaryBehaviour>().destroy = destroy;
            Object& trap = s.add("Armadilha");
            trap.placement.position = {-6.0f, 0.0f, 0.0f};
            trap.add<platform::physics::BoxCollider>(platform::engine::Vec2{1.0f, 4.0f},
                                                      platform::physics::ColliderSettings{.is_trigger = true});
            trap.add<DestroyOnContact>().destroy = destroy;
            for (const float vx : {5.0f, -5.0f}) {
                Object& ball = s.add(vx > 0 ? "Direita" : "Esquerda");
                // Starts the balls at 0.5 and -0.5, moving outwards at 5 units a second. After 0.2
                // s they are at 1.5 and -1.5, still inside, and they have left before 0.7 s.
                ball.placement.position = {vx / 10.0f, 0.0f, 0.0f};
                ball.add<Body>(BodySettings{.gravity_scale = 0.0f, .initial_velocity = {vx, 0.0f}});
                ball.add<platform::physics::CircleCollider>(0.1f);
            }
        });
        h.seconds(0.2);
        EXPECT_TRUE(h.find("Direita")) << "still inside";
        h.seconds(0.5);
        // find_any also answers inactive objects, so null means destroyed, while a ball that was
        // only deactivated is still found.
        Object* right = h.engine.find_any("Direita");
        EXPECT_EQ(right == nullptr, destroy) << "left the field";
        if (right) {
            EXPECT_FALSE(right->active_self());
        }
        // The other one left the field too, before it reached the trap.
        Object* left = h.engine.find_any("Esquerda");
        EXPECT_EQ(left == nullptr, destroy);
    }
    // The trap now stands alone, so what happens to the ball comes from entering it. The ball
    // covers the 2.4 units up to touching the trap's edge in 0.24 s, well within the 0.5 s run.
    Harness h;
    h.fixture([](Screen& s) {
        Object& trap = s.add("Armadilha");
        trap.add<platform::physics::BoxCollider>(platform::engine::Vec2{1.0f, 1.0f},
                                                  platform::physics::ColliderSettings{.is_trigger = true});
        trap.add<DestroyOnContact>().destroy = false;
        Object& ball = s.add("Bola");
        ball.placement.position = {-3.0f, 0.0f, 0.0f};
        ball.add<Body>(BodySettings{.gravity_scale = 0.0f, .initial_velocity = {10.0f, 0.0f}});
        ball.add<platform::physics::CircleCollider>(0.1f);
    });
    h.seconds(0.5);
    ASSERT_NE(h.engine.find_any("Bola"), nullptr);
    EXPECT_FALSE(h.engine.find_any("Bola")->active_self()) << "entered: deactivated, free for a pool";
}

TEST(ParticleLayer, PutsTheEffectInItsLayerAndWarnsWithoutOne) {
    Harness h;
    h.fixture([](Screen& s) {
        Object& sparks = s.add("Faíscas");
        sparks.add<platform::render::ParticleEmitter>();
        auto& layer = sparks.add<particleSortingLayer>();
        layer.layerName = "background";
        layer.order = -3;
        // This object has no emitter and keeps the default layer name, which is the "foreground"
        // in the warning.
        s.add("Nada").add<particleSortingLayer>();
    });
    h.frames(1);
    const auto& emitter = *h.find("Faíscas")->get<platform::render::ParticleEmitter>();
    EXPECT_EQ(emitter.sorting_layer, "background");
    EXPECT_EQ(emitter.sorting_order, -3);
    EXPECT_TRUE(h.log.contains(platform::log::Level::warning, "Nada has no particle effect to put in layer foreground"));
}

TEST(ParticleEmitter, BurstsWithinItsRoomFadeOverTheirLifeAndStandStillWhenTimeStops) {
    Harness h;
    h.fixture([](Screen& s) {
        s.add("Faíscas").add<platform::render::ParticleEmitter>(
            platform::render::ParticleSettings{.burst_count = 10, .lifetime = 0.5f, .capacity = 15});
    });
    auto& emitter = *h.find("Faíscas")->get<platform::render::ParticleEmitter>();
    emitter.burst_at({1.0f, 1.0f, 0.0f});
    // Two bursts of 10 ask for 20 particles, but the capacity of 15 drops the rest.
    emitter.burst_at({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(emitter.particles().size(), 15u) << "no more than its room";
    const auto start = emitter.color_of(emitter.particles().front());
    EXPECT_FLOAT_EQ(start.a, 1.0f);
    // At time scale 0 the ten frames must use up no life either, or the half-faded alpha expected
    // further down would not fit.
    h.engine.set_time_scale(0.0f);
    h.frames(10);
    EXPECT_EQ(emitter.particles().front().position, (platform::engine::Vec2{1.0f, 1.0f}));
    h.engine.set_time_scale(1.0f);
    // Half of the 0.5 s lifetime, so the alpha has fallen from 1 to about 0.5. The next 0.3 s
    // bring the age to 0.55 s, when the particles must be gone.
    h.seconds(0.25);
    EXPECT_NEAR(emitter.color_of(emitter.particles().front()).a, 0.5f, 0.05f);
    EXPECT_NE(emitter.particles().front().position, (platform::engine::Vec2{1.0f, 1.0f}));
    h.seconds(0.3);
    EXPECT_TRUE(emitter.particles().empty());
}

TEST(CameraView, MovesOnlyThePictureNotWhereThePlayerAims) {
    Harness h;
    h.fixture([](Screen& s) { s.add("Main Camera").add<platform::render::Camera>(8.0f); });
    auto& camera = *h.find("Main Camera")->get<platform::render::Camera>();
    // The same screen point is converted before and after the view moves. The two results must be
    // identical, since input has to ignore a shaking picture.
    const auto aim = camera.screen_to_world({100.0f, 200.0f});
    camera.view.position = {0.5f, -0.25f, 0.0f};
    EXPECT_EQ(camera.screen_to_world({100.0f, 200.0f}), aim);
    const auto drawn = camera.drawn_to_screen({1.0f, 1.0f, 0.0f});
    const auto plain = camera.world_to_screen({1.0f, 1.0f, 0.0f});
    // Moving the view right by 0.5 shifts the picture left by 0.5 units in pixels. Moving it down
    // by 0.25 lifts the picture, and the minus sign on y shows that screen y grows downwards.
    EXPECT_NEAR(drawn.x - plain.x, -0.5f * camera.pixels_per_unit(), 1e-3f);
    EXPECT_NEAR(drawn.y - plain.y, -0.25f * camera.pixels_per_unit(), 1e-3f);
}
