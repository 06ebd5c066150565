#pragma once

#include <memory>

#include "platform/services/ad_stage.hpp"
#include "platform/services/desktop_consent.hpp"
#include "platform/ui/layout_rect.hpp"

namespace platform::engine {
class Engine;
}

// The desktop SDKs' house ads and consent dialog, drawn with the game's own interface parts
// in the persistent root, over whatever screen is up.
namespace screens {

/// The house banner ("Anúncio_Banner", 320 by 50 at the bottom right, shown only on screens
/// that leave it room: not the match, nor a screen with a control under it) and the full-screen house ad
/// ("Anúncio_EcrãInteiro", its close button "Anúncio_Fechar" locked until the countdown ends).
std::shared_ptr<platform::services::AdStage> make_ad_stage(platform::engine::Engine& engine);

/// The consent dialog ("Consentimento", with "Consentimento_Aceitar" and "Consentimento_Recusar").
std::shared_ptr<platform::services::ConsentStage> make_consent_stage(platform::engine::Engine& engine);

/// Where the house banner lies on a canvas of that size, its bottom-right corner: a screen's
/// controls stay out of it.
constexpr platform::ui::Rect banner_rect(platform::engine::Vec2 canvas) { return {canvas.x - 320.0f, canvas.y - 50.0f, 320.0f, 50.0f}; }

}  // namespace screens
