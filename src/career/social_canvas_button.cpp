#include "career/social_canvas_button.hpp"

#include "career/social_escape.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/links.hpp"
#include "platform/store/store.hpp"

using career::escape_address;
using career::escape_data;

void SocialCanvasButton::on_start() {
    const auto& store = engine().store();
    if (std::string website = store.get_string("website"); !website.empty()) {
        url = website;
        FBRedirectUri = website;
    }
    if (std::string tags = store.get_string("twitter"); !tags.empty()) hashtags = tags;
    if (std::string app_id = store.get_string("fbk"); !app_id.empty()) FBAppID = app_id;
}

void SocialCanvasButton::action() {
    // The field is left as it is: every press shares the score of that moment once.
    const std::string text = description + std::to_string(engine().store().get_int(variableName));
    const std::string address = object().tag() == "facebook" ? feed_dialog(text) : status_page(text);
    platform::services::Links::of(engine()).open(address);
}

std::string SocialCanvasButton::feed_dialog(const std::string& text) const {
    // Every value is escaped as a parameter: the application id and the return address may come
    // from the store, where an "&" or a line break would add parameters of its own.
    std::string address(build_settings::social_host);
    address += "/dialog/feed?app_id=" + escape_data(FBAppID);
    address += "&link=" + escape_data(build_settings::maker_site);
    address += "&picture=" + escape_data(build_settings::maker_picture);
    address += "&name=" + escape_data(title);
    address += "&caption=" + escape_address(caption);
    address += "&description=" + escape_data(text);
    address += "&redirect_uri=" + escape_data(FBRedirectUri);
    return address;
}

std::string SocialCanvasButton::status_page(const std::string& text) const {
    return std::string(build_settings::microblog_host) + "/home?status=" + escape_data(hashtags) + escape_address(text);
}
