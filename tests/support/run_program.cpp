/*
 * Starts the built program as a child process and collects its exit code and output, with small
 * helpers for temporary folders, files and environment numbers. Each started program has its own
 * temporary folder, where its two output streams go to files. These can be read while it runs, but
 * only after a wait are they complete.
 */
#include "support/run_program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>


extern char** environ;

namespace test_support {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

StartedProgram::StartedProgram(const std::vector<std::string>& args) {
    const auto out_path = capture_.path() / "out";
    const auto err_path = capture_.path() / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // All the strings are in place before pointers to them are taken: growing this vector later
    // would leave `argv` dangling.
    std::vector<std::string> argv_storage{PARADOR_BINARY};
    argv_storage.insert(argv_storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    // With pid 0, kill and wait do nothing and the exit code stays -1.
    if (posix_spawn(&pid_, PARADOR_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram() {
    // The wait that follows reaps the killed child before `capture_` removes its folder.
    kill();
    wait();
}

void StartedProgram::kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

int StartedProgram::wait() {
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        // A run ended by SIGKILL, signal 9, gives 137.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Later waits return the stored code, and kill cannot reach a pid the system has since
        // reused.
        pid_ = 0;
    }
    return exit_code_;
}

std::string StartedProgram::out() const { return slurp(capture_.path() / "out"); }

std::string StartedProgram::err() const { return slurp(capture_.path() / "err"); }

unsigned long env_number(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

ProgramRun run_parador(const std::vector<std::string>& args) {
    StartedProgram program(args);
    ProgramRun run;
    run.exit_code = program.wait();
    run.out = program.out();
    run.err = program.err();
    return run;
}

TempDir::TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("parador-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& text) const {
    const auto file = path_ / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace test_support
