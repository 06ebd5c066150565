/*
 * Opens an address in the browser, or offers a file from the page's virtual file system as a
 * download. `open` carries on only with what `desktop_address` returns. `file_path_of` then picks
 * the branch: a non-empty path goes to `offer_download`, an empty one leads to a new browsing
 * context.
 */
#include "platform/web/page_link_opener.hpp"

#include <emscripten.h>


#include "platform/log/log.hpp"

namespace platform::services {
namespace {

// clang-format off
EM_JS(void, open_in_new_context, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
});

// Gives 0 when the file cannot be read, which `open` turns into a warning. The object URL lives on
// for a minute, since revoking it right after the click could cut off the download.
EM_JS(int, offer_download, (const char* path), {
    const file = UTF8ToString(path);
    let bytes;
    try { bytes = FS.readFile(file); } catch (e) { return 0; }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: file.endsWith('.png') ? 'image/png' : 'application/octet-stream'}));
    link.download = file.substring(file.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return 1;
});
// clang-format on

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string file_path_of(std::string_view address) {
    constexpr std::string_view scheme = "file://";
    if (!address.starts_with(scheme)) return {};
    std::string path;
    for (std::size_t i = scheme.size(); i < address.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a space, and the loop moves on three characters in all.
        // Without two hex digits after it, as in "%zz" or a final "%4", the percent sign is copied
        // as it stands.
        const int high = i + 2 < address.size() && address[i] == '%' ? hex_value(address[i + 1]) : -1;
        const int low = high >= 0 ? hex_value(address[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += address[i];
        }
    }
    return path;
}

void PageLinkOpener::open(std::string_view address) {
    const auto shown = desktop_address(address, store_web_, allowed_file());
    if (!shown) return;  // refused, with its warning line
    if (const std::string path = file_path_of(*shown); !path.empty()) {
        if (!offer_download(path.c_str())) log::warning("Cannot offer {} as a download: the file is not there", path);
        return;
    }
    open_in_new_context(shown->c_str());
}

}  // namespace platform::services
