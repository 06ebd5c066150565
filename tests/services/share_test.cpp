/*
 * Checks sharing a score picture, from the date stamp to the request handed to the share sheet.
 * `ShareScore` shows the stamp and asks for a capture; `draw_frame` then plays the renderer's
 * part, after which the stamp is hidden, the picture written to the cache folder and the sheet
 * opened. The sheet is scripted and the cache is a temporary folder, so the tests can look at both
 * the request and the file.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "app/build_settings.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/services/share.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/ui/text_label.hpp"
#include "services/share.hpp"
#include "support/harness.hpp"
#include "support/run_program.hpp"

namespace sdk = platform::services;

namespace {

/// A local date and time as the clock's time point.
sdk::WallClock::time_point local(int year, int month, int day, int hour = 12) {
    std::tm when{};
    // `std::tm` counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    // A negative value lets `mktime` work out whether summer time applies, which keeps the hour
    // right all year.
    when.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&when));
}

struct ShareFixture {
    // Declared before the harness and so destroyed after it, which keeps the folder in place while
    // the engine shuts down.
    test_support::TempDir cache;
    test_support::Harness harness;
    sdk::ScriptedShareSheet* sheet = nullptr;
    Share* share = nullptr;
    platform::engine::Object* stamp = nullptr;

    ShareFixture() {
        auto scripted = std::make_unique<sdk::ScriptedShareSheet>();
        sheet = scripted.get();
        sdk::Sharing::of(harness.engine).use(std::move(scripted));
        // This subfolder does not exist yet, so saving the picture has to create it.
        sdk::CacheFolder::of(harness.engine).path = cache.path() / "parador";
        harness.fixture([this](platform::engine::Screen& screen) {
            share = &screen.root().add_child("Share").add<Share>();
            stamp = &screen.root().add_child("Carimbo");
            share->txtDate = &stamp->add<platform::ui::TextLabel>();
            share->DataObj = stamp;
            stamp->set_active(false);
        });
        harness.frames(1);
    }

    /// What the renderer does with the frame being drawn: hands a picture to each request.
    void draw_frame(std::uint8_t shade) {
        auto& capture = harness.engine.service<platform::render::FrameCapture>();
        const platform::render::RgbImage image{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, shade)};
        // `take` hands over the waiting requests, and each callback gets the same picture of 4 by
        // 2 pixels with three bytes a pixel. The frame that follows lets the share routine carry
        // on with it.
        for (auto& done : capture.take()) done(image);
        harness.frames(1);
    }
};

}  // namespace

TEST(Share, TheDateStampHasNoLeadingZeros) {
    struct Case {
        int year, month, day;
        const char* stamp;
    };
    for (const Case c : {Case{2024, 3, 5, "5/3/2024"}, Case{2025, 12, 1, "1/12/2025"}, Case{2026, 10, 31, "31/10/2026"}}) {
        EXPECT_EQ(Share::date_stamp(sdk::local_time(local(c.year, c.month, c.day))), c.stamp);
    }
}

TEST(Share, ShowsTheStampForTheCapturedFrameThenSharesThePictureWithSubjectAndText) {
    ShareFixture f;
    sdk::WallClock::of(f.harness.engine).set(local(2025, 12, 1, 9));
    f.share->ShareScore();
    EXPECT_TRUE(f.stamp->active());
    EXPECT_EQ(f.share->txtDate->text, "1/12/2025");
    // Sharing at this point would send a picture without the stamp.
    EXPECT_TRUE(f.sheet->shown.empty()) << "nothing is shared before the frame is captured";

    f.draw_frame(200);
    EXPECT_FALSE(f.stamp->active());
    ASSERT_EQ(f.sheet->shown.size(), 1u);
    const sdk::ShareRequest& shared = f.sheet->shown[0];
    const auto file = f.cache.path() / "parador" / "sharedImage.png";
    EXPECT_EQ(shared.files, std::vector<std::filesystem::path>{file});
    EXPECT_EQ(shared.subject, "My scores - PARADOR");
    EXPECT_EQ(shared.text, "PARADOR - download link " + std::string(build_settings::store_web) + "/store/apps/details?id=" +
                               std::string(build_settings::app_store_id));

    platform::render::RgbImage read;
    std::string problem;
    ASSERT_TRUE(platform::render::read_picture(file, read, problem)) << problem;
    EXPECT_EQ(read.width, 4);
    // PNG keeps pixel values exactly, so the shade of 200 must come back unchanged.
    EXPECT_EQ(read.rgb.front(), 200);
}

TEST(Share, SharingTwiceReplacesTheSameFile) {
    ShareFixture f;
    f.share->ShareScore();
    f.draw_frame(10);
    f.share->ShareScore();
    f.draw_frame(90);
    ASSERT_EQ(f.sheet->shown.size(), 2u);
    EXPECT_EQ(f.sheet->shown[0].files, f.sheet->shown[1].files);
    platform::render::RgbImage read;
    std::string problem;
    ASSERT_TRUE(platform::render::read_picture(f.sheet->shown[1].files[0], read, problem));
    // Reading 90 and not 10 shows the second picture took the place of the first; the count below
    // shows that no other file was left beside it.
    EXPECT_EQ(read.rgb.front(), 90);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.cache.path() / "parador"), {}), 1);
}

TEST(Share, APictureThatCannotBeWrittenIsNotShared) {
    ShareFixture f;
    // A file where the cache folder should be: nothing can be written there.
    std::ofstream(f.cache.path() / "parador") << "in the way";
    f.share->ShareScore();
    f.draw_frame(10);
    EXPECT_TRUE(f.sheet->shown.empty());
    // The stamp is hidden even when the write fails, so it does not stay on the screen.
    EXPECT_FALSE(f.stamp->active());
    EXPECT_TRUE(f.harness.log.contains_fragment(platform::log::Level::warning, "The picture to share could not be written"));
}
