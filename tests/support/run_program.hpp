#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/offline_save.hpp"

namespace test_support {

/// The bytes of a file; empty if it cannot be read.
std::string slurp(const std::filesystem::path& path);

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

/// The result of running the `parador` program.
struct ProgramRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

/// The built `parador` started with these arguments (no shell), running on its own; its output
/// goes to files. The destructor kills it if it is still running.
class StartedProgram {
public:
    explicit StartedProgram(const std::vector<std::string>& args);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    /// Kills it at once (SIGKILL), as a power cut or a crash would.
    void kill();
    /// Waits for it to end: the exit code, or 128 + the signal that ended it; -1 if it never started.
    int wait();
    /// What it printed so far.
    std::string out() const;
    std::string err() const;

private:
    TempDir capture_;
    pid_t pid_ = 0;
    int exit_code_ = -1;
};

/// Runs the built `parador` with these arguments (no shell), and waits for it.
ProgramRun run_parador(const std::vector<std::string>& args);

/// Runs about other things skip the menu's connection check: they reach no server.
using app::skip_connection_check;

/// A whole number from the environment (how long or how often a long run goes), else `fallback`.
unsigned long env_number(const char* name, unsigned long fallback);

}  // namespace test_support
