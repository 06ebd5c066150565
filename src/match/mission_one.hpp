#pragma once

#include <optional>
#include <vector>

#include "framework/shown_number.hpp"
#include "framework/views.hpp"
#include "match/models.hpp"
#include "match/shot_aim.hpp"
#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::engine {
struct Template;
}
namespace platform::render {
class Camera;
}
namespace platform::ui {
class TextLabel;
}

namespace netstop {

class Countdown;

/// The goalkeeper match: a countdown that saves extend and goals shorten, shots and coin
/// bursts from the spawn line (this object's y), the level that saves raise, the labels, and
/// at the end the result panel, the lifetime statistics and the score handed to the league.
class MissionOne final : public platform::engine::Behaviour {
public:
    using Template = platform::engine::Template;
    using Object = platform::engine::Object;

    platform::render::Camera* cam = nullptr;   ///< the main camera when left empty
    std::vector<const Template*> gloves;       ///< one keeper per glove, indexed by "selectedID"
    std::vector<const Template*> grassList;    ///< pitch variants, one drawn per match
    std::vector<const Template*> objectGame;   ///< ball templates
    std::vector<Object*> objectGamePool;       ///< one ball per template, built at set-up
    Object* grass = nullptr;                   ///< this match's pitch
    const Template* coin = nullptr;            ///< the coin template
    std::vector<Object*> coinPool;             ///< `spawnNCoins` coins, built at set-up
    std::optional<GoalModel> goal;             ///< over "qvk_goal"
    std::optional<PlayerModel> player;         ///< over this match's keeper
    float gameDuration = 30.0f;                ///< seconds on the clock at the start
    bool gameOver = false;                     ///< the clock ran out
    float seconds = 2.0f;                      ///< added to the clock for each new save
    float penaltyTime = 1.0f;                  ///< taken from the clock for each new goal conceded
    int balls4Cash = 4;                        ///< a coin burst whenever the save count is a multiple of it
    int spawnNCoins = 2;                       ///< coins per burst, and the coin pool's size
    platform::engine::Vec2 timeRange{1.0f, 2.0f};  ///< seconds, bounds of the wait between shots
    float maxWidth = 0.0f;                     ///< half-range of the last shot's start x
    int oldCollectedObjects = 0;               ///< save count at the last time bonus
    int oldScoredGoals = 0;                    ///< goals conceded at the last time penalty
    bool missionEnd = false;                   ///< closed: the match step does nothing more
    int oldCoins = 0;                          ///< last positive coin count the labels showed
    std::optional<game_core::TextView> iLevel;   ///< "level"
    std::optional<game_core::TextView> iCrono;   ///< "crono", the clock
    std::optional<game_core::BarView> iHealth;   ///< never set: the match has no health bar
    std::optional<game_core::TextView> iCoins;   ///< "coins"
    Object* iLevelUp = nullptr;                ///< "levelUp", the level-up banner
    Object* gameOverMenu = nullptr;            ///< "gameOverMenu", the end-of-match panel
    Object* pauseMenu = nullptr;               ///< "pauseMenu"
    int factorLevel = 4;                       ///< level L ends after factorLevel × (L + 1) saves
    int level = 1;                             ///< this match's level
    int levelUp = 0;                           ///< the save count that ends the current level
    std::vector<platform::ui::TextLabel*> DefesaText;         ///< both show the saves
    int Defesas = 0;                                          ///< saves, as of this frame
    std::vector<platform::ui::TextLabel*> GolosSofridosText;  ///< both show the goals conceded
    int GolosSofridos = 0;                                    ///< goals conceded, as of this frame
    platform::ui::TextLabel* CoinsText = nullptr;             ///< shows the coins caught
    int Coins = 0;                                            ///< coins caught, as of this frame
    Object* youwin = nullptr;            ///< shown for more saves than goals conceded
    Object* youlose = nullptr;           ///< shown for fewer
    Object* youdraw = nullptr;           ///< shown for as many
    Object* botão_continuar = nullptr;   ///< the continue button, shown at the end
    /// The steps of pace: level L plays step `startPace` + L − 1 (the last step at most). Its
    /// interval becomes `timeRange`; its factors scale each shot's speed and swerve. Empty: the
    /// shots fly as their templates do and `timeRange` stays.
    std::vector<ShotPace> paces;
    int startPace = 0;                       ///< the step of pace level 1 plays (the opponent's)
    std::optional<ShotAim> aim;              ///< where shots go; none: straight from their templates
    Countdown* countdown = nullptr;          ///< the 3-2-1 of the kick-off and of each resume; none: no count
    platform::ui::TextLabel* levelUpText = nullptr;  ///< the banner's caption, "Level 3: faster shots"
    float firstShotWait = 2.0f;              ///< seconds of play before the first shot

    /// The master volume (0.0 to 1.0).
    float volume() const;
    void volume(float value);

    /// Set-up: the master volume from the settings, the goal, the labels and panels, then `Init`.
    void on_start() override;
    /// One step of the match.
    void on_frame() override;

    /// Resets the clock and the pause flag, dresses the keeper, builds the pools, lays the pitch,
    /// starts the shots and holds play for the kick-off's count.
    void Init();
    /// Time bonus, time penalty, coin bursts, pause (and the count after it), countdown and the
    /// end of the clock.
    void updateTimers();
    /// The level-up test.
    void calculateLevel();
    /// The clock and coin labels.
    void updateUI();
    /// Closes the match: statistics, result panel, hand-off keys (a match for the league to book).
    void GameOver();
    /// The player leaves: closes the match as when the clock runs out, but hands the league a
    /// loss (the opponent one goal above the saves at least). Does nothing once it is closed.
    void forfeit();
    /// Adds this match to the lifetime statistics.
    void updatePlayerStats();
    /// Shows the level-up banner from 0.5 s to 1.5 s after the level-up.
    platform::engine::Routine levelUP();

    /// Shots every `timeRange` seconds, from `firstShotWait` after the start until the clock has run out.
    platform::engine::Routine Spawn();
    /// One burst of `spawnNCoins` coins.
    platform::engine::Routine spawnCoins();
    /// Builds the inactive balls (one per template) and coins.
    void initObjectArray();
    /// The ball at `index` when it is free, else the first free one, else null.
    Object* activateObject(int index);
    /// The first free coin, or null.
    Object* activateCoin();

    /// The step of pace this match plays now; null without steps.
    const ShotPace* pace() const;
    /// True while play stands still: paused, or counting down to play.
    bool held() const;

private:
    /// What a ball template flies like, taken from its copy before any shot changes it.
    struct BallFigures {
        platform::engine::Vec2 velocity;
        platform::engine::Vec2 startWait, ballCurveTime, ballCurveWait;
        float startForce = 0.0f, endForce = 0.0f;
    };
    int paceStep(int atLevel) const;
    /// Sets this shot's swerve on the ball's `Mover` (before it is shot, from x on the spawn
    /// line within `maxWidth`) and returns the velocity to shoot it with, aimed when the match
    /// aims; none when the shot flies as its template does.
    std::optional<platform::engine::Vec2> prepareShot(Object& ball, const BallFigures& figures, float x);
    /// Where this shot crosses the goal line: wide of the keeper within the mouth, or a feint.
    float pickTarget(const ShotAim& at);
    /// Copies the saves, goals conceded and coins caught and shows them on their labels.
    void copyScore();
    /// Puts a free ball or coin at x on the spawn line, unturned, and activates it.
    void shoot(Object& instance, float x);
    std::vector<BallFigures> ballFigures_;  ///< one per ball of the pool
    bool wasPaused_ = false;
    float coinHalfWidth_ = 0.0f;  ///< half the coin template's drawn width, taken from a fresh copy
    // What the labels show now: each is written again only when its figure changes.
    game_core::ShownNumber<long long> shownClock_;
    game_core::ShownNumber<int> shownCoins_;   ///< the "coins" label
    game_core::ShownNumber<int> shownSaves_;
    game_core::ShownNumber<int> shownGoals_;
    game_core::ShownNumber<int> shownCaught_;  ///< the end-of-match coins label
};

}  // namespace netstop
