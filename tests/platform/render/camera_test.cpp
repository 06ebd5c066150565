#include <gtest/gtest.h>

#include "platform/render/camera.hpp"
#include "support/harness.hpp"

using platform::engine::Vec2;
using platform::engine::Vec3;
using platform::render::Camera;
using test_support::Harness;

TEST(Camera, ConvertsBetweenCanvasPointsAndTheWorld) {
    Harness h;
    h.fixture([](platform::engine::Screen& s) {
        s.add("Other camera").add<Camera>(1.0f);
        auto& main = s.add("Main Camera");
        main.set_tag("MainCamera");
        main.placement.position = {1.0f, 2.0f, -10.0f};
        main.add<Camera>(4.0f);  // 8 units over 1280 pixels: 160 pixels a unit
    });
    const Camera& camera = *Camera::main(h.engine);
    EXPECT_EQ(&camera.object(), h.find("Main Camera"));

    struct Case {
        Vec2 screen;
        Vec3 world;
    };
    const Case cases[] = {
        {{360, 640}, {1, 2, -10}},   // the centre sees the camera's position
        {{520, 320}, {2, 4, -10}},   // right and up: canvas y grows downwards
        {{0, 1280}, {-1.25f, -2, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
        EXPECT_EQ(camera.screen_to_world(c.screen), c.world);
        EXPECT_EQ(camera.world_to_screen(c.world), c.screen);
        const auto ray = camera.screen_point_to_ray(c.screen);
        EXPECT_EQ(ray.origin, c.world);
        EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
    }

    h.find("Main Camera")->set_active(false);  // untagged cameras serve when no main one is active
    EXPECT_EQ(&Camera::main(h.engine)->object(), h.find("Other camera"));
}
