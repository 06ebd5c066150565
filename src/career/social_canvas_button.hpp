#pragma once

#include <string>

#include "app/build_settings.hpp"
#include "framework/button_behaviour.hpp"

/// A framework button that shares the player's stored score on the web: an object tagged
/// "facebook" opens the social network's feed dialog, any other tag (the game uses "twitter")
/// the microblog's status page. The stored "website", "twitter" and "fbk" texts, when not
/// empty, replace the site address, the hashtags and the application id at screen start.
class SocialCanvasButton final : public game_core::ButtonBehaviour {
public:
    std::string title = "GAME TITLE";
    std::string url{build_settings::maker_site};
    std::string caption = "GAME TITLE";
    std::string description = "Super Score: ";
    std::string hashtags = "#brightmoor";
    std::string variableName = "superScore";
    std::string FBAppID{build_settings::social_app_id};
    std::string FBRedirectUri{build_settings::maker_site};

    void on_start() override;
    void action() override;

private:
    std::string feed_dialog(const std::string& text) const;
    std::string status_page(const std::string& text) const;
};
