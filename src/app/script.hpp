#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform::engine {
class Engine;
}

namespace app {

/// What a script command can drive: the engine, and the game's frame loop.
struct ScriptContext {
    platform::engine::Engine& engine;
    /// Runs one frame of the game; false once the game is closing.
    std::function<bool()> step;
};

/// One parsed line: the command word and its arguments. Arguments are separated by spaces and
/// may be double-quoted; a command that takes text gets the rest of the line as its last one.
struct ScriptLine {
    int number = 0;
    std::string text;
    std::string command;
    std::vector<std::string> args;
};

/// A script command: how many arguments it takes, a check of them before the script runs,
/// and what it does. `run` returns an empty string on success, else what went wrong.
struct ScriptCommand {
    std::size_t arg_count = 0;
    bool last_is_text = false;  ///< the last argument is the rest of the line
    std::function<std::string(const ScriptLine&)> check;  ///< empty: fine; else the problem
    std::function<std::string(ScriptContext&, const ScriptLine&)> run;
    enum class Flow { go_on, stop } flow = Flow::go_on;  ///< `stop`: the script ends after it
};

using ScriptCommands = std::map<std::string, ScriptCommand, std::less<>>;

/// The commands every build knows: load, frames, wait, expect-text, expect-active, quit.
ScriptCommands basic_script_commands();

/// A script checked line by line against the commands it may use.
class Script {
public:
    /// Parses the whole text; on a bad line returns "line N: TEXT: problem", TEXT made
    /// printable (see `printable`), or "line N: B bytes long, …" for a line over `longest_line`.
    static std::variant<Script, std::string> parse(const std::string& text, const ScriptCommands& commands);

    static constexpr std::size_t longest_line = 65536;

    /// Runs the lines in order. Returns an empty string when every line succeeded (or `quit`
    /// ended it), else "line N: TEXT: what failed", TEXT made printable.
    std::string run(ScriptContext& context) const;

private:
    const ScriptCommands* commands_ = nullptr;
    std::vector<ScriptLine> lines_;
};

}  // namespace app
