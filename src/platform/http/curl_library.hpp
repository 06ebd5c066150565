#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/loader/shared_library.hpp"

namespace platform::http {

/// The file the game opens libcurl from, at its first request: it and what it pulls in (TLS,
/// name lookup, compression) are off the way to the first frame.
inline constexpr const char* curl_library_file = "libcurl.so.4";

/// The libcurl functions the real client calls, from the library opened at run time.
struct CurlLibrary {
    explicit CurlLibrary(const std::string& file);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    /// Every function was found and curl's global state is set up.
    bool ready() const { return ready_; }
    /// Why it is not ready.
    const std::string& problem() const { return problem_; }

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

private:
    loader::SharedLibrary library_;
    bool ready_ = false;
    std::string problem_;
};

/// libcurl as the game loads it: opened and set up by the first caller, from any thread, and
/// kept for the rest of the run. Its global state is the process's own, set up once.
const CurlLibrary& curl_library();

}  // namespace platform::http
