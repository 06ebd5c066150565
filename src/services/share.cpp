/*
 * Stamps the date, shows the overlay object and starts a coroutine that waits for a captured
 * frame, writes it as a PNG in the cache folder and passes that file to the share sheet. The
 * overlay has to be visible before the capture is requested, or the picture would lack it.
 */
#include "services/share.hpp"

#include <ctime>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "app/build_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/log/log.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/services/sdk_call.hpp"
#include "platform/services/share.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/ui/text_label.hpp"

namespace sdk = platform::services;

std::string Share::share_text() {
    return "PARADOR - download link " + sdk::store_page(build_settings::store_web, build_settings::app_store_id);
}

std::string Share::date_stamp(const std::tm& local) {
    // std::tm counts months from 0 and years from 1900: tm_mon 11 prints as 12 and tm_year 100 as
    // 2000.
    return fmt::format("{0}/{1}/{2}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

void Share::ShareScore() {
    if (DataObj) DataObj->set_active(true);
    if (txtDate) txtDate->text = date_stamp(sdk::local_time(sdk::WallClock::of(engine()).now()));
    start_routine(TakeScreenShotAndShare());
}

platform::engine::Routine Share::TakeScreenShotAndShare() {
    // The renderer copies the frame being drawn once it is complete, date stamp included: the
    // end of this frame, as a screenshot taken after drawing.
    auto captured = std::make_shared<sdk::SdkCall<platform::render::RgbImage>>();
    // The callback holds its own reference to the call object, so finishing it stays valid even if
    // this coroutine is gone by then.
    engine().service<platform::render::FrameCapture>().request([captured](const platform::render::RgbImage& image) { captured->finish(image); });
    co_await captured;

    const std::filesystem::path folder = sdk::CacheFolder::of(engine()).path;
    const std::filesystem::path file = folder / file_name;
    std::error_code ignored;
    // With an error code this call reports failure without a filesystem exception; a folder that
    // could not be made then surfaces as a failed write below.
    std::filesystem::create_directories(folder, ignored);
    std::string problem;
    if (platform::render::write_png(file, captured->result(), problem)) {
        sdk::ShareRequest request;
        request.add_file(file).set_subject(subject).set_text(share_text());
        sdk::Sharing::of(engine()).get().show(request);
    } else {
        // Nothing to hand over: sharing the last day's picture under today's date would mislead.
        platform::log::warning("The picture to share could not be written to {}: {}", file.string(), problem);
    }
    // Reached from both branches, so a failed write hides the overlay too.
    if (DataObj) DataObj->set_active(false);
}
