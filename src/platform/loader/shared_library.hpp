#pragma once

#include <string>

namespace platform::loader {

/// A shared library opened at run time (SDL_LoadObject), so that a library the first frame does
/// not need is not loaded, and relocated, before it. Once opened it stays loaded for the rest
/// of the run, as a linked one does: what it and the libraries it pulls in keep in their own
/// globals stays reachable, and nothing they registered (exit handlers, threads' state)
/// outlives their code.
class SharedLibrary {
public:
    /// Opens the library: a file name the system's loader searches for, or a path. One that
    /// cannot be opened leaves this closed, with the loader's reason in `problem`.
    explicit SharedLibrary(const std::string& file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool opened() const { return handle_ != nullptr; }
    const std::string& problem() const { return problem_; }

    /// Points `function` at the library's function of that name, typed as the library's header
    /// declares it; false, with the reason in `problem`, when the library has none.
    template <class Function>
    bool find(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(address(name));
        return function != nullptr;
    }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    std::string problem_;
};

}  // namespace platform::loader
