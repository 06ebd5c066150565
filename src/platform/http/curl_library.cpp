/*
 * Binds the libcurl functions at run time and sets up curl's global state, leaving ready_ false
 * and a reason in problem_ when either step fails.
 */
#include "platform/http/curl_library.hpp"

namespace platform::http {

CurlLibrary::CurlLibrary(const std::string& file) : library_(file) {
    auto& l = library_;
    // The chain stops at the first name not found and the later pointers stay null, so callers
    // must check ready() first.
    const bool complete = l.find("curl_global_init", global_init) && l.find("curl_global_cleanup", global_cleanup) &&
                          l.find("curl_multi_init", multi_init) && l.find("curl_multi_cleanup", multi_cleanup) &&
                          l.find("curl_multi_add_handle", multi_add_handle) &&
                          l.find("curl_multi_remove_handle", multi_remove_handle) &&
                          l.find("curl_multi_perform", multi_perform) && l.find("curl_multi_info_read", multi_info_read) &&
                          l.find("curl_easy_init", easy_init) && l.find("curl_easy_cleanup", easy_cleanup) &&
                          l.find("curl_easy_setopt", easy_setopt) && l.find("curl_easy_getinfo", easy_getinfo) &&
                          l.find("curl_easy_strerror", easy_strerror);
    if (!complete) {
        problem_ = "libcurl could not be loaded (" + l.problem() + ")";
    } else if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        problem_ = "libcurl did not start";
    } else {
        ready_ = true;
    }
}

CurlLibrary::~CurlLibrary() {
    // Pairs with a successful global_init only. Members are destroyed after this body, so library_
    // still exists here.
    if (ready_) global_cleanup();
}

const CurlLibrary& curl_library() {
    // Built once, with other callers waiting meanwhile; a failed load is kept too and not tried
    // again.
    static const CurlLibrary library(curl_library_file);
    return library;
}

}  // namespace platform::http
