/*
 * Turns the command line into an Options value or an exit code, and writes the manual page from
 * the same option list. `describe` registers the options on a CLI11 app: flags write straight into
 * Options, while options that take a value land as text in Given. `check` then refuses clashing
 * options and converts that text into Options. `parse_command_line` runs describe, parse and check
 * in that order and prints a problem as one line on stderr; `manual_page` runs `describe` alone
 * and never parses.
 */
#include "app/options.hpp"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/log/printable.hpp"

namespace app {
namespace {

using platform::log::printable;

// Must begin with "PARADOR: ": `manual_page` cuts that many characters off the front for its NAME
// section, while `describe` uses the whole text and adds the full stop.
constexpr const char* summary = "PARADOR: a football league career where you keep goal in every match of yours";
/// The --help group, and the manual page's section, of the options for developing the game.
constexpr const char* developer_group = "Developer options";

/// A whole number in [low, high] written plainly (no sign for positives, no spaces).
template <typename Number>
std::optional<Number> whole_number(const std::string& text, Number low, Number high) {
    // Wider than the types asked for, so 4294967296 is read in full and refused by the range test
    // instead of wrapping to 0 in the cast to 32 bits.
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // `from_chars` takes no leading plus or blank and stops at the first character that does not
    // fit: "+5" fails outright, and "12x" leaves `ptr` short of `end`. A number too big for `long
    // long` sets `ec`.
    if (ec != std::errc{} || ptr != end || text.empty() || value < static_cast<long long>(low) ||
        value > static_cast<long long>(high)) {
        return std::nullopt;
    }
    return static_cast<Number>(value);
}

/// The values as given, checked after parsing so each problem gets our own one-line message.
struct Given {
    std::string data_dir;
    std::string seed;
    std::string script;
    std::string autoplay;
};

/// What is wrong with the options, or empty.
std::string check(const Given& given, const CLI::App& cli, Options& options) {
    // Asks whether the option appeared at all, which tells an empty DIR from an absent one.
    // `get_option` throws for a name that was never registered, so the names used here must match
    // those in `describe`.
    const auto set = [&](const char* name) { return cli.get_option(name)->count() > 0; };
    if (options.windowed && options.fullscreen) return "--windowed and --fullscreen cannot be used together";
    if (options.headless && (options.windowed || options.fullscreen)) {
        // The test above has ruled out both at once, so naming the one that is set is enough.
        return fmt::format("--headless and {} cannot be used together", options.windowed ? "--windowed" : "--fullscreen");
    }
    // Clashes are tested before a value is read, so `--autoplay x --script y` reports the clash
    // and not the bad number.
    if (set("--autoplay") && set("--script")) return "--autoplay and --script cannot be used together";
    for (const char* other : {"--autoplay", "--script"}) {
        if (options.exit_after_first_frame && set(other)) {
            return fmt::format("--exit-after-first-frame and {} cannot be used together", other);
        }
    }
    if (set("--data-dir")) {
        if (given.data_dir.empty()) return "--data-dir: DIR must not be empty";
        options.data_dir = given.data_dir;
    }
    if (set("--seed")) {
        // A refused number leaves the optional empty, which in Options also means "not given"; the
        // error therefore has to be raised here, where the two can still be told apart.
        options.seed = whole_number<std::uint32_t>(given.seed, 0, std::numeric_limits<std::uint32_t>::max());
        if (!options.seed) return "--seed: N must be a whole number from 0 to 4294967295";
    }
    if (set("--autoplay")) {
        // 0 is refused, as a run of no rounds; leaving the option out is how to ask for none.
        options.autoplay = whole_number<int>(given.autoplay, 1, max_autoplay_rounds);
        if (!options.autoplay) return fmt::format("--autoplay: N must be a whole number from 1 to {}", max_autoplay_rounds);
    }
    if (set("--script")) {
        std::error_code error;
        // The overload with an error code does not throw. Only a missing file and a folder are
        // refused: other kinds, such as a pipe, pass, and so does a path whose status cannot be
        // read.
        const auto status = std::filesystem::status(given.script, error);
        if (status.type() == std::filesystem::file_type::not_found) return "--script: no file " + printable(given.script);
        if (status.type() == std::filesystem::file_type::directory) return "--script: " + printable(given.script) + " is a folder";
        options.script = given.script;
    }
    return {};
}

/// The program's one description and option list, for --help and the manual page alike.
void describe(CLI::App& cli, Options& options, Given& given) {
    // CLI11 keeps references to the fields of `options` and `given` and fills them while parsing,
    // so both objects must outlive the parse.
    cli.description(std::string(summary) + ".");
    // Parsing `--version` throws `CallForVersion` with this text, which `parse_command_line`
    // prints.
    cli.set_version_flag("--version", std::string("parador ") + PARADOR_VERSION);
    // The type name stands in for CLI11's own TEXT in the help, and `manual_page` prints it in
    // italics after the option's names.
    cli.add_option("--data-dir", given.data_dir,
                   "Keep everything the game writes (the save, the log, the window's place, the cache) in DIR "
                   "(default: the XDG folders, see FILES)")
        ->type_name("DIR");
    cli.add_flag("--headless", options.headless, "No window and silent audio; runs as fast as it can");
    cli.add_flag("--windowed", options.windowed, "Play in a window (F11 switches)");
    cli.add_flag("--fullscreen", options.fullscreen, "Play in full screen (F11 switches)");
    cli.add_flag("--landscape", options.landscape,
                 "Lay the screens out on the landscape canvas, 1280x720 (headless; a window follows its own shape, "
                 "and a first one opens wide)");
    cli.add_flag("-v,--verbose", options.verbose, "Show debug lines on the terminal too (the log file always has them)");
    cli.add_option("--seed", given.seed, "Seed for the game's random numbers (0 to 4294967295)")->type_name("N");
    cli.add_option("--script", given.script, "Run the commands of FILE, one a line, then exit")->type_name("FILE");
    cli.add_option("--autoplay", given.autoplay,
                   fmt::format("Play N league rounds (1 to {}) with the computer in goal, print the table, exit",
                               max_autoplay_rounds))
        ->type_name("N");
    // The group gives the option a heading of its own in `--help`, and `manual_page` compares it
    // to pick the section.
    cli.add_flag("--dev-server", options.dev_server,
                 "In a dev build, start the loopback dev server when nothing answers on its port (./play does); it "
                 "stops when the game ends")
        ->group(developer_group);
    cli.add_flag("--exit-after-first-frame", options.exit_after_first_frame,
                 fmt::format("Present the first frame, print \"{}\" on stdout and exit (times the start-up)", first_frame_line))
        ->group(developer_group);
    cli.footer("Move the keeper with the mouse or a finger. Esc goes back (in a match it pauses); F11 switches\n"
               "between the window and full screen. Without --windowed or --fullscreen the window opens as it\n"
               "was last left. The save is in ~/.local/share/parador, the log (parador.log) in ~/.local/state/parador.");
    // A value given twice: the last one counts.
    for (const char* name : {"--data-dir", "--seed", "--script", "--autoplay"}) {
        // CLI11 by default treats a repeated single value as an error; with this policy `--seed 1
        // --seed 2` gives 2. The loop has to follow the `add_option` calls, since it looks the
        // options up by name.
        cli.get_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
}

/// Text for roff: backslashes and hyphens escaped, and a line never taken for a request.
std::string roff(std::string_view text) {
    // Built one character at a time into a new string, so a backslash added here is not escaped
    // again: `--seed` becomes `\-\-seed`.
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // roff reads a line that starts with a dot or an apostrophe as a request; the zero-width `\&`
    // in front makes it plain text.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::variant<Options, int> parse_command_line(int argc, char** argv) {
    Options options;
    Given given;
    CLI::App cli;
    describe(cli, options, given);

    std::string problem;
    // Help, version, extra arguments and argument mismatches are all kinds of `ParseError`, so its
    // handler must stay last or it would take them too.
    try {
        cli.parse(argc, argv);
        // Reached only when the parse threw nothing, so `--windowed --fullscreen --help` prints
        // the help and does not report the clash.
        problem = check(given, cli, options);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return exit_ok;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return exit_ok;
    } catch (const CLI::ExtrasError&) {
        // Only the first stray argument is reported. `rfind("-", 0) == 0` tests for a leading
        // dash: `--sed` is an unknown option, `league` an unexpected argument.
        const std::vector<std::string> extras = cli.remaining();
        const std::string first = extras.empty() ? std::string() : extras.front();
        problem = fmt::format("{} {} (see --help)", first.rfind("-", 0) == 0 ? "unknown option" : "unexpected argument",
                              printable(first));
    } catch (const CLI::ArgumentMismatch& e) {
        // CLI11 names the option before the colon: "--seed: 1 required TEXT missing".
        const std::string what = e.what();
        // Keeps the part before the colon, so the message above becomes "--seed: needs a value". A
        // message that does not start with two dashes is shown whole, made printable.
        problem = what.rfind("--", 0) == 0 ? what.substr(0, what.find(':')) + ": needs a value" : printable(what);
    } catch (const CLI::ParseError& e) {
        problem = printable(e.what()) + " (see --help)";
    }
    // Problems from CLI11 and from `check` meet here, so both get the same prefix, stream and exit
    // code; help and version have returned already.
    if (!problem.empty()) {
        std::cerr << "parador: " << problem << '\n';
        return exit_usage;
    }
    return options;
}

std::string manual_page() {
    Options options;
    Given given;
    CLI::App cli;
    // `options` and `given` serve only as targets for the bindings here: nothing is parsed and
    // they are not read.
    describe(cli, options, given);
    std::string page = fmt::format(".TH PARADOR 6 \"\" \"parador {}\" \"Games\"\n", PARADOR_VERSION);
    // Drops the 9 characters of "PARADOR: ", since the NAME line already starts with the program's
    // name.
    page += ".SH NAME\nparador \\- " + roff(std::string_view(summary).substr(std::string_view("PARADOR: ").size())) + "\n";
    page += ".SH SYNOPSIS\n.B parador\n[\\fIOPTIONS\\fR]\n";
    page += ".SH DESCRIPTION\n" + roff(cli.get_description()) + "\n.PP\n" + roff(cli.get_footer()) + "\n";
    // The player's options, then the developer's in a section of their own.
    for (const bool developer : {false, true}) {
        page += developer ? ".SH DEVELOPER OPTIONS\nFor working on the game; a player needs none of them.\n" : ".SH OPTIONS\n";
        for (const CLI::Option* option : cli.get_options()) {
            // Each pass skips what belongs to the other one. An option outside the developer
            // group, such as CLI11's own help flag, lands in the first section.
            if ((option->get_group() == developer_group) != developer) continue;
            std::string names;
            // CLI11 returns the names without their dashes, so they are put back here. Short names
            // come first, and the comma is added only once `names` holds something, giving `-v,
            // --verbose`.
            for (const std::string& name : option->get_snames()) names += (names.empty() ? "" : ", ") + ("\\fB\\-" + roff(name) + "\\fR");
            for (const std::string& name : option->get_lnames()) {
                names += (names.empty() ? "" : ", ") + ("\\fB\\-\\-" + roff(name) + "\\fR");
            }
            // A flag takes no value and has type size 0, so no placeholder follows it.
            if (option->get_type_size() != 0) names += " \\fI" + roff(option->get_type_name()) + "\\fR";
            page += ".TP\n" + names + "\n" + roff(option->get_description()) + "\n";
        }
    }
    // This text is roff already and must not go through `roff`, which would escape its markup;
    // hyphens in option names are escaped by hand instead.
    page +=
        ".SH ENVIRONMENT\n"
        ".TP\n\\fBXDG_DATA_HOME\\fR, \\fBXDG_STATE_HOME\\fR, \\fBXDG_CONFIG_HOME\\fR, \\fBXDG_CACHE_HOME\\fR\n"
        "The base folders of FILES, each taken when it is an absolute path (defaults \\fI~/.local/share\\fR, "
        "\\fI~/.local/state\\fR, \\fI~/.config\\fR, \\fI~/.cache\\fR); \\fB\\-\\-data\\-dir\\fR overrides them all.\n"
        ".TP\n\\fBHOME\\fR\n"
        "The home folder under which the defaults lie (the account's, from the password database, when unset).\n"
        ".TP\n\\fBSDL_VIDEODRIVER\\fR, \\fBSDL_AUDIODRIVER\\fR\n"
        "The video driver (such as x11 or wayland) and the sound driver (such as pulseaudio, pipewire or alsa) "
        "SDL uses; \\fB\\-\\-headless\\fR draws offscreen and plays silent whatever they say.\n"
        ".TP\n\\fBSDL_GAMECONTROLLERCONFIG\\fR, \\fBSDL_GAMECONTROLLERCONFIG_FILE\\fR\n"
        "Gamepad mappings, one a line, or the file that holds them, which SDL adds to its own database at start.\n"
        ".TP\n\\fBDISPLAY\\fR, \\fBWAYLAND_DISPLAY\\fR\n"
        "The display the window opens on.\n"
        ".SH FILES\n"
        "Without \\fB\\-\\-data\\-dir\\fR, the files follow the XDG base-directory rules; with it, each one below is in "
        "\\fIDIR\\fR (the cache in \\fIDIR/cache\\fR) and the game touches nothing else.\n"
        ".TP\n\\fI$XDG_DATA_HOME/parador/saved_state.db\\fR\n"
        "The save: one SQLite file (default folder \\fI~/.local/share/parador\\fR). Beside it, \\fIservices.db\\fR keeps "
        "what the outside services remember (the consent answer, the leaderboard of saves, the reminder).\n"
        ".TP\n\\fI$XDG_STATE_HOME/parador/parador.log\\fR\n"
        "The log (default folder \\fI~/.local/state/parador\\fR); it rotates at 1 MiB, keeping \\fIparador.1.log\\fR "
        "and \\fIparador.2.log\\fR. A log that an older version kept beside the save is moved here once.\n"
        ".TP\n\\fI$XDG_CONFIG_HOME/parador/window.conf\\fR\n"
        "The window's last size, place and full-screen state (default folder \\fI~/.config/parador\\fR).\n"
        ".TP\n\\fI$XDG_CONFIG_HOME/parador/gamecontrollerdb.txt\\fR\n"
        "Your own gamepad mappings, in SDL's game controller database format, added at start to those SDL knows.\n"
        ".TP\n\\fI$XDG_CACHE_HOME/parador\\fR\n"
        "Throw-away files such as the shared screenshot and \\fIfonts\\fR, where the font files were found (default \\fI~/.cache/parador\\fR).\n"
        ".SH EXIT STATUS\n"
        "0 when the game or the script ends normally; 1 when a script expectation fails or autoplay cannot go on; "
        "2 for a bad option, a bad script line, an unusable data folder or a window that cannot be opened.\n";
    return page;
}

}  // namespace app
