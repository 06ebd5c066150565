/*
 * Drives the credits scroll, the fading panels, the legal text and the link and share buttons
 * through a simulated engine. Each test builds a small screen, runs frames or presses a button
 * directly, then reads back the height, alpha, label or requested address. Links go to a scripted
 * opener that records them, so the share tests can compare whole addresses, escaping included.
 * Stored values are set before the screen is built, so the components find them when they start.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/build_settings.hpp"
#include "career/credits_behaviour.hpp"
#include "career/fade_panel_behaviour.hpp"
#include "career/legal_behaviour.hpp"
#include "career/link_button.hpp"
#include "career/link_canvas_button.hpp"
#include "career/outros_jogos.hpp"
#include "career/record_links.hpp"
#include "career/social_escape.hpp"
#include "career/social_canvas_button.hpp"
#include "framework/time_manager.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using platform::engine::Object;
using platform::engine::Screen;
using test_support::Harness;

namespace {
// Makes an owning string, because a string_view cannot be joined to a literal with +.
std::string setting(std::string_view value) { return std::string(value); }
}  // namespace

// The text starts at height -100, since its layout y of 100 counts downwards. At 60 units a second
// it reaches -100 + 60 = -40 after one second, and the tolerance of 1.5 leaves room for about one
// frame of movement.
TEST(CreditsBehaviour, ScrollsUpToItsMarkerHaltsOnATapAndStandsStillWhilePaused) {
    Harness h;
    CreditsBehaviour* credits = nullptr;
    h.fixture([&](Screen& s) {
        Object& text = s.add("Créditos");
        text.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(0.0f, 100.0f, 600.0f, 400.0f));
        credits = &text.add<CreditsBehaviour>();
        credits->speed = 60.0f;
        credits->endMarker = 50.0f;
    });
    h.seconds(1.0);
    EXPECT_NEAR(credits->height(), -40.0f, 1.5f);

    game_core::TimeManager::isPaused(true);
    float before = credits->height();
    h.seconds(1.0);
    EXPECT_FLOAT_EQ(credits->height(), before);
    game_core::TimeManager::isPaused(false);

    // OnClick is a toggle: this press halts the scroll and the next one lets it go on from the
    // same height.
    credits->OnClick();
    before = credits->height();
    h.seconds(1.0);
    EXPECT_FLOAT_EQ(credits->height(), before);
    credits->OnClick();
    h.seconds(0.5);
    EXPECT_GT(credits->height(), before);

    // About 60 units remain to the marker at 50, roughly one second of scrolling, so five seconds
    // is ample.
    h.seconds(5.0);
    EXPECT_GE(credits->height(), 50.0f);
    // The scroll may pass its marker by the step of the frame that reaches it, but by no more than
    // that one step.
    EXPECT_LT(credits->height(), 50.0f + 60.0f * Harness::frame_seconds + 0.01f);
    before = credits->height();
    h.seconds(1.0);
    EXPECT_FLOAT_EQ(credits->height(), before);
}

TEST(FadePanelBehaviour, FadesInOverRealTimeAndOutInNineStepsThenHides) {
    Harness h;
    Object* fade_in = nullptr;
    Object* fade_out = nullptr;
    Object* at_once = nullptr;
    h.fixture([&](Screen& s) {
        auto panel = [&](const char* name, float seconds, bool in) -> Object& {
            Object& o = s.add(name);
            o.add<platform::ui::Image>();
            auto& fade = o.add<FadePanelBehaviour>();
            fade.fadeTime = seconds;
            fade.fadeInFlag = in;
            // Added inactive, so that each fade begins when the test activates its panel and not
            // when the screen loads.
            o.set_active(false);
            return o;
        };
        fade_in = &panel("In", 0.5f, true);
        fade_out = &panel("Out", 1.0f, false);
        at_once = &panel("AtOnce", 0.0f, false);
    });
    h.frames(1);

    // A fadeTime of 0 fading out hides the panel the moment it is shown.
    at_once->set_active(true);
    EXPECT_FALSE(at_once->active());

    h.engine.set_time_scale(0.0f);  // a fade in runs on real time
    fade_in->set_active(true);
    EXPECT_FLOAT_EQ(fade_in->get<platform::ui::Image>()->fade_alpha(), 0.0f);
    // Fifteen frames are a quarter of a second, half of the 0.5 s fade. The twenty after them run
    // past its end, where alpha must stop at exactly 1.
    h.frames(15);
    EXPECT_NEAR(fade_in->get<platform::ui::Image>()->fade_alpha(), 0.5f, 0.05f);
    h.frames(20);
    EXPECT_FLOAT_EQ(fade_in->get<platform::ui::Image>()->fade_alpha(), 1.0f);
    // The game clock has to run again here, because the fade out below is timed on game_time.
    h.engine.set_time_scale(1.0f);

    const double started = h.engine.time().game_time;
    fade_out->set_active(true);
    const auto& image = *fade_out->get<platform::ui::Image>();
    // The first value is read before any frame runs, which shows that activation itself sets 0.9.
    std::vector<float> shown{image.fade_alpha()};
    while (fade_out->active()) {
        h.frames(1);
        // Only changes are noted, as one step lasts several frames. The active check leaves out
        // the frame that hides the panel, which is not a tenth step.
        if (fade_out->active() && image.fade_alpha() != shown.back()) shown.push_back(image.fade_alpha());
    }
    ASSERT_EQ(shown.size(), 9u);  // 0.9 at once, then a step every 0.1 s
    EXPECT_FLOAT_EQ(shown.front(), 0.9f);
    // The nine values run 0.9, 0.8 and so on down to about 0.1. Rounding gathered over the
    // subtractions leaves the last a little under 0.1, hence a narrow range and not an exact
    // match.
    EXPECT_LT(shown.back(), 0.1f);
    EXPECT_GT(shown.back(), 0.09f);
    // The first step costs no wait, so a fadeTime of 1.0 hides the panel after 0.9 s.
    EXPECT_NEAR(h.engine.time().game_time - started, 0.9, 0.05);  // nine waits of fadeTime / 10
}

// An empty stored string counts as no text at all, so the label keeps what the scene gave it. Each
// case has its own harness, so neither the store nor the label carries over.
TEST(legalBehaviour, AStoredTextReplacesTheScenesAndAnEmptyOneLeavesIt) {
    for (const char* stored : {"", "Terms of play, as stored"}) {
        SCOPED_TRACE(stored);
        Harness h;
        h.store.set_string("legal", stored);
        h.fixture([](Screen& s) {
            Object& o = s.add("Texto_Legal");
            o.add<platform::ui::TextLabel>("The scene's text");
            o.add<legalBehaviour>();
        });
        h.frames(1);
        EXPECT_EQ(h.text("Texto_Legal"), *stored ? stored : "The scene's text");
    }
}

TEST(Links, LinkButtonsAndTheOtherGameOpenTheirAddresses) {
    Harness h;
    auto& links = test_support::record_links(h.engine);
    LinkCanvasButton* canvas = nullptr;
    LinkButton* plain = nullptr;
    OutrosJogos* other = nullptr;
    h.fixture([&](Screen& s) {
        canvas = &s.add("Site").add<LinkCanvasButton>();
        canvas->link = "http://127.0.0.1:8470/news";
        plain = &s.add("Plain").add<LinkButton>();
        other = &s.add("Outros").add<OutrosJogos>();
    });
    canvas->OnClickEvent();
    plain->action();  // an empty link goes to the system as it is, which refuses it
    other->OtherGames();
    EXPECT_EQ(links.requested, (std::vector<std::string>{"http://127.0.0.1:8470/news", "",
                                                          setting(build_settings::store_web) + "/store/apps/details?id=" +
                                                              setting(build_settings::other_game_store_id)}));
    // Three addresses were requested but two opened: the empty one is recorded as a request and
    // then refused.
    EXPECT_EQ(links.opened.size(), 2u);
}

namespace {
// Holds a feed button and a status button, told apart by their tags alone. The harness must stay
// declared before links, whose initialiser uses its engine.
struct ShareFixture {
    Harness h;
    platform::services::ScriptedLinkOpener& links = test_support::record_links(h.engine);
    SocialCanvasButton* feed = nullptr;
    SocialCanvasButton* status = nullptr;

    // Kept out of the constructor so that a test can fill the store first. The frame at the end
    // lets the buttons start before they are pressed.
    void build() {
        h.fixture([this](Screen& s) {
            Object& f = s.add("Feed");
            f.set_tag("facebook");
            feed = &f.add<SocialCanvasButton>();
            Object& t = s.add("Status");
            t.set_tag("twitter");
            status = &t.add<SocialCanvasButton>();
        });
        h.frames(1);
    }
};
}  // namespace

TEST(SocialCanvasButton, TheMicroblogPostForScore12AndTwoPressesShareTheSameText) {
    ShareFixture f;
    f.h.store.set_int("superScore", 12);
    f.build();
    f.status->OnClickEvent();
    f.status->OnClickEvent();
    // The text is the hashtag, the description and the score with nothing added between them. The
    // # and the spaces are escaped, while the colon stays as it is.
    const std::string expected = setting(build_settings::microblog_host) + "/home?status=%23brightmoorSuper%20Score:%2012";
    EXPECT_EQ(f.links.requested, (std::vector<std::string>{expected, expected}));
    // The score must not be written back into the description, or the second press would share
    // "Super Score: 1212".
    EXPECT_EQ(f.status->description, "Super Score: ");
}

TEST(SocialCanvasButton, TheFeedDialogTakesItsParametersInOrder) {
    ShareFixture f;
    f.h.store.set_int("superScore", 7);
    f.build();
    f.feed->title = "PARADOR & co";
    f.feed->caption = "Keep goal: win?";
    f.feed->OnClickEvent();
    const std::string site = career::escape_data(setting(build_settings::maker_site));
    // The parameters are not all escaped alike. The name and caption escape spaces and the
    // ampersand but keep ':' and '?', while the description turns its colon into %3A. The site
    // appears twice, as link and as redirect_uri.
    EXPECT_EQ(f.links.requested.at(0), setting(build_settings::social_host) + "/dialog/feed?app_id=" +
                                           setting(build_settings::social_app_id) + "&link=" + site + "&picture=" +
                                           career::escape_data(setting(build_settings::maker_picture)) +
                                           "&name=PARADOR%20%26%20co&caption=Keep%20goal:%20win?&description=Super%20Score%3A%207"
                                           "&redirect_uri=" + site);
}

TEST(SocialCanvasButton, StoredOverridesReplaceSiteHashtagsAndAppIdAndAMissingScoreSharesZero) {
    ShareFixture f;
    f.h.store.set_string("website", "http://127.0.0.1:9000/site");
    f.h.store.set_string("twitter", "#keepers ");
    f.h.store.set_string("fbk", "2222333344445555");
    f.build();
    // A key that was never stored reads as a score of 0, and the post is still made.
    f.status->variableName = "no such key";
    f.status->OnClickEvent();
    f.feed->OnClickEvent();
    EXPECT_EQ(f.status->url, "http://127.0.0.1:9000/site");
    // The space between hashtag and text comes from the stored "#keepers " itself.
    EXPECT_EQ(f.links.requested.at(0), setting(build_settings::microblog_host) + "/home?status=%23keepers%20Super%20Score:%200");
    const std::string& dialog = f.links.requested.at(1);
    EXPECT_NE(dialog.find("?app_id=2222333344445555&"), std::string::npos);
    EXPECT_TRUE(dialog.ends_with("&redirect_uri=http%3A%2F%2F127.0.0.1%3A9000%2Fsite"));
    // The stored site replaces only redirect_uri; the link parameter still carries the build's own
    // site.
    EXPECT_NE(dialog.find("&link=" + career::escape_data(setting(build_settings::maker_site)) + "&"), std::string::npos);
}

// Stored text can only ever be the value of its own parameter.
TEST(SocialCanvasButton, StoredOverridesCannotAddParametersSpacesOrLineBreaksToTheFeedDialog) {
    ShareFixture f;
    f.h.store.set_string("website", "http://127.0.0.1:9000/ok&redirect_uri=http://127.0.0.1:1/other #x\r\n");
    f.h.store.set_string("fbk", "1&display=popup\nHost: 127.0.0.1 ");
    f.build();
    f.feed->OnClickEvent();
    const std::string& dialog = f.links.requested.at(0);
    // Each separator inside the stored id is escaped, so "1&display=popup" arrives as
    // 1%26display%3Dpopup and stays part of app_id.
    EXPECT_NE(dialog.find("?app_id=1%26display%3Dpopup%0AHost%3A%20127.0.0.1%20&link="), std::string::npos) << dialog;
    EXPECT_TRUE(dialog.ends_with("&redirect_uri=http%3A%2F%2F127.0.0.1%3A9000%2Fok%26redirect_uri%3Dhttp%3A%2F%2F127.0.0.1%3A1%2Fother%20%23x%0D%0A"))
        << dialog;
    EXPECT_EQ(dialog.find(' '), std::string::npos);
    EXPECT_EQ(dialog.find('\n'), std::string::npos);
    EXPECT_EQ(dialog.find("&display="), std::string::npos);
    // The first and last match being the same means the name occurs once. The copy inside the
    // stored site reads redirect_uri%3D and so does not match.
    EXPECT_EQ(dialog.find("redirect_uri="), dialog.rfind("redirect_uri="));
}
