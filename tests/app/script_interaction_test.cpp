/*
 * Drives the script commands that act as the player does, first inside the process and then
 * through the whole program. The first test parses short scripts and runs them on a harness's
 * engine, comparing the string that comes back: empty for success, otherwise a message naming the
 * line. The other two write a script into a temporary folder, run the program headless on it and
 * judge the exit code, the error output or the picture it saved. In those scripts `load` and
 * `frames` come first, so that a screen is up before it is captured or checked.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "app/script_interaction.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "support/harness.hpp"
#include "support/run_program.hpp"

using app::Script;
using test_support::Harness;
using test_support::run_parador;
using test_support::TempDir;

namespace {
// The interaction commands are merged into the basic ones, so one script can mix both sets.
app::ScriptCommands all_commands() {
    auto commands = app::basic_script_commands();
    commands.merge(app::interaction_script_commands());
    return commands;
}
}  // namespace

TEST(ScriptInteraction, TapsPointsAndPressesKeysAsThePlayer) {
    Harness h;
    int presses = 0;
    h.fixture([&](platform::engine::Screen& s) {
        auto& o = s.add("Jogar");
        o.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(200, 500, 300, 100));
        o.add<platform::ui::Image>();
        o.add<platform::ui::Button>().bind([&presses] { ++presses; });
    });
    const auto commands = all_commands();
    // The callback is how a script lets time pass: one call runs one frame, and returning true
    // lets the script go on.
    app::ScriptContext context{h.engine, [&h] {
                                   h.frames(1);
                                   return true;
                               }};
    auto run = [&](const std::string& text) {
        auto parsed = Script::parse(text, commands);
        // A parse error is returned the same way as a failure while running, so an empty result
        // means that the text both parsed and ran.
        if (auto* bad = std::get_if<std::string>(&parsed)) return *bad;
        return std::get<Script>(parsed).run(context);
    };
    EXPECT_EQ(run("tap Jogar\npointer 10.5 20\nkey Escape\n"), "");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(h.input().pointer(), (platform::engine::Vec2{10.5f, 20.0f}));
    // A click presses whatever is under that pixel, and nothing when it misses.
    EXPECT_EQ(run("click 350 550\nclick 100 100\nclick 499 599\n"), "");
    // One press from the tap and two from the clicks: the button covers x 200 to 500 and y 500 to
    // 600, so 350 550 and 499 599 hit it while 100 100 misses. A miss is not an error.
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(h.input().pointer(), (platform::engine::Vec2{499.0f, 599.0f}));

    EXPECT_EQ(run("tap Nobody"), "line 1: tap Nobody: no active object \"Nobody\"");
    EXPECT_EQ(run("pointer left 3"), "line 1: pointer left 3: expected two numbers (canvas pixels)");
    EXPECT_EQ(run("click 3"), "line 1: click 3: expected 2 arguments");
    // C++ number parsing accepts `nan` and `inf`, so they have to be refused separately from words
    // such as `left`.
    EXPECT_EQ(run("click nan 3"), "line 1: click nan 3: expected two numbers (canvas pixels)");
    EXPECT_EQ(run("pointer 1 inf"), "line 1: pointer 1 inf: expected two numbers (canvas pixels)");
    EXPECT_EQ(run("key Flurble"), "line 1: key Flurble: unknown key name");
    EXPECT_EQ(run("screenshot shot.png"), "line 1: screenshot shot.png: nothing draws the screen in this run");
}

TEST(ScriptInteraction, HeadlessScreenshotIsAPngOfTheCanvas) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string screen;
        int width, height;
        int track_x, track_y;  ///< a point of the loading screen's progress track (0: not the loading screen)
    };
    const Case cases[] = {
        {"portrait by default", {}, "loading", 720, 1280, 300, 684},
        {"--landscape: the loading screen lies", {"--landscape"}, "loading", 1280, 720, 560, 404},
        {"--landscape: the menus' screens lie too", {"--landscape"}, "settings", 1280, 720, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto shot = dir.path() / "loading shot.png";
        // The picture's name holds a space and is not quoted: the argument of `screenshot` runs to
        // the end of the line.
        const auto script = dir.write("shot.txt", "load " + c.screen + "\nframes 2\nscreenshot " + shot.string() + "\n");
        std::vector<std::string> args{"--headless", "--data-dir", (dir.path() / "data").string(), "--script", script.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto run = run_parador(args);
        ASSERT_EQ(run.exit_code, 0) << run.err;

        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Gives three bytes a pixel in the order red, green, blue, whatever format the PNG was
        // decoded to; `at` below counts on that. The converted surface is separate, so the loaded
        // one can be freed straight away.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
        // The size checks above let the test go on when they fail, so the size is tested again
        // before fixed points are read from the pixels.
        if (c.track_x > 0 && image->w == c.width && image->h == c.height) {
            auto at = [&](int x, int y) {
                // Rows lie `pitch` bytes apart, which can be more than width * 3 when rows are
                // padded.
                const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 3;
                return std::array<int, 3>{p[0], p[1], p[2]};
            };
            EXPECT_EQ(at(10, 10), (std::array<int, 3>{0, 0, 0}));
            EXPECT_EQ(at(c.width - 20, c.height - 10), (std::array<int, 3>{0, 0, 0}));
            EXPECT_EQ(at(c.track_x, c.track_y), (std::array<int, 3>{64, 64, 64})) << "the progress bar's track";
            int white = 0;  // the letters of "Loading ...", centred above the bar
            // In portrait this scans rows 616 to 663 and columns 280 to 439. Just pure white
            // counts, so the blended edges of the letters do not.
            for (int y = c.track_y - 68; y < c.track_y - 20; ++y) {
                for (int x = c.width / 2 - 80; x < c.width / 2 + 80; ++x) white += at(x, y) == std::array<int, 3>{255, 255, 255} ? 1 : 0;
            }
            EXPECT_GT(white, 50);
        }
        SDL_FreeSurface(image);
    }
}

TEST(ScriptInteraction, FailingExpectTextExitsNonZeroNamingTheLine) {
    TempDir dir;
    const auto script = dir.write("fail.txt",
                                  "load loading\n# the loading screen draws its label immediate-mode\nframes 1\n"
                                  "expect-text Loading Loading ...\nquit\n");
    const auto run = run_parador({"--headless", "--data-dir", (dir.path() / "data").string(), "--script", script.string()});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("line 4: expect-text Loading Loading ...: \"Loading\" has no text label"), std::string::npos) << run.err;
}
