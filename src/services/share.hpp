#pragma once

#include <ctime>
#include <string>

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

/// Shares a picture of the screen: stamps today's date, shows `DataObj` for the one frame
/// that is captured, writes "sharedImage.png" in the app's cache folder and hands it to the
/// share sheet with a subject and a text that advertise the game.
class Share final : public platform::engine::Behaviour {
public:
    platform::engine::Object* DataObj = nullptr;
    platform::ui::TextLabel* txtDate = nullptr;

    static constexpr const char* file_name = "sharedImage.png";
    static constexpr const char* subject = "My scores - PARADOR";

    void ShareScore();

    /// The text shared: "PARADOR - download link " and the game's store web page.
    static std::string share_text();
    /// "{day}/{month}/{year}" of a local date, without leading zeros.
    static std::string date_stamp(const std::tm& local);

private:
    platform::engine::Routine TakeScreenShotAndShare();
};
