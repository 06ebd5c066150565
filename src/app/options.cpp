#include "app/options.hpp"

#include <iostream>

#include <CLI/CLI.hpp>

namespace app {

std::variant<Options, int> parse_command_line(int argc, char** argv) {
    Options options;
    CLI::App cli{"PARADOR: a football league career where you keep goal in every match of yours."};
    cli.set_version_flag("--version", std::string("parador ") + PARADOR_VERSION);
    std::string data_dir;
    std::string script;
    std::uint32_t seed = 0;
    cli.add_option("--data-dir", data_dir, "Folder for the save and the log (default: your data folder)");
    auto* headless = cli.add_flag("--headless", options.headless, "No window and silent audio; runs as fast as it can");
    bool windowed = false;
    auto* windowed_flag = cli.add_flag("--windowed", windowed, "Play in a window (the default; F11 switches)");
    auto* fullscreen_flag = cli.add_flag("--fullscreen", options.fullscreen, "Play in full screen (F11 switches)");
    windowed_flag->excludes(fullscreen_flag);
    headless->excludes(windowed_flag)->excludes(fullscreen_flag);
    auto* seed_option = cli.add_option("--seed", seed, "Seed for the game's random numbers");
    auto* script_option =
        cli.add_option("--script", script, "Run the commands of FILE, one a line, then exit")->check(CLI::ExistingFile);
    int rounds = 0;
    auto* autoplay = cli.add_option("--autoplay", rounds, "Play N league rounds with the computer in goal, print the table, exit")
                         ->check(CLI::PositiveNumber);
    autoplay->excludes(script_option);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return exit_ok;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return exit_ok;
    } catch (const CLI::ParseError& e) {
        std::cerr << "parador: " << e.what() << " (see --help)\n";
        return exit_usage;
    }
    options.data_dir = data_dir;
    options.script = script;
    if (*seed_option) options.seed = seed;
    if (*autoplay) options.autoplay = rounds;
    return options;
}

}  // namespace app
