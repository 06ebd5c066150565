// PARADOR: parse the command line, open the data folder, then run the game, a script or autoplay.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/autoplay.hpp"
#include "app/data_folder.hpp"
#include "app/game.hpp"
#include "app/options.hpp"
#include "app/run_folders.hpp"
#include "app/script.hpp"
#include "app/script_interaction.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/program_end.hpp"
#endif

namespace {

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The program: options, data folder, then the game, a script or autoplay; its exit status.
int run(int argc, char** argv) {
    // Initialise: options, data folder, script.
    auto parsed = app::parse_command_line(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    app::Options options = std::get<app::Options>(parsed);

    std::string problem;
    const auto data_folder = app::prepare_data_folder(options.data_dir, problem);
    if (!data_folder) {
        std::cerr << "parador: " << problem << '\n';
        return app::exit_usage;
    }

    app::ScriptCommands commands = app::basic_script_commands();
    commands.merge(app::interaction_script_commands());
    std::optional<app::Script> script;
    if (!options.script.empty()) {
        const auto text = read_file(options.script);
        if (!text) {
            std::cerr << "parador: cannot read the script " << options.script.string() << '\n';
            return app::exit_usage;
        }
        auto checked = app::Script::parse(*text, commands);
        if (const auto* bad = std::get_if<std::string>(&checked)) {
            std::cerr << "parador: " << options.script.string() << ": " << *bad << '\n';
            return app::exit_usage;
        }
        script = std::move(std::get<app::Script>(checked));
    }

    // Run: the script's commands, or the game until it closes.
    std::optional<app::Game> game_holder;
    try {
        game_holder.emplace(options, app::run_folders(options.data_dir, *data_folder));
    } catch (const app::SaveUnavailable& e) {
        std::cerr << "parador: " << e.what() << '\n';
        return app::exit_usage;
    } catch (const std::runtime_error& e) {
        std::cerr << "parador: " << e.what() << " (try --headless)\n";
        return app::exit_usage;
    }
    app::Game& game = *game_holder;
    app::ScriptContext context{game.engine(), [&game] { return game.step(); }};
    if (options.autoplay) {
        if (const std::string failure = app::autoplay(context, *options.autoplay, std::cout); !failure.empty()) {
            std::cerr << "parador: autoplay: " << failure << '\n';
            return app::exit_failed;
        }
        return app::exit_ok;
    }
    if (options.exit_after_first_frame) {
        if (!game.present_frame()) {
            std::cerr << "parador: --exit-after-first-frame: nothing is drawn (the log says why)\n";
            return app::exit_failed;
        }
        std::cout << app::first_frame_line << std::endl;
        return app::exit_ok;
    }
    if (!script) {
        game.run();
        return app::exit_ok;
    }
    if (const std::string failure = script->run(context); !failure.empty()) {
        std::cerr << "parador: " << options.script.string() << ": " << failure << '\n';
        return app::exit_failed;
    }
    return app::exit_ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
#ifdef __EMSCRIPTEN__
    // In the page main's return reaches no one (Asyncify has long since handed the first frame
    // back to the browser): the page is told.
    platform::web::tell_the_page_the_game_ended(status);
#endif
    return status;
}
