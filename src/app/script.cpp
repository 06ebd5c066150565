/*
 * Parses a text script into checked lines and runs them against the engine. `Script::parse` splits
 * a line into a command word and arguments, looks the word up in a command table and runs that
 * command's check, so a bad line is found before anything runs. `Script::run` then calls the
 * commands in order until one fails or stops the script. The commands here advance the game
 * through the context's `step` and report failure as text, an empty string meaning success.
 */
#include "app/script.hpp"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "app/object_path.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/whole_number.hpp"
#include "platform/log/printable.hpp"
#include "platform/ui/text_label.hpp"

namespace app {
namespace {

using platform::engine::Engine;
using platform::log::printable;

// Strips "\r" as well, so a file with CRLF line ends parses the same; a blank line comes back
// empty.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

/// Reads one token at `pos`: a run of non-blanks, or a double-quoted string with \" and \\.
bool read_token(std::string_view line, std::size_t& pos, std::string& token, std::string& problem) {
    // `pos` must be on a character of the line. On success it ends on the blank after a bare
    // token, just past a closing quote, or at the line's end.
    token.clear();
    if (line[pos] != '"') {
        const auto end = line.find_first_of(" \t", pos);
        token = line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? line.size() : end;
        return true;
    }
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '\\' && pos + 1 < line.size()) {
            // Whatever follows a backslash is taken literally, so an escaped quote does not end
            // the token.
            token += line[++pos];
        } else if (c == '"') {
            ++pos;
            return true;
        } else {
            token += c;
        }
    }
    problem = "unclosed quote";
    return false;
}

std::string unquote_rest(std::string rest) {
    // Only one outer pair goes: quotes and backslashes inside stay as written, unlike in
    // `read_token`. A lone quote is too short to be a pair and is kept.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') return rest.substr(1, rest.size() - 2);
    return rest;
}

template <typename Number>
bool parse_number(const std::string& text, Number& value) {
    const auto read = platform::engine::whole_number<Number>(text);
    // On failure `value` keeps what the caller put in it.
    if (read) value = *read;
    return read.has_value();
}

// Runs while the script is parsed, which is why `frames` can read the same argument again without
// testing the result.
std::string check_count(const ScriptLine& line) {
    long long n = 0;
    return parse_number(line.args[0], n) && n >= 0 ? "" : "expected a whole number of frames";
}

std::string check_seconds(const ScriptLine& line) {
    double s = 0;
    // An infinite wait would have no end to reach, hence the finite test.
    return parse_number(line.args[0], s) && std::isfinite(s) && s >= 0 ? "" : "expected a number of seconds";
}

std::string check_bool(const ScriptLine& line) {
    return line.args[1] == "true" || line.args[1] == "false" ? "" : "expected true or false";
}

std::string run_frames(ScriptContext& context, long long count) {
    // A count of 0 runs no frame and succeeds.
    for (long long i = 0; i < count; ++i) {
        if (!context.step()) return "the game closed";
    }
    return {};
}

}  // namespace

ScriptCommands basic_script_commands() {
    ScriptCommands commands;
    commands["load"] = {
        .arg_count = 1,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            if (!context.engine.load_screen(line.args[0])) {
                return fmt::format("no screen \"{}\" in the build", printable(line.args[0]));
            }
            return run_frames(context, 1);  // a load is applied at the end of the frame
        },
    };
    commands["frames"] = {
        .arg_count = 1,
        .check = check_count,
        .run = [](ScriptContext& context, const ScriptLine& line) {
            long long n = 0;
            parse_number(line.args[0], n);
            return run_frames(context, n);
        },
    };
    commands["wait"] = {
        .arg_count = 1,
        .check = check_seconds,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            double seconds = 0;
            parse_number(line.args[0], seconds);
            // Game time stops while the time scale is 0; give up rather than spin for ever.
            constexpr int frozen_frame_limit = 600;
            const double until = context.engine.time().game_time + seconds;
            int frozen = 0;
            // The small tolerance absorbs rounding in the summed frame times: ten frames of 0.1
            // add up to 0.9999999999999999, and without it a wait of 1 would run an eleventh.
            while (context.engine.time().game_time + 1e-9 < until) {
                const double before = context.engine.time().game_time;
                if (!context.step()) return "the game closed";
                // Counts frames in a row: a single frame that moves game time sets it back to 0,
                // so slow progress never trips the limit.
                frozen = context.engine.time().game_time > before ? 0 : frozen + 1;
                if (frozen >= frozen_frame_limit) return "game time does not advance (the time scale is 0)";
            }
            return {};
        },
    };
    commands["expect-text"] = {
        .arg_count = 2,
        .last_is_text = true,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            const auto* object = find_object(context.engine, line.args[0]);
            if (!object) return fmt::format("no active object \"{}\"", printable(line.args[0]));
            const auto* label = object->get<platform::ui::TextLabel>();
            if (!label) return fmt::format("\"{}\" has no text label", printable(line.args[0]));
            if (label->text != line.args[1]) {
                return fmt::format("expected \"{}\", found \"{}\"", printable(line.args[1]), printable(label->text));
            }
            return {};
        },
    };
    commands["expect-active"] = {
        .arg_count = 2,
        .check = check_bool,
        .run = [](ScriptContext& context, const ScriptLine& line) -> std::string {
            const bool expected = line.args[1] == "true";
            // The `false` lets the search return an inactive object too, so that the messages
            // below can tell inactive from missing.
            const auto* object = find_object(context.engine, line.args[0], false);
            const bool active = object && object->active();
            // A missing object counts as not active, so expecting `false` passes for it; "no
            // object" is reported only when `true` was expected.
            if (active == expected) return {};
            if (!object) return fmt::format("no object \"{}\"", printable(line.args[0]));
            return fmt::format("\"{}\" is {}", printable(line.args[0]), active ? "active" : "not active");
        },
    };
    commands["quit"] = {
        .arg_count = 0,
        .run = [](ScriptContext& context, const ScriptLine&) -> std::string {
            // Only asks the engine to quit and runs no further frame; `Flow::stop` is what ends
            // the script.
            context.engine.request_quit();
            return {};
        },
        .flow = ScriptCommand::Flow::stop,
    };
    return commands;
}

std::variant<Script, std::string> Script::parse(const std::string& text, const ScriptCommands& commands) {
    Script script;
    // Only the address is kept, so the command table must outlive the script.
    script.commands_ = &commands;
    std::istringstream input(text);
    std::string raw;
    // Blank lines and comments are counted too, so the number in a message matches the text file.
    for (int number = 1; std::getline(input, raw); ++number) {
        // Too long to be a command: said by its size, since echoing it could flood the terminal.
        if (raw.size() > longest_line) {
            return fmt::format("line {}: {} bytes long, more than the {} a line may have", number, raw.size(), longest_line);
        }
        const std::string line_text = trim(raw);
        if (line_text.empty() || line_text.front() == '#') continue;
        ScriptLine line{.number = number, .text = line_text};
        auto fail = [&](std::string_view problem) { return fmt::format("line {}: {}: {}", number, printable(line_text), problem); };

        std::size_t pos = 0;
        std::string problem;
        read_token(line_text, pos, line.command, problem);
        const auto found = commands.find(line.command);
        if (found == commands.end()) return fail("unknown command");
        const ScriptCommand& command = found->second;

        while (pos < line_text.size()) {
            pos = line_text.find_first_not_of(" \t", pos);
            if (pos == std::string::npos) break;
            // With two arguments expected and one read, the rest of the line is the second:
            // `expect-text Title Hello big world` compares with "Hello big world", no quotes
            // needed.
            if (command.last_is_text && line.args.size() + 1 == command.arg_count) {
                line.args.push_back(unquote_rest(line_text.substr(pos)));
                break;
            }
            std::string token;
            if (!read_token(line_text, pos, token, problem)) return fail(problem);
            line.args.push_back(std::move(token));
        }
        // Must come before the check, which indexes `args` without testing the size.
        if (line.args.size() != command.arg_count) {
            return fail(fmt::format("expected {} argument{}", command.arg_count, command.arg_count == 1 ? "" : "s"));
        }
        if (command.check) {
            if (std::string bad = command.check(line); !bad.empty()) return fail(bad);
        }
        script.lines_.push_back(std::move(line));
    }
    return script;
}

std::string Script::run(ScriptContext& context) const {
    for (const ScriptLine& line : lines_) {
        // The table is read again at run time, so an entry removed since parsing would make `at`
        // throw.
        const ScriptCommand& command = commands_->at(line.command);
        if (std::string failure = command.run(context, line); !failure.empty()) {
            return fmt::format("line {}: {}: {}", line.number, printable(line.text), failure);
        }
        if (command.flow == ScriptCommand::Flow::stop) break;
    }
    return {};
}

}  // namespace app
