/*
 * Cuts the generated manual page into its roff sections and checks which section each option,
 * variable and file path appears in. A missing section comes back as empty text, so the checks
 * that something is present fail for it, while those that something is absent pass.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/options.hpp"

namespace app {
namespace {

/// The text of one section (".SH NAME" up to the next ".SH"), empty when there is none.
std::string section(const std::string& page, const std::string& name) {
    // The line end belongs to the heading, so a longer heading that merely begins with the same
    // name does not match.
    const std::string heading = ".SH " + name + "\n";
    const auto start = page.find(heading);
    if (start == std::string::npos) return {};
    const auto end = page.find("\n.SH ", start + heading.size());
    // Without a next heading the rest of the page is taken. Otherwise the length leaves out the
    // heading: for FILES it has 10 characters, so with start 100 and end 150 the text is the 40
    // characters from 110.
    return page.substr(start + heading.size(), end == std::string::npos ? std::string::npos : end - start - heading.size());
}

// A player's page: the developer options in a section of their own, and the environment and the
// files as the game reads and writes them.
TEST(ManualPage, KeepsTheDeveloperOptionsApartAndSaysWhatTheGameReadsAndWhere) {
    const std::string page = manual_page();
    const std::string options = section(page, "OPTIONS");
    const std::string developer = section(page, "DEVELOPER OPTIONS");
    // The page writes each hyphen of an option as `\-`, roff's form for a literal minus, and the
    // backslash is doubled for C++. A search for plain --headless would not match that form.
    for (const char* option : {"\\-\\-data\\-dir", "\\-\\-headless", "\\-\\-windowed", "\\-\\-script", "\\-\\-autoplay"}) {
        EXPECT_NE(options.find(option), std::string::npos) << option;
        EXPECT_EQ(developer.find(option), std::string::npos) << option;
    }
    for (const char* option : {"\\-\\-dev\\-server", "\\-\\-exit\\-after\\-first\\-frame"}) {
        EXPECT_EQ(options.find(option), std::string::npos) << option << " is shown to players";
        EXPECT_NE(developer.find(option), std::string::npos) << option;
    }

    const std::string environment = section(page, "ENVIRONMENT");
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME", "SDL_VIDEODRIVER",
                                 "SDL_AUDIODRIVER", "SDL_GAMECONTROLLERCONFIG"}) {
        EXPECT_NE(environment.find(variable), std::string::npos) << variable;
    }
    const std::string files = section(page, "FILES");
    for (const char* file : {"$XDG_DATA_HOME/parador/saved_state.db", "$XDG_STATE_HOME/parador/parador.log",
                             "$XDG_CONFIG_HOME/parador/window.conf", "$XDG_CONFIG_HOME/parador/gamecontrollerdb.txt",
                             "$XDG_CACHE_HOME/parador"}) {
        EXPECT_NE(files.find(file), std::string::npos) << file;
    }
    EXPECT_EQ(files.find("$XDG_DATA_HOME/parador/parador.log"), std::string::npos) << "the log is no longer beside the save";
    // `\fI` and `\fR` are roff's switches to italic and back to roman, so DIR must appear as a
    // marked placeholder.
    EXPECT_NE(files.find("\\fIDIR\\fR"), std::string::npos) << "--data-dir keeps them all in DIR";
}

}  // namespace
}  // namespace app
