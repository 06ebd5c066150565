#include "app/options.hpp"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/printable.hpp"

namespace app {
namespace {

/// A whole number in [low, high] written plainly (no sign for positives, no spaces).
template <typename Number>
std::optional<Number> whole_number(const std::string& text, Number low, Number high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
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
    bool windowed = false;
};

/// What is wrong with the options, or empty.
std::string check(const Given& given, const CLI::App& cli, Options& options) {
    const auto set = [&](const char* name) { return cli.get_option(name)->count() > 0; };
    if (given.windowed && options.fullscreen) return "--windowed and --fullscreen cannot be used together";
    if (options.headless && (given.windowed || options.fullscreen)) {
        return fmt::format("--headless and {} cannot be used together", given.windowed ? "--windowed" : "--fullscreen");
    }
    if (set("--autoplay") && set("--script")) return "--autoplay and --script cannot be used together";
    if (set("--data-dir")) {
        if (given.data_dir.empty()) return "--data-dir: DIR must not be empty";
        options.data_dir = given.data_dir;
    }
    if (set("--seed")) {
        options.seed = whole_number<std::uint32_t>(given.seed, 0, std::numeric_limits<std::uint32_t>::max());
        if (!options.seed) return "--seed: N must be a whole number from 0 to 4294967295";
    }
    if (set("--autoplay")) {
        options.autoplay = whole_number<int>(given.autoplay, 1, max_autoplay_rounds);
        if (!options.autoplay) return fmt::format("--autoplay: N must be a whole number from 1 to {}", max_autoplay_rounds);
    }
    if (set("--script")) {
        std::error_code error;
        const auto status = std::filesystem::status(given.script, error);
        if (status.type() == std::filesystem::file_type::not_found) return "--script: no file " + printable(given.script);
        if (status.type() == std::filesystem::file_type::directory) return "--script: " + printable(given.script) + " is a folder";
        options.script = given.script;
    }
    return {};
}

}  // namespace

std::variant<Options, int> parse_command_line(int argc, char** argv) {
    Options options;
    Given given;
    CLI::App cli{"PARADOR: a football league career where you keep goal in every match of yours."};
    cli.set_version_flag("--version", std::string("parador ") + PARADOR_VERSION);
    cli.add_option("--data-dir", given.data_dir, "Folder for the save and the log (default: your data folder)");
    cli.add_flag("--headless", options.headless, "No window and silent audio; runs as fast as it can");
    cli.add_flag("--windowed", given.windowed, "Play in a window (the default; F11 switches)");
    cli.add_flag("--fullscreen", options.fullscreen, "Play in full screen (F11 switches)");
    cli.add_option("--seed", given.seed, "Seed for the game's random numbers (0 to 4294967295)");
    cli.add_option("--script", given.script, "Run the commands of FILE, one a line, then exit");
    cli.add_flag("--dev-server", options.dev_server,
                 "Start the loopback dev server when nothing answers on its port, in a headless run too (a windowed "
                 "dev game always does); it stops when the game ends");
    cli.add_option("--autoplay", given.autoplay,
                   fmt::format("Play N league rounds (1 to {}) with the computer in goal, print the table, exit",
                               max_autoplay_rounds));
    // A value given twice: the last one counts.
    for (const char* name : {"--data-dir", "--seed", "--script", "--autoplay"}) {
        cli.get_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    std::string problem;
    try {
        cli.parse(argc, argv);
        problem = check(given, cli, options);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return exit_ok;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return exit_ok;
    } catch (const CLI::ExtrasError&) {
        const std::vector<std::string> extras = cli.remaining();
        const std::string first = extras.empty() ? std::string() : extras.front();
        problem = fmt::format("{} {} (see --help)", first.rfind("-", 0) == 0 ? "unknown option" : "unexpected argument",
                              printable(first));
    } catch (const CLI::ArgumentMismatch& e) {
        // CLI11 names the option before the colon: "--seed: 1 required TEXT missing".
        const std::string what = e.what();
        problem = what.rfind("--", 0) == 0 ? what.substr(0, what.find(':')) + ": needs a value" : printable(what);
    } catch (const CLI::ParseError& e) {
        problem = printable(e.what()) + " (see --help)";
    }
    if (!problem.empty()) {
        std::cerr << "parador: " << problem << '\n';
        return exit_usage;
    }
    return options;
}

}  // namespace app
