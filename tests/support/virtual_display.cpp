#include "support/virtual_display.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

extern char** environ;

namespace test_support {

namespace {

/// Waits (up to ten seconds) until display `number` lets a client in, as SDL will ask: Xvfb
/// tells its number, and even listens, a moment before it does.
bool answers(const std::string& number) {
    void* const xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    const auto open = reinterpret_cast<Open>(SDL_LoadFunction(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<Close>(SDL_LoadFunction(xlib, "XCloseDisplay"));
    bool in = false;
    for (int tries = 0; open && close && tries < 200 && !in; ++tries) {
        if (void* connection = open((":" + number).c_str())) {
            close(connection);
            in = true;
        } else {
            ::usleep(50'000);
        }
    }
    SDL_UnloadObject(xlib);
    return in;
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    std::random_device random;
    for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) start(":" + std::to_string(100 + random() % 900));
}

VirtualDisplay::~VirtualDisplay() { stop(); }

// Xvfb writes the number to the pipe once it takes connections, or exits (the pipe closes
// unwritten) when the number is taken.
void VirtualDisplay::start(const std::string& display) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::vector<std::string> args{"Xvfb", display, "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", "1280x1024x24",
                                  "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    // The number, then the newline: read up to it, since closing the pipe between the two kills Xvfb.
    std::string number;
    char c = 0;
    while (pid_ && ::read(pipe_ends[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe_ends[0]);
    if (!number.empty() && c == '\n' && answers(number)) {
        display_ = ":" + number;
    } else {
        stop();
    }
}

void VirtualDisplay::stop() {
    if (!pid_) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

}  // namespace test_support
