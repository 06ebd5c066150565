/*
 * Checks the log from the outside: the tests write through free functions such as debug and info,
 * then look at the terminal output, the file or the in-memory capture. Terminal text is caught at
 * file descriptor 2, so the swap is in place before a Log is built. Where a test reads the log
 * file, the Log lives in an inner scope and is destroyed before the reading starts. The captured
 * lines belong to the Log itself and are examined while it is still alive.
 */
#include "platform/log/log.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/library_messages.hpp"
#include "support/run_program.hpp"

namespace platform::log {
namespace {

// Binary mode brings the bytes back unchanged. A file that cannot be opened gives an empty string,
// not an error.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// What reaches the process's stderr (file descriptor 2, whoever writes it) while it lives.
class StderrCapture {
public:
    // The copy of descriptor 2 is what restore() later puts back.
    StderrCapture() : saved_(::dup(2)) {
        // Text still buffered belongs to the old target, so it goes out before the descriptor
        // changes.
        std::fflush(stderr);
        const int file = ::open((dir_.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, 2);
        ::close(file);
    }
    // Puts the terminal back when a test leaves early without calling text().
    ~StderrCapture() { restore(); }
    // Ends the capture: what is written to stderr afterwards goes to the real terminal, and a
    // second call reads the same file again.
    std::string text() {
        restore();
        return slurp(dir_.path() / "stderr");
    }

private:
    void restore() {
        // A saved_ of -1 means already restored, so the destructor may follow text() without
        // closing a descriptor twice.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    // Lives until the destructor body has run restore(), so the folder outlasts the redirection.
    test_support::TempDir dir_;
    int saved_;
};

TEST(Log, TheTerminalShowsDebugLinesOnlyWhenVerboseAndTheFileAlways) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        test_support::TempDir dir;
        StderrCapture terminal;
        {
            Log log({.to_stderr = true, .file = dir.path() / "parador.log", .verbose = verbose});
            debug("a debug line");
            info("an info line");
            warning("a warning line");
        }
        const std::string shown = terminal.text();
        // One comparison covers both rounds: the debug line must be found when verbose and be
        // absent when quiet.
        EXPECT_EQ(shown.find("[debug] a debug line") != std::string::npos, verbose) << shown;
        EXPECT_NE(shown.find("[info] an info line"), std::string::npos) << shown;
        EXPECT_NE(shown.find("[warning] a warning line"), std::string::npos) << shown;
        const std::string kept = slurp(dir.path() / "parador.log");
        for (const char* line : {"[debug] a debug line", "[info] an info line", "[warning] a warning line"}) {
            EXPECT_NE(kept.find(line), std::string::npos) << kept;
        }
    }
}

TEST(Log, TheFileRotatesAtOneMebibyteAndKeepsThreeFiles) {
    test_support::TempDir dir;
    const std::string line(1000, 'x');
    {
        Log log({.to_stderr = false, .file = dir.path() / "parador.log"});
        // About 4.2 MiB in all: enough to rotate four times.
        for (int i = 0; i < 4400; ++i) debug("{} {}", i, line);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
        EXPECT_LE(entry.file_size(), Log::file_limit) << names.back();
    }
    // Directory iteration has no fixed order; sorted, "parador.1.log" precedes "parador.log"
    // because '1' sorts before 'l'.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"parador.1.log", "parador.2.log", "parador.log"}));
    EXPECT_NE(slurp(dir.path() / "parador.log").find("[debug] 4399 x"), std::string::npos) << "the newest lines are in parador.log";
}

// Outside text (a --data-dir with a line break, a server's answer) cannot forge a line of its own.
TEST(Log, ControlCharactersInALineAreEscapedOnTheTerminalAndInTheFile) {
    test_support::TempDir dir;
    StderrCapture terminal;
    {
        Log log({.to_stderr = true, .capture = true, .file = dir.path() / "parador.log"});
        // The byte \xff cannot occur in UTF-8 and must be escaped, while the valid multi-byte ½
        // must pass through unharmed.
        info("data folder /tmp/a\n2026-01-01 00:00:00.000 [error] forged\r\x1b[2J\tend \xff ½");
        EXPECT_EQ(log.lines().at(0).text, "data folder /tmp/a\n2026-01-01 00:00:00.000 [error] forged\r\x1b[2J\tend \xff ½")
            << "the capture keeps the text as it was logged";
    }
    // The doubled backslashes stand for visible text such as \x0A; the one real line break is the
    // final \n.
    const std::string expected = "[info] data folder /tmp/a\\x0A2026-01-01 00:00:00.000 [error] forged\\x0D\\x1B[2J\\x09end \\xFF ½\n";
    for (const std::string& written : {terminal.text(), slurp(dir.path() / "parador.log")}) {
        EXPECT_TRUE(written.ends_with(expected)) << written;
        EXPECT_EQ(std::ranges::count(written, '\n'), 1) << written;
    }
}

// The libraries' own messages land in the log; nothing of theirs reaches the terminal.
TEST(LibraryMessages, SdlAndAlsaTalkGoesIntoTheLogNotTheTerminal) {
    StderrCapture terminal;
    Log log({.to_stderr = false, .capture = true});
    // SDL keeps one output function for the whole process, so the current one is remembered and
    // set again at the end.
    SDL_LogOutputFunction sdl_default = nullptr;
    void* sdl_default_data = nullptr;
    SDL_LogGetOutputFunction(&sdl_default, &sdl_default_data);
    route_library_messages(false);
    SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "a warning from SDL");
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "SDL thinking aloud");  // below SDL's priority unless verbose

    // ALSA tells stderr about any device it cannot find, whether or not the machine has sound.
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) GTEST_SKIP() << "no libasound here";
    using Open = int (*)(void**, const char*, int, int);
    // Looked up at run time, so the test needs no link to ALSA.
    const auto open_pcm = reinterpret_cast<Open>(SDL_LoadFunction(alsa, "snd_pcm_open"));
    ASSERT_NE(open_pcm, nullptr);
    void* pcm = nullptr;
    EXPECT_NE(open_pcm(&pcm, "parador-no-such-device", 0, 0), 0);
    SDL_UnloadObject(alsa);

    EXPECT_EQ(terminal.text(), "");
    EXPECT_TRUE(log.contains_fragment(Level::warning, "a warning from SDL"));
    EXPECT_FALSE(log.contains_fragment(Level::debug, "SDL thinking aloud"));
    EXPECT_TRUE(log.contains_fragment(Level::debug, "ALSA: Unknown PCM parador-no-such-device"));
    SDL_LogSetOutputFunction(sdl_default, sdl_default_data);
}

}  // namespace
}  // namespace platform::log
