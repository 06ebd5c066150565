// Feeds arbitrary bytes to the script parser with every command the program knows: the parser
// must answer with a script or a problem line, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script.hpp"
#include "app/script_interaction.hpp"

namespace {
const app::ScriptCommands& program_commands() {
    static const app::ScriptCommands commands = [] {
        app::ScriptCommands all = app::basic_script_commands();
        all.merge(app::interaction_script_commands());
        return all;
    }();
    return commands;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)app::Script::parse(text, program_commands());
    return 0;
}
