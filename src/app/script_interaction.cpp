#include "app/script_interaction.hpp"

#include <SDL.h>

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "app/object_path.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/ui/touch_point.hpp"

namespace app {
namespace {

using platform::engine::Object;

std::optional<float> parse_float(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string step(ScriptContext& context) { return context.step() ? std::string{} : std::string("the game closed"); }

platform::input::Input& input_of(ScriptContext& context) { return context.engine.service<platform::input::Input>(); }

}  // namespace

std::string tap(ScriptContext& context, std::string_view name) {
    const Object* object = find_object(context.engine, name);
    if (!object) return fmt::format("no active object \"{}\"", name);
    const auto centre = platform::ui::touch_point(context.engine, *object);
    if (!centre) return fmt::format("\"{}\" is in the world and the screen has no camera", name);
    input_of(context).queue_pointer(*centre);
    input_of(context).queue_button(true);
    if (std::string failure = step(context); !failure.empty()) return failure;
    input_of(context).queue_button(false);
    return step(context);
}

ScriptCommands interaction_script_commands() {
    ScriptCommands commands;
    commands["tap"] = {
        .arg_count = 1,
        .run = [](ScriptContext& context, const ScriptLine& line) { return tap(context, line.args[0]); },
    };
    commands["pointer"] = {
        .arg_count = 2,
        .check = [](const ScriptLine& line) -> std::string {
            return parse_float(line.args[0]) && parse_float(line.args[1]) ? "" : "expected two numbers (canvas pixels)";
        },
        .run = [](ScriptContext& context, const ScriptLine& line) {
            input_of(context).queue_pointer({*parse_float(line.args[0]), *parse_float(line.args[1])});
            return step(context);
        },
    };
    commands["key"] = {
        .arg_count = 1,
        .check = [](const ScriptLine& line) -> std::string {
            return SDL_GetKeyFromName(line.args[0].c_str()) != SDLK_UNKNOWN ? "" : "unknown key name";
        },
        .run = [](ScriptContext& context, const ScriptLine& line) {
            input_of(context).queue_key({SDL_GetKeyName(SDL_GetKeyFromName(line.args[0].c_str()))});
            return step(context);
        },
    };
    commands["screenshot"] = {
        .arg_count = 1,
        .last_is_text = true,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            auto& captures = context.engine.service<platform::render::FrameCapture>();
            std::string problem = "nothing draws the screen in this run";
            captures.request([&](const platform::render::RgbImage& image) {
                problem.clear();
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
