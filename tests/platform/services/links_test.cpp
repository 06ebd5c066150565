/*
 * Checks which link addresses may leave the game and in what form the system's opener gets them.
 * One table of addresses goes through both the scripted opener, which lists what was requested and
 * opened, and the desktop opener's command, so the two must agree on each address. The other tests
 * use the desktop opener alone: one starts a small script to see the arguments it really receives,
 * one names a program that does not exist, and one allows a single file address.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/log/log.hpp"
#include "platform/services/link_opener.hpp"

using namespace platform::services;

namespace {

constexpr const char* store_web = "http://127.0.0.1:8471";

struct Case {
    const char* address;
    const char* shown;  ///< null: refused
};

constexpr Case cases[] = {
    {"https://127.0.0.1:8470/parador?a=1&b=2#top", "https://127.0.0.1:8470/parador?a=1&b=2#top"},
    {"http://127.0.0.1:8470", "http://127.0.0.1:8470"},
    {"HTTPS://127.0.0.1/", "HTTPS://127.0.0.1/"},
    {"market://details?id=com.brightmoor.parador", "http://127.0.0.1:8471/store/apps/details?id=com.brightmoor.parador"},
    {"Market://details?hl=pt&id=com.brightmoor.parador#x", "http://127.0.0.1:8471/store/apps/details?id=com.brightmoor.parador"},
    {"market://details?id=", nullptr},
    {"market://details?hl=pt", nullptr},
    {"market://search?q=parador", nullptr},
    {"file:///etc/passwd", nullptr},
    {"javascript:alert(1)", nullptr},
    {"ftp://127.0.0.1/", nullptr},
    {"--help", nullptr},
    {"127.0.0.1:8470", nullptr},
    {"", nullptr},
    // Downloaded or stored text with spaces or control characters in it is no address.
    {"https://127.0.0.1:8470/parador\r", nullptr},
    {"https://127.0.0.1:8470/a b", nullptr},
    {"https://127.0.0.1:8470/a\nSet-Cookie: x", nullptr},
    {"https://127.0.0.1:8470/a\tb", nullptr},
    {"https://127.0.0.1:8470/\x7f", nullptr},
    {"market://details?id=com.brightmoor.parador\x01", nullptr},
    {" https://127.0.0.1:8470/", nullptr},
    {"https://127.0.0.1:8470/p%C3%A1gina?q=a%20b", "https://127.0.0.1:8470/p%C3%A1gina?q=a%20b"},
};

}  // namespace

TEST(Links, OnlyWebAndStoreAddressesOpenAndAStoreAddressBecomesItsWebPage) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    ScriptedLinkOpener scripted(store_web);
    const DesktopLinkOpener desktop(store_web);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        log.clear();
        // Only the command is asked for here, since calling open on this opener would start
        // xdg-open for the accepted rows.
        const std::vector<std::string> command = desktop.command_for(c.address);
        scripted.open(c.address);
        if (c.shown) {
            EXPECT_EQ(command, (std::vector<std::string>{"xdg-open", c.shown}));
            expected.emplace_back(c.shown);
        } else {
            EXPECT_TRUE(command.empty());
            EXPECT_TRUE(log.contains_fragment(platform::log::Level::warning, "Refused to open"));
        }
    }
    // Refused addresses count as requested too; opened holds just the accepted ones, in table
    // order and in their final form.
    EXPECT_EQ(scripted.requested.size(), std::size(cases));
    EXPECT_EQ(scripted.opened, expected);
}

TEST(Links, TheDesktopOpenerHandsTheAddressOverAsOneArgumentWithoutAShell) {
    // A stand-in for xdg-open that writes the arguments it was given, one a line.
    const auto folder = std::filesystem::temp_directory_path() / ("parador_links_" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(folder);
    const auto program = folder / "opener";
    const auto written = folder / "arguments";
    {
        // The stream is closed at the end of this block, before the script is run: Linux refuses
        // to execute a file that is still open for writing.
        std::ofstream script(program);
        // The script writes to a ".part" file and then renames it, so once the awaited file exists
        // it is complete.
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << written.string() << ".part\" && mv \"" << written.string() << ".part\" \""
               << written.string() << "\"\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    // No space (such an address is refused), but a shell would still split and run this.
    const std::string address = "http://127.0.0.1:8470/a?x=1&y=$(touch${IFS}pwned);z='q'|true";
    {
        platform::log::Log log({.to_stderr = false, .capture = true});
        DesktopLinkOpener opener(store_web, program.string());
        opener.open(address);
        EXPECT_FALSE(log.contains_fragment(platform::log::Level::warning, "Cannot start"));
        // The program runs on its own after open returns, so the test looks for its output up to
        // 500 times, 10 ms apart, about 5 s in all.
        for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(written);
    std::stringstream arguments;
    arguments << in.rdbuf();
    // The script prints one line for each argument, so a single line equal to the address means it
    // arrived whole, as one argument.
    EXPECT_EQ(arguments.str(), address + "\n");
    // A shell would have run the touch inside the address and left "pwned" in its working
    // directory.
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove_all(folder);
}

TEST(Links, AnOpenerThatCannotStartIsAWarning) {
    platform::log::Log log({.to_stderr = false, .capture = true});
    DesktopLinkOpener opener(store_web, "/nonexistent/parador-opener");
    opener.open("https://127.0.0.1:8470/");
    EXPECT_TRUE(log.contains_fragment(platform::log::Level::warning, "Cannot start /nonexistent/parador-opener"));
}

TEST(Links, AFileAddressOpensOnlyWhenItIsTheOneFileAllowed) {
    const std::string picture = file_address("/home/player/.cache/parador/sharedImage.png");
    EXPECT_EQ(picture, "file:///home/player/.cache/parador/sharedImage.png");
    // The space becomes %20 and the two UTF-8 bytes of the letter become %C3%A7, while the slashes
    // stay as they are.
    EXPECT_EQ(file_address("/tmp/a b/ç.png"), "file:///tmp/a%20b/%C3%A7.png");
    DesktopLinkOpener opener(store_web);
    EXPECT_TRUE(opener.command_for(picture).empty()) << "no file before one is allowed";
    opener.allow_file(picture);
    EXPECT_EQ(opener.command_for(picture), (std::vector<std::string>{"xdg-open", picture}));
    // Allowing one picture does not open its folder: a neighbour in the same place is still
    // refused.
    EXPECT_TRUE(opener.command_for("file:///home/player/.cache/parador/other.png").empty());
    EXPECT_TRUE(opener.command_for("file:///etc/passwd").empty());
}
