#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

/// The app's one loader through the "loading" screen: `Load` shows "loading", then builds the
/// target in the background and lets it replace "loading" once it is ready. Its object is
/// made on first need and, from the first `Load`, kept across screen loads.
class LevelManager final : public platform::engine::Behaviour {
public:
    /// The single `LevelManager`, made (on an object named "LevelManager" on the current
    /// screen) when there is none yet; null, with an error line, when that fails.
    static LevelManager* Instance();
    /// The screen the last `Load` asked for; empty until then.
    static const std::string& loadingLevel();
    static void loadingLevel(std::string name);

    /// Loads the screen through "loading". A later call before this one has finished wins.
    static void Load(std::string name);

    void on_destroy() override;

private:
    /// What stays between screens: the instance and the screen asked for.
    struct Statics {
        LevelManager* instance = nullptr;
        std::string levelName;
    };
    static Statics& statics();

    platform::engine::Routine LoadingScene();
    platform::engine::Routine LoadTargetScene(std::string name);
};
