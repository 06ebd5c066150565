/*
 * Shows the panel with its close button locked, then fills the countdown image a little on each
 * frame.
 */
#include "services/pub_interna.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

void PubInterna::Show_PubInterna() {
    if (backfill_Intertitial) backfill_Intertitial->set_active(true);
    if (closeButton) closeButton->interactable = false;
    if (closeImage) closeImage->set_fill(0.0f);
}

void PubInterna::on_frame() {
    if (!closeImage) return;
    if (closeImage->fill_amount < 1.0f) {
        // At timeout 4 a delta of 0.02 adds 0.005; the button unlocks on the frame after the fill
        // reaches 1.
        closeImage->set_fill(closeImage->fill_amount + engine().time().delta / static_cast<float>(timeout));
    } else if (closeButton) {
        closeButton->interactable = true;
    }
}

void PubInterna::OpenURL(const std::string& url) { platform::services::Links::of(engine()).open(url); }
