#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
class TextLabel;
}  // namespace platform::ui

/// The shop's gloves as the player reads them. For each pair: a pair for sale shows its price
/// and either how many coins are still missing (its padlock then takes no press) or that it can
/// be bought; a pair owned shows "Worn" when the keeper wears it, else an Equip that stores it
/// as the keeper's choice. It follows the balance, the purchases and the choice as they change,
/// and hands a pair bought while it runs to `on_unlocked`.
class GloveRack final : public platform::engine::Behaviour {
public:
    struct Pair {
        int cost = 0;  ///< 0: owned from the start
        platform::ui::Button* padlock = nullptr;
        platform::ui::TextLabel* offer = nullptr;  ///< under the padlock: what is missing, or that it can be bought
        platform::engine::Object* equip = nullptr;
        platform::engine::Object* worn = nullptr;
    };
    std::vector<Pair> pairs;
    std::function<void(int glove)> on_unlocked;

    void on_start() override;
    void on_frame() override;
    /// Glove `glove` is the keeper's choice from now on (stored at once).
    void equip(int glove);

private:
    struct Seen {
        int coins = 0;
        int worn = 0;
        std::uint32_t owned = 0;  ///< bit g: glove g is the player's
        bool operator==(const Seen&) const = default;
    };
    Seen read() const;
    void show(const Seen& seen);

    std::optional<Seen> seen_;
};

/// "8 more coins", "1 more coin", or "" when the balance covers the cost.
std::string coins_missing(int cost, int balance);
