/*
 * Checks the script language itself with the basic commands: what the parser refuses, how it words
 * the refusal, and how a parsed script runs against an engine. Parsing gives either a Script or an
 * error string, and running gives a string that is empty on success. The parser tests go through
 * `parse_error` and need no engine. The running tests pair a harness with a frame callback, which
 * moves the game on and tells the script whether to continue.
 */
#include <gtest/gtest.h>

#include "app/script.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using app::Script;
using test_support::Harness;

namespace {

// Returns the empty string when the text parses, so a case expecting "" asserts success. The
// command table is static: it is built on the first call and shared by the later ones.
std::string parse_error(const std::string& text) {
    static const app::ScriptCommands commands = app::basic_script_commands();
    auto parsed = Script::parse(text, commands);
    auto* error = std::get_if<std::string>(&parsed);
    return error ? *error : std::string{};
}

}  // namespace

TEST(Script, RejectsBadLinesNamingThem) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first case shows that comments and blank lines are accepted. In the escaping cases the
    // two bytes of a valid letter are kept, while \xC3 followed by `(` is a broken sequence.
    // \xC2\x85 is well-formed UTF-8 but encodes a control character, so it is escaped as well.
    const Case cases[] = {
        {"# a comment\n\nframes 3\n", ""},
        {"jump 3", "line 1: jump 3: unknown command"},
        {"frames\n", "line 1: frames: expected 1 argument"},
        {"frames 2\nframes lots", "line 2: frames lots: expected a whole number of frames"},
        {"frames -1", "line 1: frames -1: expected a whole number of frames"},
        {"wait soon", "line 1: wait soon: expected a number of seconds"},
        {"wait nan", "line 1: wait nan: expected a number of seconds"},
        {"wait inf", "line 1: wait inf: expected a number of seconds"},
        {"wait -0.5", "line 1: wait -0.5: expected a number of seconds"},
        // What is echoed is made printable: control bytes and broken UTF-8 are escaped.
        {"jump\x1b[2J\x07 \"Campe\xc3\xa3o\"", "line 1: jump\\x1B[2J\\x07 \"Campeão\": unknown command"},
        {"jump \xff\xc3(\xc2\x85", "line 1: jump \\xFF\\xC3(\\xC2\\x85: unknown command"},
        {"expect-active panel maybe", "line 1: expect-active panel maybe: expected true or false"},
        {"expect-text \"open label", "line 1: expect-text \"open label: unclosed quote"},
        {"quit now", "line 1: quit now: expected 0 arguments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_error(c.text), c.error);
    }
}

TEST(Script, ALineOverTheLimitIsToldByItsSizeNotEchoed) {
    // With the "# " in front the line is longest_line - 6 bytes, just inside the limit, so it must
    // still parse.
    const std::string at_limit(Script::longest_line - 8, 'x');
    EXPECT_EQ(parse_error("frames 1\n# " + at_limit + "\n"), "");
    const std::string huge = "frames " + std::string(10u << 20, '7');
    EXPECT_EQ(parse_error("frames 1\n\n" + huge + "\nframes 2\n"),
              "line 3: 10485767 bytes long, more than the 65536 a line may have");
    // A long line that fails for another reason is echoed cut short.
    const std::string error = parse_error("jump " + std::string(5000, 'y'));
    // The line is 5005 bytes, inside the limit, so it fails as an unknown command. The whole
    // message must still stay short, with the ellipsis marking the cut.
    EXPECT_LT(error.size(), 300u);
    EXPECT_NE(error.find("…: unknown command"), std::string::npos) << error;
}

TEST(Script, RunsAgainstTheEngineAndStopsAtTheFirstFailure) {
    Harness h;
    h.engine.register_screen("board", [](platform::engine::Screen& s) {
        s.add("caption").add<platform::ui::TextLabel>("Round 1 of 13");
        // The object's name contains quotes and a space, so the script below has to put it in
        // quotes and escape the inner ones.
        s.add("\"panel\" one").set_active(false);
    });
    const app::ScriptCommands commands = app::basic_script_commands();
    app::ScriptContext context{h.engine, [&h] {
                                   h.frames(1);
                                   return !h.engine.quit_requested();
                               }};
    auto run = [&](const std::string& text) {
        auto parsed = Script::parse(text, commands);
        // The streamed `std::get` is evaluated only when the check fails, which is when the
        // variant does hold the string.
        EXPECT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<std::string>(parsed);
        return std::get<Script>(parsed).run(context);
    };

    EXPECT_EQ(run("load board\nexpect-text caption Round 1 of 13\nexpect-text caption \"Round 1 of 13\"\n"
                  "expect-active \"\\\"panel\\\" one\" false\nwait 0.5\nframes 2\n"),
              "");
    EXPECT_EQ(run("load nowhere"), "line 1: load nowhere: no screen \"nowhere\" in the build");
    // The screen loaded by the first script is still up, because the runs share one engine and the
    // failed `load` did not replace it.
    EXPECT_EQ(run("frames 1\nexpect-text caption Round 2"),
              "line 2: expect-text caption Round 2: expected \"Round 2\", found \"Round 1 of 13\"");
    EXPECT_EQ(run("expect-active ghost true"), "line 1: expect-active ghost true: no object \"ghost\"");
    // The second line would fail if it ran. After `quit` the callback returns false, which ends
    // the script there without an error.
    EXPECT_EQ(run("quit\nexpect-active ghost true"), "");
    EXPECT_TRUE(h.engine.quit_requested());
}

TEST(Script, WaitGivesUpWhenGameTimeIsFrozen) {
    Harness h;
    // Frames still run at scale 0 but game time stands still, and this callback returns true each
    // time. `wait` must notice this itself or it would loop for ever.
    h.engine.set_time_scale(0.0f);
    const app::ScriptCommands commands = app::basic_script_commands();
    app::ScriptContext context{h.engine, [&h] {
                                   h.frames(1);
                                   return true;
                               }};
    auto script = std::get<Script>(Script::parse("wait 1", commands));
    EXPECT_EQ(script.run(context), "line 1: wait 1: game time does not advance (the time scale is 0)");
}
