#pragma once

#include "platform/ui/layout_rect.hpp"

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

class Review_APP;

// Where the games services, the review, the share and the reminders sit on the screens.
namespace screens {

/// The menu's part: the reminder rescheduled and the player signed in at each visit, the
/// starts counted once a run (`review_app`), and "Botão_Avaliar" at `rate_button`, which opens the
/// store page.
void add_menu_services(platform::engine::Object& root, const platform::ui::Rect& rate_button);

/// The review behaviour, made with the first menu of the run in the persistent root
/// ("Review_APP"): it counts starts of the game, not visits to the menu.
Review_APP& review_app(platform::engine::Engine& engine);

/// Where the stats screen places its services' part.
struct StatsServicesPlaces {
    platform::ui::Rect reminder;
    platform::ui::Rect buttons;  ///< the three buttons side by side
    platform::ui::Rect stamp;
};

/// The stats screen's part: "Next reminder: …", the "Botão_Classificação", "Botão_Conquistas"
/// and "Botão_Partilhar" buttons (the first two post the saves first), and the date stamp that
/// shows only in the shared picture.
void add_stats_services(platform::engine::Object& root, const StatsServicesPlaces& places);

}  // namespace screens
