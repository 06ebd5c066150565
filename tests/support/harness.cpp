/*
 * Drives the engine for tests, one fixed frame at a time. Player actions are queued on the input
 * service, and the same call then runs the frames that take them in, so a test can read the result
 * as soon as it returns. A missing object or label is recorded as a test failure and the test goes
 * on.
 */
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include "platform/ui/text_label.hpp"
#include "platform/ui/touch_point.hpp"

namespace test_support {

namespace {
std::unique_ptr<platform::store::MemoryBackend> make_backend(platform::store::MemoryBackend*& out) {
    auto backend = std::make_unique<platform::store::MemoryBackend>();
    out = backend.get();
    return backend;
}
}  // namespace

// Building `store` also fills `backend`, which is declared before it and has no initialiser to
// overwrite the pointer.
Harness::Harness(std::uint32_t seed) : store(make_backend(backend)), engine(store, seed) {
    engine.add_system(input_system);
    engine.add_system(interface);
}

void Harness::tap(std::string_view name) {
    const auto* object = engine.find(name);
    const auto point = object ? platform::ui::touch_point(engine, *object) : std::nullopt;
    if (!point) {
        ADD_FAILURE() << "nothing to tap called " << name;
        return;
    }
    input().queue_pointer(*point);
    input().queue_button(true);
    // Gives the press a frame of its own before the release is queued.
    frames(1);
    input().queue_button(false);
    frames(1);
}

void Harness::pointer(float x, float y) {
    input().queue_pointer({x, y});
    frames(1);
}

void Harness::key(std::string name, bool shift, bool ctrl) {
    // Copies the name here; the move has to come second.
    input().queue_key({name, shift, ctrl});
    input().queue_key_up(std::move(name));
    frames(1);
}

void Harness::type(std::string utf8) {
    input().queue_text(std::move(utf8));
    frames(1);
}

platform::engine::Screen& Harness::fixture(std::function<void(platform::engine::Screen&)> build, std::string name) {
    // A name already registered keeps its first screen, and `build` is not used.
    if (!engine.has_screen(name)) engine.register_screen(name, std::move(build));
    return load(name);
}

platform::engine::Screen& Harness::load(std::string_view name) {
    EXPECT_TRUE(engine.load_screen(name)) << "no screen " << name;
    engine.apply_pending_loads();
    return *engine.screen();
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(frame_seconds);
}

void Harness::seconds(double game_seconds) {
    const double until = engine.time().game_time + game_seconds;
    // A time scale of 0 would never get there: give up after far more frames than needed.
    const long long guard = static_cast<long long>(game_seconds / frame_seconds) * 100 + 10;
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one frame
    // too many. For 2 seconds the guard gives up at about 12,010 frames, where 120 are normally
    // enough.
    for (long long i = 0; engine.time().game_time + 1e-9 < until && i < guard; ++i) {
        engine.frame(frame_seconds);
    }
}

std::string Harness::text(std::string_view name) const {
    const auto* object = engine.find(name);
    if (!object) {
        ADD_FAILURE() << "no active object " << name;
        return {};
    }
    const auto* label = object->get<platform::ui::TextLabel>();
    if (!label) {
        ADD_FAILURE() << name << " has no text label";
        return {};
    }
    return label->text;
}

}  // namespace test_support
