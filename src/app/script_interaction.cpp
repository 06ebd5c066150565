/*
 * Adds the commands that play the game as a user would: taps, clicks, keys, window focus and
 * screenshots. They queue events on the engine's Input service and then step a frame so that the
 * game can act on them. `tap` builds on `press`, which finds an object's touch point, and repeats
 * the tap when a service dialog gets in the way. The checks run at parse time, and the helpers
 * that read arguments rely on them.
 */
#include "app/script_interaction.hpp"

#include <cmath>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "app/object_path.hpp"
#include "app/service_dialogs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/whole_number.hpp"
#include "platform/input/input.hpp"
#include "platform/input/key_names.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/ui/touch_point.hpp"

namespace app {
namespace {

using platform::engine::Object;

std::optional<float> parse_float(const std::string& text) {
    const auto value = platform::engine::whole_number<float>(text);
    // The stream of a valid point needs finite values: the parsed number goes straight to the
    // pointer.
    if (!value || !std::isfinite(*value)) return std::nullopt;  // no nan, no inf
    return value;
}

std::string check_point(const ScriptLine& line) {
    return parse_float(line.args[0]) && parse_float(line.args[1]) ? "" : "expected two numbers (canvas pixels)";
}

// Dereferences without a test, so it may only be used by commands whose check is `check_point`.
platform::engine::Vec2 point_of(const ScriptLine& line) { return {*parse_float(line.args[0]), *parse_float(line.args[1])}; }

std::string check_key_name(const ScriptLine& line) { return platform::input::key_name(line.args[0]) ? "" : "unknown key name"; }

/// The key's name as the window reports it ("a" is "A"); checked by `check_key_name`.
std::string key_name(const ScriptLine& line) { return *platform::input::key_name(line.args[0]); }

// Turns the frame loop's bool into the message form that commands return.
std::string step(ScriptContext& context) { return context.step() ? std::string{} : std::string("the game closed"); }

platform::input::Input& input_of(ScriptContext& context) { return context.engine.service<platform::input::Input>(); }

}  // namespace

// The press and the release are given a frame each, so the game sees the button down before it
// comes up. The pointer is queued first so that the press lands at `point`.
std::string click(ScriptContext& context, platform::engine::Vec2 point) {
    input_of(context).queue_pointer(point);
    input_of(context).queue_button(true);
    if (std::string failure = step(context); !failure.empty()) return failure;
    input_of(context).queue_button(false);
    return step(context);
}

std::string press(ScriptContext& context, const Object& object, const std::function<void()>& while_down) {
    // Empty when the object has no place on the canvas to touch; nothing has been queued by then.
    const auto centre = platform::ui::touch_point(context.engine, object);
    if (!centre) return fmt::format("\"{}\" is in the world and the screen has no camera", object.name());
    input_of(context).queue_pointer(*centre);
    input_of(context).queue_button(true);
    if (std::string failure = step(context); !failure.empty()) return failure;
    // Runs after the frame that saw the button down and before the release, the moment at which
    // `tap` looks for a dialog. An empty function is skipped.
    if (while_down) while_down();
    input_of(context).queue_button(false);
    return step(context);
}

std::string tap(ScriptContext& context, std::string_view name) {
    // A service's dialog may open while the finger is down (consent as the menu starts): the
    // player lifts it, deals with the dialog and taps again.
    for (;;) {
        // Done on every round, since the dialog that interrupted the last tap must be dealt with
        // before the next one.
        if (std::string problem = get_past_service_dialogs(context, name); !problem.empty()) return problem;
        // Looked up again on every round, because the frames run in between may have changed the
        // screen.
        const Object* object = find_object(context.engine, name);
        if (!object) return fmt::format("no active object \"{}\"", name);
        bool interrupted = false;
        const auto check = [&] { interrupted = service_dialog_over(context.engine, name); };
        // Goes round again only when the press itself succeeded and a dialog appeared during it;
        // otherwise it returns the failure, or the empty string for a finished tap.
        if (std::string failure = press(context, *object, check); !failure.empty() || !interrupted) return failure;
    }
}

ScriptCommands interaction_script_commands() {
    ScriptCommands commands;
    commands["tap"] = {
        .arg_count = 1,
        .run = [](ScriptContext& context, const ScriptLine& line) { return tap(context, line.args[0]); },
    };
    commands["pointer"] = {
        .arg_count = 2,
        .check = check_point,
        .run = [](ScriptContext& context, const ScriptLine& line) {
            input_of(context).queue_pointer(point_of(line));
            return step(context);
        },
    };
    commands["click"] = {
        .arg_count = 2,
        .check = check_point,
        .run = [](ScriptContext& context, const ScriptLine& line) { return click(context, point_of(line)); },
    };
    commands["key"] = {
        .arg_count = 1,
        .check = check_key_name,
        .run = [](ScriptContext& context, const ScriptLine& line) {
            // Down and up are queued together and share one frame, unlike the button in `click`.
            // Use `key-down` and `key-up` to hold a key across frames.
            input_of(context).queue_key({key_name(line)});
            input_of(context).queue_key_up(key_name(line));
            return step(context);
        },
    };
    // A key held over the following commands, as a player keeps it down.
    commands["key-down"] = {
        .arg_count = 1,
        .check = check_key_name,
        .run = [](ScriptContext& context, const ScriptLine& line) {
            // Queues no release, so the key stays down until a `key-up` with the same name.
            input_of(context).queue_key({key_name(line)});
            return step(context);
        },
    };
    commands["key-up"] = {
        .arg_count = 1,
        .check = check_key_name,
        .run = [](ScriptContext& context, const ScriptLine& line) {
            input_of(context).queue_key_up(key_name(line));
            return step(context);
        },
    };
    commands["window-focus"] = {
        .arg_count = 1,
        .check = [](const ScriptLine& line) -> std::string {
            return line.args[0] == "lost" || line.args[0] == "gained" ? "" : "expected lost or gained";
        },
        .run = [](ScriptContext& context, const ScriptLine& line) {
            // The check has left only two words, so anything but "gained" means lost.
            input_of(context).queue_window_focus(line.args[0] == "gained");
            return step(context);
        },
    };
    commands["screenshot"] = {
        .arg_count = 1,
        .last_is_text = true,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            auto& captures = context.engine.service<platform::render::FrameCapture>();
            // Starts out as the failure message: it is returned unchanged if the callback below
            // never runs in the frame.
            std::string problem = "nothing draws the screen in this run";
            // Must be requested before the step, since the picture is taken while that frame is
            // drawn.
            captures.request([&](const platform::render::RgbImage& image) {
                problem.clear();
                // Clearing `problem` first marks that a frame was drawn; a failed write then fills
                // in its reason, which is wrapped with the file name.
                if (!platform::render::write_png(line.args[0], image, problem)) {
                    problem = fmt::format("cannot write {}: {}", line.args[0], problem);
                }
            });
            if (std::string failure = step(context); !failure.empty()) return failure;
            if (captures.pending()) captures.take();  // nobody drew: drop the request with its reference to `problem`
            return problem;
        },
    };
    return commands;
}

}  // namespace app
