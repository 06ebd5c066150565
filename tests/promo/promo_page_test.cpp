/*
 * Runs the promo screen end to end: a loopback server hands out a CSV list and pictures, the page
 * fetches them through a real HTTP client, and the tests read back what the product slots show. A
 * test sets the list, status or picture first and opens the page afterwards, because the handlers
 * answer with whatever the fixture holds when a request arrives. Opening puts the test's address
 * in place before the first frame, then steps frames until the client is idle.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "content.hpp"
#include "png.hpp"
#include "platform/http/curl_client.hpp"
#include "platform/http/http.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"
#include "promo/shop_controller.hpp"
#include "promo/shop_link.hpp"
#include "screens/promo_screen.hpp"
#include "support/harness.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace std::chrono_literals;
using platform::engine::Object;

// The real "promo" screen, its list fetched from the test's own server.
class PromoPage : public ::testing::Test {
protected:
    // The handlers capture the fixture and read its members per request, so a test can change the
    // list, the status or the picture between two loads without registering the routes again.
    void SetUp() override {
        server.server.Get("/list", [this](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(list, "text/csv");
        });
        server.server.Get("/pic.png", [this](const httplib::Request&, httplib::Response& r) {
            const std::lock_guard lock(picture_mutex);
            r.set_content(picture_png, "image/png");
        });
        server.server.Get("/text.png", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
        server.start();
        platform::http::Http::of(h.engine).use_client(std::make_unique<platform::http::CurlClient>());
        h.engine.register_screen("promo", screens::build_promo);
    }

    /// Opens the page with the list at `url` and waits until every request has ended.
    void open(std::string url) {
        h.load("promo");
        // The address has to be replaced between the load and the first frame, so that the page's
        // first request already goes to the address under test.
        h.find("Loja")->get<ShopController>()->url = std::move(url);
        auto& client = platform::http::Http::of(h.engine).client();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        h.frames(1);
        // The frame above must have started the list's request, or the count is zero and the loop
        // ends at once. Frames go on during the wait so the page can take in the list and ask for
        // its pictures. Passing the deadline only ends the loop; it fails nothing by itself, so a
        // stuck request shows up in the test's own checks.
        while (client.in_flight() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            h.frames(1);
        }
        h.frames(1);
    }
    void open_list(std::string text) {
        list = std::move(text);
        open(server.url("/list"));
    }

    std::string picture(const std::string& path) const { return server.url(path); }

    // Dereferences the result, so it is only for slots that exist; a test for a missing slot asks
    // find_any itself.
    Object& slot(int i) const { return *h.engine.find_any("Product" + std::to_string(i)); }
    std::string name(int i) const { return slot(i).child("ProductName")->get<platform::ui::TextLabel>()->text; }
    std::string field(int i, const char* child) const { return slot(i).child(child)->get<platform::ui::TextInput>()->text(); }
    std::string sprite(int i) const {
        return slot(i).child("ProductImageContainer")->child("Image")->get<platform::ui::Image>()->sprite;
    }
    bool buy_shown(int i) const { return slot(i).child("ButtonBuy")->active(); }

    void serve_picture(std::string png) {
        const std::lock_guard lock(picture_mutex);
        picture_png = std::move(png);
    }

    test_support::Harness h;
    test_support::LoopbackServer server;
    std::string list;
    int status = 200;
    std::mutex picture_mutex;  ///< the server answers on its own thread
    std::string picture_png = dev_server::product_picture(1);
};

TEST_F(PromoPage, ThreeLinesFillThreeSlotsAndTheFourthStaysAsLaidOut) {
    const std::string pic = picture("/pic.png");
    // The columns are name, picture, price, link and description. The three rows end in CR LF, in
    // LF and in nothing, so each kind of line end is met once. Doubled quotes inside a quoted
    // field stand for one quote, and the comma there does not split the field.
    open_list("\"Goal Rush, \"\"Deluxe\"\"\"," + pic + ",1.99,market://details?id=a,Fast.\r\n" +
              "Corner Kings," + pic + ",,market://details?id=b,\"Corners, and more.\"\n" + "Stadium," + pic +
              ",0.99,market://details?id=c,Build it.");
    EXPECT_EQ(name(0), "Goal Rush, \"Deluxe\"") << "the quoted comma and the doubled quotes";
    EXPECT_EQ(field(0, "InputFieldPrice"), "1.99");
    EXPECT_EQ(field(0, "InputFieldDescription"), "Fast.") << "the CR line end leaves the used columns alone";
    EXPECT_EQ(field(1, "InputFieldPrice"), "") << "the empty field";
    EXPECT_EQ(field(1, "InputFieldDescription"), "Corners, and more.");
    EXPECT_EQ(name(2), "Stadium");
    EXPECT_EQ(slot(2).get<ShopLink>()->ProductLink(), "market://details?id=c");
    for (int i = 0; i < 3; ++i) {
        // All three rows give the same picture address, yet the sprite names differ: they follow
        // the slot's number, not the address.
        EXPECT_EQ(sprite(i), "promo/Product" + std::to_string(i)) << "slot " << i << " shows its downloaded picture";
        EXPECT_TRUE(buy_shown(i));
    }
    EXPECT_EQ(name(3), "Coming soon");
    EXPECT_EQ(sprite(3), ShopLink::placeholder_sprite);
    EXPECT_FALSE(h.find("Loja")->child("message")->active()) << "the page's message hides once the list is in";

    // The buy button opens the slot's link through the link service.
    auto opener = std::make_unique<platform::services::ScriptedLinkOpener>("http://127.0.0.1:8471");
    // Taken before the move: ownership passes to the link service, but the opener stays where it
    // is in memory, so the reference remains good.
    auto& links = *opener;
    platform::services::Links::of(h.engine).use_opener(std::move(opener));
    h.tap("ButtonBuy");  // the first slot's
    ASSERT_EQ(links.requested.size(), 1u);
    EXPECT_EQ(links.requested[0], "market://details?id=a");
}

TEST_F(PromoPage, MoreLinesThanSlotsAndAFinalLineFeed) {
    std::string text;
    // Six rows for four slots: rows 4 and 5 are dropped and no further slot is made for them.
    for (int i = 0; i < 6; ++i) text += "Game " + std::to_string(i) + ",,1,market://details?id=x,Text\n";
    open_list(text);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(name(i), "Game " + std::to_string(i));
    EXPECT_FALSE(h.engine.find_any("Product4"));

    // Three lines and a final line feed: the empty fourth line empties slot 3.
    open_list("A,,1,l,d\nB,,1,l,d\nC,,1,l,d\n");
    EXPECT_EQ(name(2), "C");
    // Three rows without a final line feed leave this slot at "Coming soon"; with one, a fourth,
    // empty row exists and overwrites the laid-out text.
    EXPECT_EQ(name(3), "");
    EXPECT_EQ(field(3, "InputFieldPrice"), "");
    EXPECT_FALSE(buy_shown(3)) << "no link, nothing to buy";
    EXPECT_EQ(sprite(3), ShopLink::placeholder_sprite);
    // The label shows an empty text, but the link component tells a missing name apart from an
    // empty one.
    EXPECT_EQ(slot(3).get<ShopLink>()->ProductName(), std::nullopt);
}

TEST_F(PromoPage, AShortRowAndPicturesThatAreMissingOrNoPictures) {
    // Four ways to end up without a picture: a row with no such column, an empty field, a reply
    // that is HTML, and an address the server has no route for, which it answers with 404.
    open_list("Only a name\nNo picture,,2,l,d\nA page," + picture("/text.png") + ",3,l,d\nGone," + picture("/none.png") + ",4,l,d");
    EXPECT_EQ(name(0), "Only a name");
    EXPECT_EQ(field(0, "InputFieldDescription"), "");
    EXPECT_FALSE(buy_shown(0));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sprite(i), ShopLink::placeholder_sprite) << "slot " << i;
    // The placeholder looks the same in all four cases; only the log tells that this reply arrived
    // and was refused for its content.
    EXPECT_TRUE(h.log.contains(platform::log::Level::warning,
                               "Product picture " + picture("/text.png") + ": not a PNG or JPEG picture"));
}

// The same address may hold another picture next time: each load shows what came, and leaving
// the page lets go of its pictures.
TEST_F(PromoPage, EachLoadShowsThePictureThatCameAndLeavingLetsItGo) {
    platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
    h.engine.add_system(renderer);
    h.engine.register_screen("away", [](platform::engine::Screen&) {});
    // Colours are written as RGBA from the high byte down: 0xff0000ff is opaque red, which the
    // capture gives back as 255, 0, 0. The 64 values fill the 8 by 8 picture.
    const auto solid = [](std::uint32_t rgba) { return dev_server::encode_png(8, 8, std::vector<std::uint32_t>(64, rgba)); };
    const auto drawn = [this] {  // the middle of slot 0's picture
        std::optional<platform::render::RgbImage> shot;
        // The request is only answered while a frame is drawn, hence the frame right after it.
        // Without a capture the result is black, which matches neither colour the test expects.
        h.engine.service<platform::render::FrameCapture>().request([&](const platform::render::RgbImage& image) { shot = image; });
        h.frames(1);
        if (!shot) return std::array<int, 3>{};
        // Row 338, column 134, three bytes a pixel with rows packed one after another. In an image
        // 720 wide that would be (338 * 720 + 134) * 3 = 730482.
        const std::size_t at = (static_cast<std::size_t>(338) * shot->width + 134) * 3;
        return std::array<int, 3>{shot->rgb[at], shot->rgb[at + 1], shot->rgb[at + 2]};
    };
    const std::string line = "A," + picture("/pic.png") + ",1,l,d";
    auto& art = h.engine.service<platform::render::Art>();

    serve_picture(solid(0xff0000ffu));
    open_list(line);
    EXPECT_EQ(drawn(), (std::array<int, 3>{255, 0, 0}));
    const std::string shown = sprite(0);
    // Proves the picture is registered under this name while the page is up; without it, the null
    // check after leaving would also pass for a name that never existed.
    ASSERT_NE(art.find(shown), nullptr);

    h.load("away");
    h.frames(1);
    EXPECT_EQ(art.find(shown), nullptr) << "the page's picture let go of";

    serve_picture(solid(0x0000ffffu));
    // The row is unchanged, address included, so a picture kept from the first load would still
    // draw red here.
    open_list(line);
    EXPECT_EQ(drawn(), (std::array<int, 3>{0, 0, 255})) << "the new picture at the same address";
}

TEST_F(PromoPage, OfflineHidesAllButTheLogoAndTheMessage) {
    // A port nobody listens on makes the connection itself fail, unlike an error status, which
    // still brings a body.
    open("http://127.0.0.1:" + std::to_string(test_support::unused_port()) + "/list");
    const Object& page = *h.find("Loja");
    for (const auto& child : page.children()) {
        const bool kept = child->name() == "logo" || child->name() == "message";
        EXPECT_EQ(child->active(), kept) << child->name();
    }
    EXPECT_EQ(h.text("message"), page.get<ShopController>()->msgOnFail);
    EXPECT_TRUE(h.find("Voltar")) << "the way back is not part of the page";
    EXPECT_TRUE(h.log.contains_fragment(platform::log::Level::warning, "WWW Error: "));
}

TEST_F(PromoPage, AnErrorPageIsReadAsAList) {
    // The reply's text becomes a single row with just a name, so slot 0 takes it, the other slots
    // keep their layout, and the failure message hides as after a good list.
    status = 500;
    open_list("Internal Server Error");
    EXPECT_EQ(name(0), "Internal Server Error");
    EXPECT_EQ(name(1), "Coming soon");
    EXPECT_FALSE(h.find("Loja")->child("message")->active());
}

}  // namespace
